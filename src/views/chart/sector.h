#pragma once
// An angular sector, or a range of display numbers, that statistics and
// charts run over.
//
// Angles are taken modulo 360 degrees: a sector goes counter-clockwise from
// FROM to TO, both ends included (within 1E-4 degrees, for angles of 32-bit
// geometry), so (350, 10) runs through 0 and holds 355 and 5 but not 20. A sector whose ends lie
// 360 degrees or more apart holds every angle. Display numbers form a plain range FROM..TO, both
// included.

#include "views/chart/chart_points.h"

namespace vistel {

struct Sector {
    double from = 0.0;
    double to = 0.0;
    // No bounds: every point.
    bool whole = true;

    static Sector all() { return {}; }
    static Sector between(double from, double to) { return {from, to, false}; }
};

// Whether abscissa X (a display number, or an angle in degrees) lies in the
// sector for the angle mode.
bool in_sector(const Sector& sector, AngleMode mode, double x);

} // namespace vistel
