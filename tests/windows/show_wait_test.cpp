// The show as the keyboard and a long interval meet it: Enter starts it, a
// long pause between images ends soon after "Pause/Stop" or a close, and
// once it stops or steps every field shows the point on screen within one
// of the fields' text intervals.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <chrono>
#include <functional>
#include <vector>

#include "support/number_text.h"
#include "views/polar/viewer_fixture.h"

namespace vistel::polar_test {
namespace {

using Clock = std::chrono::steady_clock;

class ShowWait : public ViewerTest {
protected:
    // Starts the viewer on a rotation of 12 points, with `interval` ms
    // between images.
    TForm1& start_show_set(const char* interval) {
        TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
        form.Edit6.set_text(interval);
        return form;
    }

    // Runs `act` when the toolkit handles its events for the `n`-th time
    // from now on.
    void at_events(int n, std::function<void()> act) {
        const int base = m_seam.events_processed;
        m_seam.on_events = [base, n, act = std::move(act)](int count) {
            if (count == base + n)
                act();
        };
    }

    // How long `handler` took, in seconds.
    static double timed(const std::function<void()>& handler) {
        const Clock::time_point start = Clock::now();
        handler();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

// The bounds are generous, so that a loaded machine does not fail them:
// the interval is 10 s, a wait that ends at the stop takes some 10 ms.
TEST_F(ShowWait, ALongIntervalEndsSoonAfterPauseStop) {
    TForm1& form = start_show_set("10000");
    ASSERT_EQ(store.SOVETID, 10000);
    at_events(3, [&] { form.Button2Click(); });
    EXPECT_LT(timed([&] { form.Button1Click(); }), 2.0);
    EXPECT_EQ(store.SHOW_FIL, 2) << "the frame of the click is completed, and only that one";
}

TEST_F(ShowWait, ALongIntervalEndsSoonAfterTheMainWindowCloses) {
    TForm1& form = start_show_set("10000");
    at_events(3, [&] { form.close(); });
    EXPECT_LT(timed([&] { form.Button1Click(); }), 2.0);
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(store.STOPSHOW);
}

TEST_F(ShowWait, EnterInTheMainWindowStartsTheShow) {
    TForm1& form = start_show_set("0");
    at_events(4, [&] { form.Button2Click(); });
    // Typed into the interval field, then Enter: the field leaves the key
    // to the window, which clicks its default button, "Start show".
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(form.Edit6.widget(), &enter);
    EXPECT_EQ(store.SHOW_FIL, 5) << "four frames, from point 1";
}

// Every field of the two windows the show writes to, as Qt shows it, and as
// the program has it.
void expect_fields_shown(TForm1& form, int32_t point) {
    std::vector<ui::Edit*> edits = {&form.Edit3, &form.Edit4, &form.Edit5, &form.Edit6,
                                    &form.Edit7};
    TDisplayform2& profile = *form.Displayform2;
    for (ui::Edit* e :
         {&profile.Edit1, &profile.Edit2, &profile.Edit3, &profile.Edit4, &profile.Edit5,
          &profile.Edit6, &profile.Edit7, &profile.Edit8, &profile.Edit9, &profile.Edit10,
          &profile.Edit11, &profile.Edit12, &profile.Edit13})
        edits.push_back(e);
    for (ui::Edit* e : edits)
        EXPECT_EQ(static_cast<QLineEdit*>(e->widget())->text().toStdString(), e->text());
    EXPECT_EQ(static_cast<QLineEdit*>(profile.Edit7.widget())->text().toStdString(),
              HPSTR(point, 6))
        << "the number of the point on screen";
}

// Lets Qt run for one text interval after `handler` returns: a text from
// code waits at most that long for its turn on screen.
void run_one_text_interval_after(const std::function<void()>& handler) {
    handler();
    const Clock::time_point due = Clock::now() + ui::Edit::kTextInterval;
    while (Clock::now() <= due)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QCoreApplication::processEvents();
}

TEST_F(ShowWait, AfterAStopAndAStepEveryFieldShowsThePointOnScreen) {
    TForm1& form = start_show_set("0");
    // A fast show: some 30 frames with the fields set within microseconds
    // of each other, most texts waiting for their turn when it stops.
    at_events(30, [&] { form.Button2Click(); });
    run_one_text_interval_after([&] { form.Button1Click(); });
    expect_fields_shown(form, wrap_display_number(int64_t{store.SHOW_FIL} - 1, 12));

    m_seam.on_events = nullptr;
    run_one_text_interval_after([&] { form.Button4Click(); });
    expect_fields_shown(form, store.SHOW_FIL - 1);
    run_one_text_interval_after([&] { form.Button5Click(); });
    expect_fields_shown(form, store.SHOW_FIL);
}

} // namespace
} // namespace vistel::polar_test
