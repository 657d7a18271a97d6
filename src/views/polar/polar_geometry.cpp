// Coordinates of the polar plot: rounding, the guarded tangents, the plot
// point of one value and the pixel steps along a segment.

#include <cmath>
#include <cstdint>
#include <limits>

#include "shell/store.h"
#include "views/polar/polar_plot.h"

namespace vistel {

int32_t nearest(double x) {
    if (std::isnan(x))
        return 0;
    // nearbyint rounds in the default mode, to nearest with ties to even.
    const double r = std::nearbyint(x);
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

namespace {

constexpr double kSmallestDivisor = 1E-20;

double guarded(double divisor) {
    if (std::fabs(divisor) <= kSmallestDivisor)
        return divisor > 0.0 ? kSmallestDivisor : -kSmallestDivisor;
    return divisor;
}

} // namespace

double TAN(double ANG) {
    return std::sin(ANG) / guarded(std::cos(ANG));
}

double COT(double ANG) {
    return std::cos(ANG) / guarded(std::sin(ANG));
}

THRRI PUT_VAL(float RV, float AV, int32_t WDTH, int32_t HGHT) {
    (void)WDTH;
    const double a = (static_cast<double>(AV) + 90.0) * kPolarRadiansPerDegree;
    double r = 0.0;
    if (RV > 0.0f)
        r = (10.0 * std::log10(static_cast<double>(RV)) - static_cast<double>(store.STARTGRID)) *
            polar1.DBPRPIX;
    // Below the centre value, and a radius that is no number at all (a grid
    // without extent), lie on the centre.
    if (!(r > 0.0))
        r = 0.0;
    const double cent = polar1.CENT;
    THRRI p{};
    p[1] = nearest(cent + r * std::cos(a));
    p[2] = nearest(cent + r * std::sin(a));
    // Along the ray onto the edge: the row first, then the column, each
    // time recomputing the other coordinate from the new one.
    if (p[1] > HGHT || p[1] < 0) {
        p[1] = p[1] > HGHT ? HGHT - 1 : 1;
        p[2] = nearest(TAN(a) * (p[1] - cent) + cent);
    }
    if (p[2] > HGHT || p[2] < 0) {
        p[2] = p[2] > HGHT ? HGHT - 1 : 1;
        p[1] = nearest(COT(a) * (p[2] - cent) + cent);
    }
    return p;
}

void DRAW_SEGMENT(ui::Bitmap& BTMP, const THRRI& P0, const THRRI& P1, ui::Color colour) {
    const double d_row = static_cast<double>(P1[1]) - static_cast<double>(P0[1]);
    const double d_col = static_cast<double>(P1[2]) - static_cast<double>(P0[2]);
    const double squared = d_row * d_row + d_col * d_col;
    if (!(squared > 1E-20))
        return;
    const double length = std::sqrt(squared);
    for (double k = 1.0; k < length; k += 1.0) {
        const int32_t row = nearest(P0[1] + k * d_row / length);
        const int32_t col = nearest(P0[2] + k * d_col / length);
        BTMP.set_pixel(col, row, colour);
    }
}

} // namespace vistel
