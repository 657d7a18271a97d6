#pragma once
// The value under the mouse in the polar plot: the nearest plotted point
// with data within the readouts' reach, and the dBsm of the ring through the
// pointer.

#include <cstdint>
#include <string>
#include <vector>

namespace vistel {

// Whether the plot points and the scale are those of a plot HEIGHT pixels
// high: a plot saved at another size leaves them at that size until the
// window's next redraw.
bool polar_plot_is_for(int32_t height);

struct PolarReadout {
    int32_t point = 0; // 0: no plotted point near
    bool on_scale = false;
    double ring_dbsm = 0.0;
};

// At pixel column X, row Y of the plot the window shows.
PolarReadout polar_readout_at(int x, int y);

// The point's lines (its plotted value) and "Ring under the pointer: ...
// dBsm"; empty when there is neither. FILES as point_files() gives them.
std::string polar_readout_text(const PolarReadout& readout, const std::vector<std::string>& files);

} // namespace vistel
