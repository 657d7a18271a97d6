// Enter in a window that is not a dialog: the focused push button takes it,
// otherwise the window's default button.

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <string>
#include <vector>

namespace vistel::ui {
namespace {

class EnterKey : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensure_qt_application(); }
    void SetUp() override {
        start.set_default(true);
        start.on_click = [this] { log.push_back("start"); };
        other.on_click = [this] { log.push_back("other"); };
        window.show();
    }

    // A key pressed while `target` has the focus: Qt hands it to the focus
    // widget, and what that one leaves to its parents.
    static void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
                      bool repeat = false) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), repeat);
        QCoreApplication::sendEvent(target, &event);
    }

    Window window;
    Button start{window};
    Button other{window};
    Edit edit{window};
    CheckBox box{window};
    std::vector<std::string> log;
};

TEST_F(EnterKey, EnterWhereNoButtonHasTheFocusClicksTheDefaultButton) {
    const struct {
        const char* where;
        QWidget* target;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"the window", window.widget(), Qt::Key_Return, {}},
        {"an edit", edit.widget(), Qt::Key_Return, {}},
        {"a check box", box.widget(), Qt::Key_Return, {}},
        {"the keypad", edit.widget(), Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        log.clear();
        press(c.target, c.key, c.modifiers);
        EXPECT_EQ(log, std::vector<std::string>{"start"});
    }
}

TEST_F(EnterKey, AFocusedButtonTakesEnterItself) {
    press(other.widget(), Qt::Key_Return);
    press(other.widget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(log, (std::vector<std::string>{"other", "other"}));
}

TEST_F(EnterKey, NoClickForOtherKeysAHeldKeyOrAHiddenDefault) {
    press(edit.widget(), Qt::Key_Return, Qt::ControlModifier);
    press(edit.widget(), Qt::Key_Space);
    press(edit.widget(), Qt::Key_Return, {}, true);
    EXPECT_TRUE(log.empty());
    start.hide();
    press(window.widget(), Qt::Key_Return);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace vistel::ui
