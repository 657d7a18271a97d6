/*
 * Scans the points once, comparing squared distances so that no root is needed.
 */
#include "views/readout/nearest_point.h"

namespace vistel {

std::optional<std::size_t> nearest_within(std::span<const PlottedPoint> points, double x, double y,
                                          double radius) {
    std::optional<std::size_t> best;
    double best_d2 = radius * radius;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double dx = points[k].x - x;
        const double dy = points[k].y - y;
        const double d2 = dx * dx + dy * dy;
        // Equality admits a point exactly on the radius and lets a later point replace an equally
        // near one.
        if (d2 <= best_d2) {
            best = k;
            best_d2 = d2;
        }
    }
    return best;
}

} // namespace vistel
