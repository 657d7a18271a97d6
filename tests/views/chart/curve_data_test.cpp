/*
 * Checks chart_curves on small sets written by hand into the global store. A CurveRequest picks
 * the abscissa, the range of points, the wavelengths and the data type, and the curves that come
 * back are compared point by point. The store has to be filled before chart_curves is called,
 * because the request itself carries no data.
 */
#include <gtest/gtest.h>

#include "chart_store.h"
#include "views/chart/curve_data.h"

namespace vistel {
namespace {

using test::HandPoint;
using test::put_hand_set;

TEST(ChartCurves, SplitByWavelengthAndPolarizationWithoutThePointsWithoutData) {
    put_hand_set({{0, 0, "HH", {1.0f, 10.0f}},
                  {30, 0, "HV", {2.0f, 20.0f}},
                  {60, 0, "VV", {}},
                  {90, 5, "VH", {0.0f, 40.0f}},
                  {120, 0, "VV", {100.0f, 1000.0f}}},
                 {0.03f, 0.1f});
    CurveRequest r;
    r.angle = AngleMode::Azimuth;
    r.last = 5;
    const std::vector<ChartCurve> curves = chart_curves(r);
    ASSERT_EQ(curves.size(), 4u);
    // Curves run by wavelength, co-polar before cross-polar. HH and VV share the co-polar curve,
    // HV and VH the cross-polar one; point 3 has no data and appears in none.
    const struct {
        int32_t wavelength;
        bool cross;
        std::vector<int32_t> points;
    } expected[] = {{1, false, {1, 5}}, {1, true, {2, 4}}, {2, false, {1, 5}}, {2, true, {2, 4}}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(curves[k].wavelength, expected[k].wavelength);
        EXPECT_EQ(curves[k].cross_polar, expected[k].cross);
        ASSERT_EQ(curves[k].points.size(), expected[k].points.size());
        for (std::size_t j = 0; j < expected[k].points.size(); ++j)
            EXPECT_EQ(curves[k].points[j].point, expected[k].points[j]);
    }
    EXPECT_NEAR(curves[0].points[1].x, 120.0, 1e-4);
    // 10 * log10(100) is 20 dBsm; the same point has 1000 m2 at wavelength 2, hence 30 below.
    EXPECT_NEAR(curves[0].points[1].dbsm, 20.0, 1e-6);
    EXPECT_NEAR(curves[2].points[1].dbsm, 30.0, 1e-6);
    // An RCS of 0 lies where the polar plot puts it, at -100 dBsm.
    EXPECT_NEAR(curves[1].points[1].dbsm, -100.0, 1e-4);
    EXPECT_EQ(curves[1].points[1].rcs, 0.0f);
    EXPECT_EQ(curve_legend(curves[0]), "9.9932 GHz co-polar");
    EXPECT_EQ(curve_legend(curves[3]), "2.9980 GHz cross-polar");
}

TEST(ChartCurves, TakeTheRangeTheWavelengthsAndTheAbscissaAsAsked) {
    put_hand_set(
        {{0, 0, "HH", {1.0f, 10.0f}}, {30, 10, "HH", {2.0f, 20.0f}}, {60, 20, "HH", {3.0f, 30.0f}}},
        {0.03f, 0.1f});
    CurveRequest r;
    r.angle = AngleMode::Elevation;
    r.first = 2;
    r.last = 3;
    r.wavelengths = {2};
    r.data = PolarData::OnlyDirect;
    const std::vector<ChartCurve> curves = chart_curves(r);
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_EQ(curves[0].points.size(), 2u);
    EXPECT_EQ(curves[0].wavelength, 2);
    EXPECT_NEAR(curves[0].points[0].x, 10.0, 1e-4);
    // Point 2 has 20 m2 at wavelength 2, and the direct part is stored as half of it.
    EXPECT_EQ(curves[0].points[0].rcs, 10.0f);
    r.angle = AngleMode::Number;
    // The abscissa is the point's own number, 3, not its place in the curve.
    EXPECT_EQ(chart_curves(r)[0].points[1].x, 3.0);
    // A range that ends before it starts yields no curves at all.
    r.last = 0;
    EXPECT_TRUE(chart_curves(r).empty());
}

} // namespace
} // namespace vistel
