#pragma once
// The curves of the chart of RCS versus angle: for each wavelength the
// co-polar and the cross-polar points, in display order, each at its
// abscissa and its RCS in dBsm.

#include <cstdint>
#include <vector>

#include "views/chart/chart_points.h"

namespace vistel {

struct CurvePoint {
    double x = 0.0;    // display number or degrees
    double dbsm = 0.0; // of the value as the polar plot plots it
    float rcs = 0.0f;  // m2, as the data type gives it
    int32_t point = 0; // display number
};

struct ChartCurve {
    int32_t wavelength = 1;
    double frequency_ghz = 0.0;
    bool cross_polar = false;
    std::vector<CurvePoint> points;
};

struct CurveRequest {
    AngleMode angle = AngleMode::Number;
    PolarData data = PolarData::SumOfRangegates;
    // The display numbers drawn, both included.
    int32_t first = 1;
    int32_t last = 0;
    // The wavelengths drawn (1..4); empty: every loaded one.
    std::vector<int32_t> wavelengths;
};

// The curves of the points with data, co-polar before cross-polar for each
// wavelength in turn; a curve without points is left out. The dBsm are of
// the RCS plus 1E-10 m2, as the polar plot plots them, so an RCS of 0 lies
// at -100 dBsm.
std::vector<ChartCurve> chart_curves(const CurveRequest& request);

// "9.9932 GHz co-polar": the legend of a curve.
std::string curve_legend(const ChartCurve& curve);

} // namespace vistel
