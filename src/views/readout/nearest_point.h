#pragma once
// The plotted point nearest to the mouse pointer, within a distance in
// pixels.

#include <cstdint>
#include <optional>
#include <span>

namespace vistel {

struct PlottedPoint {
    double x = 0.0; // pixel column
    double y = 0.0; // pixel row
    int32_t point = 0;
};

// The index in POINTS of the one nearest to (X, Y) at a distance of at most
// RADIUS pixels; of points equally near, the later one, which was drawn
// over the others.
std::optional<std::size_t> nearest_within(std::span<const PlottedPoint> points, double x, double y,
                                          double radius);

// The reach of the readouts: the nearest plotted point within this many
// pixels of the pointer.
inline constexpr double kReadoutRadius = 6.0;

} // namespace vistel
