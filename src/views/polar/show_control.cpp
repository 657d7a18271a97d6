/*
 * Moves SHOW_FIL through the display numbers 1..NUMB_OF_FILES, in a loop or one click at a time,
 * and has the views show each point. The loop and the step buttons share only SHOW_FIL and
 * STOPSHOW.
 */
#include "views/polar/show_control.h"

#include <cstdlib>

#include "store/store.h"
#include "views/hotspot/film_unit.h"

namespace vistel {

namespace {

bool has_data(int32_t point) {
    // The range test has to come first, as it keeps a point outside the table from being used as
    // an index.
    return decltype(store.ENDOFDATA)::contains(point) && store.ENDOFDATA[point] > 0;
}

} // namespace

int32_t wrap_display_number(int64_t value, int32_t count) {
    // With COUNT 36 and a step of 5, 34 leads to 39 and so to 1, not to 3.
    if (value < 1)
        return count;
    if (value > count)
        return 1;
    return static_cast<int32_t>(value);
}

int32_t show_step() {
    return store.HOPOVER != 0 ? store.HOPOVER : 1;
}

void show_frame(ShowViews& views) {
    views.show_hotspot(store.SHOW_FIL);
    views.redraw_plot();
    views.show_profile_line();
}

void START_SHOW(ShowViews& views) {
    const int32_t count = film1.NUMB_OF_FILES;
    store.STOPSHOW = count <= 1;
    if (store.SHOW_FIL < 1 || store.SHOW_FIL > count)
        store.SHOW_FIL = 1;
    const int32_t step = show_step();
    while (!store.STOPSHOW) {
        show_frame(views);
        // SHOW_FIL is read afresh, since events handled during the frame may have changed it. It
        // also advances after the frame in which STOPSHOW was set.
        store.SHOW_FIL = wrap_display_number(static_cast<int64_t>(store.SHOW_FIL) + step, count);
    }
}

void step_forward(ShowViews& views) {
    store.STOPSHOW = true;
    store.SHOW_FIL =
        wrap_display_number(static_cast<int64_t>(store.SHOW_FIL) + 1, film1.NUMB_OF_FILES);
    if (has_data(store.SHOW_FIL))
        show_frame(views);
    // One beyond the point shown, without wrap: the next click shows the
    // point after that.
    ++store.SHOW_FIL;
}

void step_backward(ShowViews& views) {
    store.STOPSHOW = true;
    store.SHOW_FIL =
        wrap_display_number(static_cast<int64_t>(store.SHOW_FIL) - 1, film1.NUMB_OF_FILES);
    if (has_data(store.SHOW_FIL))
        show_frame(views);
    else
        --store.SHOW_FIL; // a point without data is passed over on the next click
}

} // namespace vistel
