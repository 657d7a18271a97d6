#include "views/chart/sector.h"

#include <cmath>

namespace vistel {

namespace {

constexpr double kTurn = 360.0;
// Angles come from 32-bit geometry: a point of a 10-degree step may lie at
// 349.999999 or 10.000001 degrees. Both ends take this much more, far below
// any step a calculation uses.
constexpr double kEndTolerance = 1e-4;

// An angle in [0, 360).
double turn_offset(double angle) {
    double a = std::fmod(angle, kTurn);
    if (a < 0.0)
        a += kTurn;
    return a;
}

} // namespace

bool in_sector(const Sector& sector, AngleMode mode, double x) {
    if (sector.whole)
        return true;
    if (mode == AngleMode::Number)
        return x >= sector.from && x <= sector.to;
    if (sector.to - sector.from >= kTurn)
        return true;
    double width = sector.to - sector.from;
    if (width < 0.0)
        width = turn_offset(width);
    return turn_offset(x - sector.from + kEndTolerance) <= width + 2.0 * kEndTolerance;
}

} // namespace vistel
