#pragma once
// What the polar plot is drawn from: the inputs of the clearing, the rings,
// the axes, the plot points and the curve. The drawing reads each point's
// inputs through the readers below, and plot_input_walk.h lists every input
// once for keeping a drawn plot and for checking it against the store.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/store.h"

namespace vistel {

// XMIN, XMAX, YMIN, YMAX of the plot unit.
using AxisEnds = std::array<int32_t, 4>;

// The inputs of one drawing: sizes, grid, the axis ends kept from the
// previous redraw, which points are drawn, and each point's value, angle
// and colour (entry k for point k + 1).
struct PlotInputs {
    int32_t width = 0;
    int32_t height = 0;
    float start_grid = 0.0f;
    float stop_grid = 0.0f;
    AxisEnds axis_ends{};
    int32_t first_drawn = 0; // points outside first..last are left out
    int32_t last_drawn = 0;
    std::vector<float> values;  // as given to PUT_VAL
    std::vector<float> angles;  // likewise
    std::vector<uint8_t> cross; // cross-polar (green)

    // Values compare as numbers: a NaN never equals itself, so a plot of a
    // NaN is simply drawn again.
    friend bool operator==(const PlotInputs&, const PlotInputs&) = default;
};

// Asked for every point of every frame: two characters compared in place
// rather than two comparisons with texts of unknown length.
inline bool is_cross_polar(const std::string& label) {
    return label.size() == 2 &&
           ((label[0] == 'H' && label[1] == 'V') || (label[0] == 'V' && label[1] == 'H'));
}

// The readers of the points' inputs, entry k for point k + 1. Each reads
// the store through plain pointers, so that a check of thousands of entries
// becomes vector code.

// The value PUT_VAL gets: the plotted RCS, or the lowest value for a point
// without data.
struct PlottedValues {
    const int32_t* ends = store.ENDOFDATA.at_ptr(1);
    const float* rcs = store.TOTALRCS.at_ptr(1);
    float lowest = store.MINIMUMVAL;

    float operator()(std::size_t k) const { return ends[k] > 0 ? rcs[k] : lowest; }
};

// The angles of a plot against azimuth or elevation. Against the display
// number the angles are a sum along the curve instead (angle_table() null).
struct TableAngles {
    const float* angles;

    float operator()(std::size_t k) const { return angles[k]; }
};

// Whether a point is drawn green.
struct CrossPolar {
    const std::string* labels = store.POL.at_ptr(1);

    uint8_t operator()(std::size_t k) const { return is_cross_polar(labels[k]) ? 1 : 0; }
};

// The table the angles come from: azimuths for SELECTANG 2, elevations for
// any other mode but 1; null for 1, where they are summed along the curve,
// DNSTEP_ANGLE per point from 0.
inline const float* angle_table() {
    if (store.SELECTANG == 1.0f)
        return nullptr;
    return (store.SELECTANG == 2.0f ? store.ANGLE : store.ELEVATION).at_ptr(1);
}

// The step of the angles summed along the curve; none when they come from
// a table.
inline std::optional<float> summed_angle_step() {
    if (angle_table() != nullptr)
        return std::nullopt;
    return store.DNSTEP_ANGLE;
}

} // namespace vistel
