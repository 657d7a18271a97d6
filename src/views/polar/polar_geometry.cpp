// Coordinates of the polar plot: rounding, the guarded tangents, the plot
// point of one value and the pixel steps along a segment.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "store/store.h"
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

namespace {

// Segment pixels are P0 + k * d / length rounded, one division per
// coordinate and pixel. The curve of a large set has hundreds of thousands
// of such pixels per redraw, so each coordinate is first taken from one
// multiplication by d / length; that differs from the quotient by a few
// units in the last place, so its rounding is the same unless it lies
// within a tolerance of a half (a bound
// far above those few units), and only there is the division done.
// Adding and taking away 1.5 * 2^52 rounds to the nearest integer, ties to
// even, as the current rounding mode does; the integer is then the low
// bits of the sum. The segment's coordinates lie between two 32-bit
// integers, far inside the range where that holds.
class SegmentAxis {
public:
    SegmentAxis(int32_t from, double delta, double length)
        : m_from(from), m_delta(delta), m_length(length), m_step(delta / length),
          m_limit(0.5 - (std::fabs(static_cast<double>(from)) + std::fabs(delta) + 1.0) * 0x1p-40) {
    }

    int32_t at(double k) const {
        const double x = m_from + k * m_step;
        const double shifted = x + kRoundingShift;
        const double rounded = shifted - kRoundingShift;
        if (std::fabs(x - rounded) > m_limit)
            return exact(k);
        return static_cast<int32_t>(std::bit_cast<uint64_t>(shifted));
    }

private:
    static constexpr double kRoundingShift = 0x1.8p52;

    int32_t exact(double k) const { return nearest(m_from + k * m_delta / m_length); }

    double m_from;
    double m_delta;
    double m_length;
    double m_step;
    double m_limit; // 0.5 less the tolerance
};

} // namespace

void draw_segment(ui::Bitmap& BTMP, const THRRI& P0, const THRRI& P1, ui::Color colour) {
    draw_segment_rows(BTMP, P0, P1, colour, {0, BTMP.height()});
}

// A band of a large bitmap holds a short piece of a long segment: the
// pieces of the other bands are skipped. A pixel's row never decreases
// along a segment that goes down and never increases along one that goes
// up (each is the same monotonic rounding of P0 + k * d / length), so the
// pixels in the band are one run of k: found from an estimate, then
// stepped to its exact first pixel.
void draw_segment_rows(ui::Bitmap& BTMP, const THRRI& P0, const THRRI& P1, ui::Color colour,
                       RowRange band) {
    // Every pixel's row is a rounded point between the two ends' rows.
    if (std::max(P0[1], P1[1]) < band.first || std::min(P0[1], P1[1]) >= band.last)
        return;
    const double d_row = static_cast<double>(P1[1]) - static_cast<double>(P0[1]);
    const double d_col = static_cast<double>(P1[2]) - static_cast<double>(P0[2]);
    const double squared = d_row * d_row + d_col * d_col;
    if (!(squared > 1E-20))
        return;
    const double length = std::sqrt(squared);
    const SegmentAxis rows(P0[1], d_row, length);
    const SegmentAxis cols(P0[2], d_col, length);
    // The pixels are k = 1, 2, ... below the length.
    const double last_k = std::ceil(length) - 1.0;
    const bool down = d_row > 0.0;
    const auto before = [&](int32_t row) { return down ? row < band.first : row >= band.last; };
    const auto after = [&](int32_t row) { return down ? row >= band.last : row < band.first; };
    double k = 1.0;
    if (d_row != 0.0) {
        const double edge = (down ? band.first : band.last) - 0.5 - static_cast<double>(P0[1]);
        const double estimate = std::floor(edge / d_row * length);
        k = std::clamp(estimate, 1.0, std::max(last_k, 1.0));
        while (k > 1.0 && !before(rows.at(k - 1.0)))
            k -= 1.0;
        while (k <= last_k && before(rows.at(k)))
            k += 1.0;
    }
    for (; k < length; k += 1.0) {
        const int32_t row = rows.at(k);
        if (after(row))
            break;
        if (row >= band.first && row < band.last)
            BTMP.set_pixel(cols.at(k), row, colour);
    }
}

} // namespace vistel
