// The grid of the polar plot: the rings, which fix the scale, and the two
// axes between the ends found on the outer ring.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "store/store.h"
#include "views/polar/polar_plot.h"

namespace vistel {

namespace {

constexpr double kMinimumRings = 2.0;

// Repeats of "N := N + 1, C := C + 10" until STOPGRID < C + 0.1, found in
// closed form: the typed outer value may lie far above the centre, where
// counting step by step would not end. The few steps around the estimate
// keep the boundary exactly where the counting puts it.
double ring_repeats(double stop, double first_ring) {
    const auto reached = [&](double k) { return stop < first_ring + 10.0 * k + 0.1; };
    double k = std::max(1.0, std::floor((stop - first_ring - 0.1) / 10.0) + 1.0);
    for (int step = 0; step < 4 && k > 1.0 && reached(k - 1.0); ++step)
        k -= 1.0;
    for (int step = 0; step < 4 && !reached(k); ++step)
        k += 1.0;
    return k;
}

// One ring of radius R, eight samples per pixel of radius, and on the
// outer ring the axis ends where a sample lies on the centre's row or
// column (the last such sample wins).
void draw_ring(ui::Bitmap& bitmap, int32_t R, bool outer) {
    const double cent = polar1.CENT;
    const int32_t centre = nearest(cent);
    // A ring of no radius is one sample; the step would be infinite.
    const double step = R > 0 ? 360.0 / (8.0 * R) : 360.0;
    for (double theta = 0.0; theta < 360.0; theta += step) {
        const double a = theta * kPolarRadiansPerDegree;
        const int32_t row = nearest(cent + R * std::cos(a));
        const int32_t col = nearest(cent + R * std::sin(a));
        bitmap.set_pixel(col, row, ui::kBlack);
        if (!outer)
            continue;
        if (col == centre)
            (row > centre ? polar1.XMAX : polar1.XMIN) = row;
        if (row == centre)
            (col > centre ? polar1.YMAX : polar1.YMIN) = col;
    }
}

} // namespace

double ring_count(float STARTGRID, float STOPGRID) {
    const double first_ring = std::nearbyint(static_cast<double>(STARTGRID) + 10.0);
    const double stop = STOPGRID;
    if (!std::isfinite(first_ring) || !std::isfinite(stop))
        return kMinimumRings;
    return 1.0 + ring_repeats(stop, first_ring);
}

void POLCIRKLES(ui::Bitmap& BTPP, int32_t WDTH, int32_t HGHT) {
    (void)WDTH;
    const double N = ring_count(store.STARTGRID, store.STOPGRID);
    // The ring width is reckoned in 32 bits.
    const float w = static_cast<float>(HGHT) / static_cast<float>(2.0 * (N + 1.0));
    polar1.DBPRPIX = w;
    polar1.CENT = HGHT * 0.5;
    const auto radius = [&](double i) { return nearest(i * static_cast<double>(w)); };
    if (w >= 1.0f) {
        const auto rings = static_cast<int32_t>(N);
        for (int32_t i = 1; i <= rings; ++i)
            draw_ring(BTPP, radius(i), i == rings);
    } else {
        // Rings less than a pixel apart reach every radius up to the outer
        // ring: each is drawn once, which sets the pixels drawing them all
        // would set, however many rings a typed grid asks for.
        const int32_t outer = radius(N);
        for (int32_t R = radius(1); R < outer; ++R)
            draw_ring(BTPP, R, false);
        draw_ring(BTPP, outer, true);
    }
    polar1.DBPRPIX = N * static_cast<double>(w) /
                     (static_cast<double>(store.STOPGRID) - static_cast<double>(store.STARTGRID));
}

void GREEN_LINES(ui::Bitmap& BTMP, int32_t WDTH, int32_t HGHT) {
    (void)WDTH;
    (void)HGHT;
    const int32_t centre = nearest(polar1.CENT);
    THRRI top{}, bottom{}, left{}, right{};
    top[1] = polar1.XMIN;
    top[2] = centre;
    bottom[1] = polar1.XMAX;
    bottom[2] = centre;
    left[1] = centre;
    left[2] = polar1.YMIN;
    right[1] = centre;
    right[2] = polar1.YMAX;
    draw_segment(BTMP, top, bottom, ui::kGreen);
    draw_segment(BTMP, left, right, ui::kGreen);
}

} // namespace vistel
