// Event semantics of the controls: values set from code run their handlers
// at once, as the windows rely on.

#include "support/join_texts.h"
#include "toolkit/application.h"
#include "toolkit/containers.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace vistel::ui {
namespace {

// Gives each test a hidden window to put controls in and a log that the handlers append to, so the
// log shows which handlers ran and in what order. The Qt application is set up for the whole suite
// because it has to exist before the window member is constructed.
class Controls : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensure_qt_application(); }
    Window window;
    std::vector<std::string> log;
};

TEST_F(Controls, EditRunsChangeOnEveryTextSetFromCodeAndOnTyping) {
    Edit e(window);
    e.on_change = [&] { log.push_back(e.text()); };
    e.set_text("60");
    // Setting the same text again still runs the handler: the call counts, not a difference in the
    // text.
    e.set_text("60");
    EXPECT_EQ(log, (std::vector<std::string>{"60", "60"}));

    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    // The key event goes straight to the widget, so the window needs neither focus nor to be
    // shown.
    QCoreApplication::sendEvent(e.widget(), &key);
    EXPECT_EQ(log.back(), "605");
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Controls, EditHandlerThatRewritesItsOwnTextRunsOnce) {
    Edit e(window);
    Edit other(window);
    other.on_change = [&] { log.push_back("other " + other.text()); };
    e.on_change = [&] {
        log.push_back("e " + e.text());
        // Setting the text inside its own handler must not run the handler again, or this would
        // never end. The other field's handler does run, nested in this one; its log entry has two
        // spaces, one from the prefix and one from the rewritten text.
        e.set_text(join_texts(" ", e.text()));
        other.set_text(e.text());
    };
    e.set_text("1");
    EXPECT_EQ(log, (std::vector<std::string>{"e 1", "other  1"}));
    EXPECT_EQ(e.text(), " 1");
}

// Runs the event loop until `done` or a second has passed.
template <typename Done> bool process_until(Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!done() && std::chrono::steady_clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Asks once more, so a condition that comes true in the last round still counts although the
    // time is up.
    return done();
}

