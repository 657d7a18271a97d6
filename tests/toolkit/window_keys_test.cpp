// A window's shortcuts work in every window of the program while it is
// shown, and its context menu belongs to its own background.

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

namespace vistel::ui {
namespace {

class WindowKeys : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensure_qt_application(); }
};

TEST_F(WindowKeys, AShortcutWorksWhicheverWindowOfTheProgramIsActive) {
    Window owner;
    Window other;
    int runs = 0;
    owner.add_shortcut("Ctrl+2", [&] { ++runs; });
    owner.show();
    other.show();
    other.bring_to_front();
    // Qt matches shortcuts against the active window, so the keys must not be sent before the
    // window system has activated this one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.widget()));
    // The key goes to the window that did not register the shortcut, and the owner's handler has
    // to run all the same.
    QTest::keyClick(other.widget(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
    QTest::keyClick(other.widget(), Qt::Key_2);
    QTest::keyClick(other.widget(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(runs, 1) << "other keys";
    owner.hide();
    QTest::keyClick(other.widget(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(runs, 1) << "not while its own window is closed";
}

TEST_F(WindowKeys, TheContextMenuIsTheBackgroundsOnly) {
    Window window;
    Button button(window);
    button.set_bounds(10, 10, 80, 25);
    int menus = 0;
    window.on_context_menu = [&] { ++menus; };
    window.show();
    const auto right_click = [&](QWidget* target, QPoint at) {
        // Sent straight to the target, so the handler has run, or not, when sendEvent returns.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
    };
    // Qt passes a context menu event a widget ignores on to its parent, so without something to
    // stop it a click on the button would open the window's menu.
    right_click(button.widget(), QPoint(5, 5));
    EXPECT_EQ(menus, 0);
    // Outside the button, which covers 10 to 90 across and 10 to 35 down.
    right_click(window.widget(), QPoint(150, 100));
    EXPECT_EQ(menus, 1);
}

} // namespace
} // namespace vistel::ui
