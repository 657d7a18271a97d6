#pragma once
// The show: the animation that steps through the viewing points and, frame
// by frame, shows the point's hot-spot image, redraws the polar plot with
// its radial line and shows the point's range profile. Also the two step
// buttons. The loop runs inside the click handler of "Start show" and gives
// control to the toolkit once per frame, inside the hot-spot frame; the
// loop reads STOPSHOW only at the top of a frame.

#include <cstdint>

namespace vistel {

// What one frame asks of the windows.
class ShowViews {
public:
    virtual ~ShowViews() = default;
    // SHOW_ONE_FILE(point, FALSE, Fletform): the hot-spot image, the pause
    // of SOVETID ms and the handling of pending events.
    virtual void show_hotspot(int32_t point) = 0;
    // The main window's redraw of the plot: curve, radial line to SHOW_FIL,
    // full analysis marker.
    virtual void redraw_plot() = 0;
    // NYLINIE(Displayform2): the range profile of SHOW_FIL.
    virtual void show_profile_line() = 0;
};

// A display number stepped past either end goes to the other end: below 1
// becomes COUNT, above COUNT becomes 1 (not modulo). Reckoned in 64 bits,
// so that no typed step overflows.
int32_t wrap_display_number(int64_t value, int32_t count);

// The step of the show: "Shov every", or 1 when that is 0.
int32_t show_step();

// Steps 1 to 3 of a frame for SHOW_FIL.
void show_frame(ShowViews& views);

// "Start show": frames until STOPSHOW is set; a set of one point is not
// animated. A second call from inside a frame runs a nested show.
void START_SHOW(ShowViews& views);

// "Step one forward" and "Step one backward"; both stop a running show at
// its next frame boundary.
void step_forward(ShowViews& views);
void step_backward(ShowViews& views);

} // namespace vistel