TEST_F(Controls, EditShowsTextsFromCodeOncePerIntervalAndTheLatestAtItsEnd) {
    Edit e(window);
    auto* field = static_cast<QLineEdit*>(e.widget());
    std::vector<std::string> shown;
    // Records what the Qt field really displays, which may lag behind the text the control
    // reports.
    QObject::connect(field, &QLineEdit::textChanged,
                     [&](const QString& t) { shown.push_back(t.toStdString()); });
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= 200; ++i) {
        e.set_text(std::to_string(i));
        ASSERT_EQ(e.text(), std::to_string(i));
    }
    // The first text at once, then at most one per interval that passed.
    const auto intervals = (std::chrono::steady_clock::now() - start) / Edit::kTextInterval;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "1");
    EXPECT_LE(static_cast<long long>(shown.size()), 1 + static_cast<long long>(intervals));
    // The loop above ran no events, so the last text may still be held back. It needs the event
    // loop to appear.
    EXPECT_TRUE(process_until([&] { return field->text() == "200"; }));
    EXPECT_EQ(shown.back(), "200");

    // After a quiet interval a text is shown at once again.
    std::this_thread::sleep_for(Edit::kTextInterval + std::chrono::milliseconds(2));
    e.set_text("x");
    EXPECT_EQ(field->text(), "x");

    // Typing wins over a text from code still to be shown.
    for (int i = 0; i < 100 && e.text() == field->text().toStdString(); ++i)
        e.set_text("from code " + std::to_string(i));
    // Without a text still waiting to be shown, the typing check would prove nothing. The loop
    // above tries up to 100 times because an interval may end between two calls and let a text
    // through at once.
    ASSERT_NE(e.text(), field->text().toStdString());
    const std::string typed_into = field->text().toStdString();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QCoreApplication::sendEvent(field, &key);
    // The typed character joins the text the user could see, not the newer one from code that was
    // still waiting.
    EXPECT_EQ(e.text(), typed_into + "5");
    // Waits past the interval and runs events, so a held-back text that had not been dropped would
    // now overwrite the typing.
    std::this_thread::sleep_for(Edit::kTextInterval + std::chrono::milliseconds(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(field->text().toStdString(), typed_into + "5");
}

TEST_F(Controls, CheckBoxRunsChangeThenClickOnlyWhenTheStateChanges) {
    CheckBox box(window);
    box.on_change = [&] { log.push_back(box.checked() ? "change on" : "change off"); };
    box.on_click = [&] { log.push_back("click"); };
    box.set_checked(true);
    // The box is already checked, so neither handler runs; the log holds two pairs for three
    // calls.
    box.set_checked(true);
    box.set_checked(false);
    EXPECT_EQ(log, (std::vector<std::string>{"change on", "click", "change off", "click"}));
}

TEST_F(Controls, RadioButtonsOfOneParentFormAGroupAndRunClickWhenChecked) {
    GroupBox group(window);
    RadioButton a(group);
    RadioButton b(group);
    // This one sits in the window and not in the group box, so checking a or b must not turn it
    // off.
    RadioButton elsewhere(window);
    a.on_click = [&] { log.push_back("a"); };
    // Logs the state of a to show that it is already off when b's handler runs: the group is
    // settled before the click is reported.
    b.on_click = [&] { log.push_back(std::string("b, a is ") + (a.checked() ? "on" : "off")); };
    elsewhere.set_checked(true);
    a.set_checked(true);
    a.set_checked(true);
    b.set_checked(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b, a is off"}));
    EXPECT_TRUE(elsewhere.checked());

    b.set_checked(false); // code may leave a group without a choice
    EXPECT_FALSE(a.checked());
    EXPECT_FALSE(b.checked());
}

TEST_F(Controls, RadioGroupIndexFromCodeRunsClickWithTheNewIndex) {
    RadioGroup group(window);
    group.set_bounds(0, 0, 150, 100);
    group.set_items({"Sum of rangegates", "Data as polar plot"});
    group.on_click = [&] { log.push_back(std::to_string(group.item_index())); };
    group.set_item_index(1);
    group.set_item_index(1);
    group.set_item_index(0);
    // With two items only 0 and 1 are items, and 2 leaves the index at 0 without a click. The -1
    // that follows is accepted as "no choice" and does run the handler.
    group.set_item_index(2); // no such item: ignored
    group.set_item_index(-1);
    EXPECT_EQ(log, (std::vector<std::string>{"1", "0", "-1"}));
    EXPECT_EQ(group.item_index(), -1);
}

TEST_F(Controls, ButtonClickAndVisibility) {
    Button b(window);
    int clicks = 0;
    b.on_click = [&] { ++clicks; };
    b.set_caption("Make full picture");
    b.click();
    EXPECT_EQ(clicks, 1);
    b.hide();
    EXPECT_FALSE(b.visible());
    b.show();
    EXPECT_TRUE(b.visible()); // its own flag, though the window is hidden
}

TEST_F(Controls, WindowShowRunsOnShowOnEachShowingAndCloseHides) {
    window.set_caption("Full analysis");
    window.set_client_size(823, 644);
    window.on_show = [&] { log.push_back("show"); };
    window.on_close = [&] { log.push_back("close"); };
    window.show();
    window.show(); // already visible
    window.close();
    EXPECT_FALSE(window.visible());
    window.show();
    // Hiding does not run on_close, which is why the log ends with the second "show".
    window.hide();
    EXPECT_EQ(log, (std::vector<std::string>{"show", "close", "show"}));
    EXPECT_EQ(window.client_width(), 823);
    EXPECT_EQ(window.client_height(), 644);
    EXPECT_EQ(window.caption(), "Full analysis");
}

TEST_F(Controls, StatusBarFollowsTheBottomOfItsWindow) {
    window.set_client_size(696, 720);
    StatusBar bar(window);
    bar.set_simple_text("File: a.mic");
    // The bar is 18 high and keeps to the bottom edge: its top is 702 here and 382 after the
    // window shrinks, with no call on the bar in between.
    EXPECT_EQ(bar.top(), 720 - 18);
    EXPECT_EQ(bar.width(), 696);
    window.set_client_size(500, 400);
    EXPECT_EQ(bar.top(), 400 - 18);
    EXPECT_EQ(bar.simple_text(), "File: a.mic");
}

} // namespace
} // namespace vistel::ui
