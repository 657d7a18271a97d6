// The show and the step buttons, with a stand-in for the windows that
// records the frames and plays the user's clicks inside them.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "polar_fixture.h"
#include "views/polar/show_control.h"

namespace vistel::polar_test {
namespace {

// Drives START_SHOW and the step functions over a small set of points and checks which points are
// drawn and which number is left in store.SHOW_FIL. RecordingViews logs the point given to
// show_hotspot, then runs during_frame with the running frame count, so a test can act as a click
// in the middle of a frame. The other two calls log store.SHOW_FIL instead, which reveals a number
// changed inside the frame. With more than one point START_SHOW runs until store.STOPSHOW is set,
// so a callback has to bring that about.
class RecordingViews : public ShowViews {
public:
    // Runs inside the hot-spot frame, where the toolkit handles events.
    std::function<void(int frame)> during_frame;
    std::vector<int32_t> hotspots, plots, profiles;

    void show_hotspot(int32_t point) override {
        hotspots.push_back(point);
        if (during_frame)
            during_frame(static_cast<int>(hotspots.size()));
    }
    void redraw_plot() override { plots.push_back(store.SHOW_FIL); }
    void show_profile_line() override { profiles.push_back(store.SHOW_FIL); }
};

using ShowControl = PolarStore;

// A number past either end goes to the opposite end and the excess is dropped: 11 + 5 = 16 of 12
// gives 1, not 4, and 1 - 2 = -1 gives 12, not 11.
TEST_F(ShowControl, WrapGoesToTheOtherEndNotModulo) {
    EXPECT_EQ(wrap_display_number(11 + 5, 12), 1);
    EXPECT_EQ(wrap_display_number(1 - 2, 12), 12);
    EXPECT_EQ(wrap_display_number(7, 12), 7);
    EXPECT_EQ(wrap_display_number(int64_t{12} + 2147483647, 12), 1) << "no overflow";
}

TEST_F(ShowControl, ShowStepsByShovEveryAndStopsAtTheNextFrameBoundary) {
    points(12);
    // Step 5 from 11: 16 goes to 1, then 6 follows and 11 is left. Step -2 from 1: -1 goes to 12,
    // then 10 follows and 8 is left. A step of 0 counts as 1, or the show would stay on one point.
    const struct {
        int32_t step, from;
        std::vector<int32_t> shown;
        int32_t after;
    } cases[] = {
        {5, 11, {11, 1, 6}, 11},
        {-2, 1, {1, 12, 10}, 8},
        {0, 12, {12, 1, 2}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        store.HOPOVER = c.step;
        store.SHOW_FIL = c.from;
        RecordingViews views;
        views.during_frame = [](int frame) {
            if (frame == 3)
                store.STOPSHOW = true; // "Pause/Stop" clicked in the third frame
        };
        START_SHOW(views);
        EXPECT_EQ(views.hotspots, c.shown);
        EXPECT_EQ(views.plots, c.shown) << "the frame of the click is completed";
        EXPECT_EQ(views.profiles, c.shown);
        EXPECT_EQ(store.SHOW_FIL, c.after) << "the next point to show";
    }
}

TEST_F(ShowControl, AShowStartsAtOneWhenTheNumberIsOutsideTheSet) {
    points(5);
    store.SHOW_FIL = 9;
    RecordingViews views;
    views.during_frame = [](int) { store.STOPSHOW = true; };
    START_SHOW(views);
    EXPECT_EQ(views.hotspots, std::vector<int32_t>{1});
}

TEST_F(ShowControl, OnePointIsNotAnimated) {
    points(1);
    RecordingViews views;
    START_SHOW(views);
    EXPECT_TRUE(views.hotspots.empty());
    EXPECT_TRUE(store.STOPSHOW);
}

TEST_F(ShowControl, ASecondStartInsideAFrameRunsANestedShowThatStopsBoth) {
    points(10);
    store.HOPOVER = 1;
    RecordingViews views;
    views.during_frame = [&views](int frame) {
        if (frame == 2)
            START_SHOW(views); // "Start show" clicked again
        if (frame == 4)
            store.STOPSHOW = true;
    };
    START_SHOW(views);
    // Outer frames 1 and 2; the inner show starts from 2 and ends after its
    // second frame (frame 4); the outer show then finishes frame 2 from the
    // number the inner one left, and stops.
    EXPECT_EQ(views.hotspots, (std::vector<int32_t>{1, 2, 2, 3}));
    // The last plot is 4 because the inner show left that number after drawing 3; the outer frame
    // draws it and then moves on to 5.
    EXPECT_EQ(views.plots, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(store.SHOW_FIL, 5);
}

// A forward step moves one on, shows that point and moves one on again: from 1 it shows 2 and
// leaves 3.
TEST_F(ShowControl, StepForwardThreeTimesFromOneShowsTwoFourAndSix) {
    points(8);
    store.STOPSHOW = false;
    RecordingViews views;
    for (int k = 0; k < 3; ++k)
        step_forward(views);
    EXPECT_EQ(views.hotspots, (std::vector<int32_t>{2, 4, 6}));
    EXPECT_EQ(views.plots, (std::vector<int32_t>{2, 4, 6}));
    EXPECT_EQ(store.SHOW_FIL, 7);
    EXPECT_TRUE(store.STOPSHOW);
}

TEST_F(ShowControl, StepForwardWrapsAndPassesPointsWithoutData) {
    points(4);
    store.ENDOFDATA[1] = 0;
    store.SHOW_FIL = 4;
    RecordingViews views;
    step_forward(views);
    EXPECT_TRUE(views.hotspots.empty()) << "point 1 has no data";
    EXPECT_EQ(store.SHOW_FIL, 2);
    step_forward(views);
    EXPECT_EQ(views.hotspots, std::vector<int32_t>{3});
}

// A backward step stays on the point it showed: from 3 it shows 2 and leaves 2. Only a point
// without data is passed: from 5 it reaches 4 and leaves 3.
TEST_F(ShowControl, StepBackwardOntoAPointWithoutDataShowsNothingAndPassesIt) {
    points(6);
    store.ENDOFDATA[4] = 0;
    store.SHOW_FIL = 5;
    RecordingViews views;
    step_backward(views);
    EXPECT_TRUE(views.hotspots.empty());
    EXPECT_EQ(store.SHOW_FIL, 3);
    step_backward(views);
    EXPECT_EQ(views.hotspots, std::vector<int32_t>{2});
    EXPECT_EQ(store.SHOW_FIL, 2);
    store.SHOW_FIL = 1;
    step_backward(views);
    EXPECT_EQ(views.hotspots, (std::vector<int32_t>{2, 6})) << "below 1 wraps to the end";
}

// The step sets STOPSHOW, so the show ends with the frame it interrupted. That frame plots 3, the
// number the step left, and then leaves 4.
TEST_F(ShowControl, AStepDuringAShowStopsItAndTheFrameDrawsFromTheNewNumber) {
    points(10);
    RecordingViews views;
    bool stepped = false;
    views.during_frame = [&](int frame) {
        if (frame == 1 && !stepped) {
            stepped = true;
            step_forward(views); // shows 2 inside the first frame, leaves 3
        }
    };
    START_SHOW(views);
    EXPECT_EQ(views.hotspots, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(views.plots, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(store.SHOW_FIL, 4);
}

} // namespace
} // namespace vistel::polar_test
