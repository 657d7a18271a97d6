#pragma once
// The inputs of the polar plot, listed once for building them and for
// checking a kept plot against the store. The walk moves every input
// through a policy `io`, which either records it into PlotInputs or
// compares the kept one with what the store holds now:
//
//   bool point_count(const char* name, In& in, std::size_t n);
//                                      sizes the per-point inputs
//   bool scalar(const char* name, K& kept, V now);
//   bool axis_ends(const char* name, K& kept, const AxisEnds& now);
//   bool summed_angles(const char* name, K& kept, float step);
//                                      angles summed along the curve
//   bool entries(const char* name, K& kept, PointRun run, Entry entry);
//                                      entry(k) for k in the run
//
// Each returns false to end the walk: the check stops at the first
// difference. The inputs of the points come in a walk of their own, over a
// run of them, so that a check can cut them into parts.
//
// A new input of the drawing is one more line here, in the walk whose
// drawing step reads it; the test of the kept plot changes every input
// this walk names and fails for an input it has no change for.

#include <algorithm>
#include <cstddef>
#include <optional>

#include "store/store.h"
#include "views/polar/plot_inputs.h"
#include "views/polar/polar_plot.h"

namespace vistel::plot_input {

// Entries first .. last - 1 of the per-point inputs.
struct PointRun {
    std::size_t first = 0;
    std::size_t last = 0;
};

// Everything but the points' own entries: what the clearing, the rings and
// the axes read, which points are drawn and how many there are.
template <class Io, class In> bool walk_frame(Io& io, In& in, int32_t WDTH, int32_t HGHT) {
    const DrawnPoints drawn = drawn_points();
    const auto n = static_cast<std::size_t>(std::max(store.LINR, 0));
    const std::optional<float> step = summed_angle_step();
    return io.point_count("LINR", in, n) && io.scalar("width", in.width, WDTH) &&
           io.scalar("height", in.height, HGHT) &&
           io.scalar("STARTGRID", in.start_grid, store.STARTGRID) &&
           io.scalar("STOPGRID", in.stop_grid, store.STOPGRID) &&
           io.axis_ends("axis ends", in.axis_ends,
                        AxisEnds{polar1.XMIN, polar1.XMAX, polar1.YMIN, polar1.YMAX}) &&
           io.scalar("first drawn", in.first_drawn, drawn.first) &&
           io.scalar("last drawn", in.last_drawn, drawn.last) &&
           (!step || io.summed_angles("DNSTEP_ANGLE", in.angles, *step));
}

// The value, the angle from a table and the colour of each point in `run`.
template <class Io, class In> bool walk_points(Io& io, In& in, PointRun run) {
    const float* table = angle_table();
    return io.entries("values", in.values, run, PlottedValues{}) &&
           (table == nullptr || io.entries("table angles", in.angles, run, TableAngles{table})) &&
           io.entries("POL", in.cross, run, CrossPolar{});
}

} // namespace vistel::plot_input
