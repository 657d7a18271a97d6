// Plot points, the curve, the complete redraw with its radial line on the
// screen only, and the default grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "polar_fixture.h"

namespace vistel::polar_test {
namespace {

// Checks the polar plot pixel by pixel, from rounding one coordinate up to the finished curve, its
// copy on the screen and the default grid. Grid limits and point data go into the global store;
// POLCIRKLES derives from them the scale in polar1 that PUT_VAL needs, so tests calling PUT_VAL
// directly run scale_448 first, while BLUE_LINE draws the rings itself. Plot points hold the row
// in [1] and the column in [2], but Bitmap::pixel takes the column first. Two plain references, a
// segment drawn by division and a curve drawn in order, judge the routines that work in bands and
// parts.
class PolarPlot : public PolarStore {
protected:
    // The scale of a 448-pixel plot from 0 to 60 dBsm: 3.2 pixels per dB.
    void scale_448() {
        // The bitmap is thrown away; the call is made for the scale it leaves in polar1. Half the
        // height, 224 pixels, holds six rings and one ring width of margin, 224 / 7 = 32, so 60 dB
        // take 192 pixels.
        ui::Bitmap bitmap(448, 448);
        POLCIRKLES(bitmap, 448, 448);
    }
    static std::pair<int, int> at(const THRRI& p) { return {p[1], p[2]}; }
};

// A tie goes to the even neighbour, and values beyond int32_t stop at its limits. NaN gives 0,
// where a plain cast would be undefined.
TEST_F(PolarPlot, NearestRoundsTiesToEvenAndHoldsWildValues) {
    EXPECT_EQ(nearest(2.5), 2);
    EXPECT_EQ(nearest(3.5), 4);
    EXPECT_EQ(nearest(-2.5), -2);
    EXPECT_EQ(nearest(1e300), 2147483647);
    EXPECT_EQ(nearest(-1e300), -2147483647 - 1);
    EXPECT_EQ(nearest(std::nan("")), 0);
}

TEST_F(PolarPlot, TangentsAreGuardedAgainstAZeroDivisor) {
    EXPECT_DOUBLE_EQ(TAN(0.0), 0.0);
    EXPECT_NEAR(COT(0.0), -1e20, 1e6) << "a sine of 0 is not positive";
    EXPECT_NEAR(TAN(-1.5707963267948966), -1.633e16, 1e14);
    // The double nearest pi/2 has a cosine of about 6.1e-17, still above the guard's limit, so the
    // ordinary quotient 1 / 6.1e-17 = 1.633e16 comes out.
    EXPECT_NEAR(TAN(1.5707963267948966), 1.633e16, 1e14) << "cos of pi/2 is not below 1E-20";
    EXPECT_NEAR(COT(-0.0), -1e20, 1e6);
}

TEST_F(PolarPlot, ValuesAtOrBelowTheCentreLieOnTheCentre) {
    // Set before scale_448, because the rings fix the scale from the grid. With the centre at -20
    // dBsm, 0.01 m2 lies exactly on it and 1e-3 m2 is 10 dB below; zero and negative values have
    // no logarithm.
    store.STARTGRID = -20.0f;
    scale_448();
    for (float v : {0.0f, -5.0f, 1e-3f, 0.01f})
        EXPECT_EQ(at(PUT_VAL(v, 37.0f, 448, 448)), std::make_pair(224, 224)) << v;
}

TEST_F(PolarPlot, AngleZeroIsRightAndAnglesGrowCounterClockwise) {
    scale_448();
    // 20 dBsm: 64 pixels from the centre.
    EXPECT_EQ(at(PUT_VAL(100.0f, 0.0f, 448, 448)), std::make_pair(224, 288));
    // Rows grow downward, so 90 degrees up is 224 - 64 = 160.
    EXPECT_EQ(at(PUT_VAL(100.0f, 90.0f, 448, 448)), std::make_pair(160, 224));
    EXPECT_EQ(at(PUT_VAL(100.0f, 180.0f, 448, 448)), std::make_pair(224, 160));
    EXPECT_EQ(at(PUT_VAL(100.0f, 270.0f, 448, 448)), std::make_pair(288, 224));
}

// At 30 degrees the free place is row 224 - 160 = 64, column 224 + 277 = 501. Pulled back along
// the ray to column 447, 223 columns from the centre, the row becomes 224 - 223 * tan 30 = 95.
// Cutting the column alone would leave row 64 and change the angle.
TEST_F(PolarPlot, AValueFarOutsideMovesAlongItsRayToTheEdge) {
    scale_448();
    // 100 dBsm is 320 pixels out, beyond every edge.
    const struct {
        float angle;
        int row, col;
        const char* what;
    } cases[] = {
        {30.0f, 95, 447, "column beyond the height: the right edge, on the ray"},
        {210.0f, 353, 1, "negative column: column 1, on the ray"},
        {90.0f, 1, 224, "negative row: row 1 straight up"},
        {270.0f, 447, 224, "row beyond the height: the bottom edge"},
        {0.0f, 224, 447, "to the right"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(at(PUT_VAL(1e10f, c.angle, 448, 448)), std::make_pair(c.row, c.col)) << c.what;
}

TEST_F(PolarPlot, AngleZeroRightAndNinetyUpInEveryAngleMode) {
    points(2);
    scale_448();
    // The step, the angle and the elevation of point 2 are all 90, so the place must be the same
    // whichever of them a mode takes.
    store.DNSTEP_ANGLE = 90.0f;
    store.ANGLE[2] = 90.0f;
    store.ELEVATION[2] = 90.0f;
    for (float mode : {1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE(mode);
        store.SELECTANG = mode;
        ui::Bitmap bitmap(448, 448);
        SETPOLPLOT(store.CALCDATA, bitmap, 448, 448);
        EXPECT_EQ(at(store.CALCDATA[1]), std::make_pair(224, 288));
        EXPECT_EQ(at(store.CALCDATA[2]), std::make_pair(160, 224));
    }
}

TEST_F(PolarPlot, SegmentsSetThePixelsBetweenTheEndsOnly) {
    ui::Bitmap bitmap(8, 8);
    THRRI a{}, b{}, c{};
    a[1] = 2, a[2] = 1;
    b[1] = 2, b[2] = 6;
    c[1] = 3, c[2] = 6;
    // The length is 5, so steps 1 to 4 set columns 2 to 5 and the end pixels stay as they were.
    draw_segment(bitmap, a, b, ui::kRed);
    for (int col = 0; col < 8; ++col)
        EXPECT_EQ(bitmap.pixel(col, 2), col >= 2 && col <= 5 ? ui::kRed : ui::kBlack) << col;
    draw_segment(bitmap, b, c, ui::kGreen);
    EXPECT_EQ(bitmap.pixel(6, 3), ui::kBlack) << "side by side: nothing";
}

// The pixels of a segment as first written: each coordinate with its own
// division.
void segment_by_division(ui::Bitmap& bitmap, const THRRI& p0, const THRRI& p1, ui::Color c) {
    const double d_row = static_cast<double>(p1[1]) - p0[1];
    const double d_col = static_cast<double>(p1[2]) - p0[2];
    const double length = std::sqrt(d_row * d_row + d_col * d_col);
    // Steps are one pixel long and stop short of the length, so a length of 0 never reaches the
    // division. On a diagonal the last step may still round onto the end: from (0, 0) to (3, 3)
    // the length is 4.24, and step 4 gives 2.83, hence 3.
    for (double k = 1.0; k < length; k += 1.0)
        bitmap.set_pixel(nearest(p0[2] + k * d_col / length), nearest(p0[1] + k * d_row / length),
                         c);
}

bool same_pixels(const ui::Bitmap& a, const ui::Bitmap& b) {
    // The count comes from a alone and the reading runs on from row 0, so both bitmaps must have
    // the same size and rows without gaps.
    const auto n = static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height());
    return std::equal(a.row(0), a.row(0) + n, b.row(0));
}

TEST_F(PolarPlot, SegmentsSetTheSamePixelsAsOneDivisionPerCoordinate) {
    // Every direction and length up to the plot's size from a few starts,
    // some off the picture. Each segment has a colour of its own, and the
    // pictures are compared after each fan of segments.
    const int32_t starts[][2] = {{0, 0}, {224, 224}, {-37, 501}, {1023, 7}, {500, -80}};
    constexpr int kSize = 1100;
    ui::Bitmap fast(kSize, kSize), plain(kSize, kSize);
    ui::Color colour = 1;
    for (const auto& start : starts)
        for (int32_t d_row = -460; d_row <= 460; d_row += 5) {
            for (int32_t d_col = -460; d_col <= 460; d_col += 9) {
                THRRI p0{}, p1{};
                p0[1] = start[0], p0[2] = start[1];
                p1[1] = start[0] + d_row, p1[2] = start[1] + d_col;
                draw_segment(fast, p0, p1, colour);
                segment_by_division(plain, p0, p1, colour);
                ++colour;
            }
            ASSERT_TRUE(same_pixels(fast, plain)) << start[0] << "," << start[1] << " " << d_row;
        }
}

TEST_F(PolarPlot, SegmentsDrawnBandByBandSetThePixelsOfTheWholeSegment) {
    // Segments of every slope and length crossing the bands, some with an
    // end off the picture or far beyond it; each band is drawn on its own.
    constexpr int kSize = 300;
    const int32_t starts[][2] = {{0, 0}, {150, 150}, {-37, 301}, {299, 7}, {400, -80}, {5, 5000}};
    // 7 and 299 do not divide 300, so the bands cannot all be equally high; 300 parts leave one
    // row for each.
    for (int parts : {1, 2, 3, 4, 7, 299, 300}) {
        ui::Bitmap banded(kSize, kSize), plain(kSize, kSize);
        ui::Color colour = 1;
        for (const auto& start : starts)
            for (int32_t d_row = -460; d_row <= 460; d_row += 23)
                for (int32_t d_col = -460; d_col <= 460; d_col += 31) {
                    THRRI p0{}, p1{};
                    p0[1] = start[0], p0[2] = start[1];
                    p1[1] = start[0] + d_row, p1[2] = start[1] + d_col;
                    // All bands of one segment are done before the next segment starts, which
                    // keeps the order of overpainting the same in both pictures.
                    for (int part = 0; part < parts; ++part)
                        draw_segment_rows(banded, p0, p1, colour, part_rows(kSize, parts, part));
                    segment_by_division(plain, p0, p1, colour);
                    ++colour;
                }
        ASSERT_TRUE(same_pixels(banded, plain)) << parts << " bands";
    }
}

// A large set's curve computed and drawn in parts: the plot points and the
// pixels of the serial drawing, point after point and segment after
// segment, for any number of parts.
TEST_F(PolarPlot, TheCurveInPartsEqualsTheCurveDrawnInOrder) {
    std::mt19937 random(2026);
    constexpr int32_t kPoints = 3000;
    points(kPoints);
    for (int32_t i = 1; i <= kPoints; ++i) {
        // Values on the centre, inside and far outside the outer ring,
        // jumping from point to point so that segments cross many bands.
        const int kind = static_cast<int>(random() % 4);
        // On a grid from 0 to 60 dBsm, 1e-9 m2 (-90 dBsm) falls on the centre, 1 to 1000000 m2
        // covers the rings, and 1e12 m2 (120 dBsm, 384 pixels out) is pulled in to the edge.
        store.TOTALRCS[i] = kind == 0   ? 1e-9f
                            : kind == 3 ? 1e12f
                                        : static_cast<float>(1 + random() % 1000000);
        store.ENDOFDATA[i] = random() % 9 == 0 ? 0 : 10;
        store.POL[i] = random() % 5 == 0 ? "HV" : "VV";
        store.ANGLE[i] = static_cast<float>(random() % 3600) / 10.0f;
    }
    store.MINIMUMVAL = 50.0f;
    store.DNSTEP_ANGLE = 0.7f;
    for (float mode : {1.0f, 2.0f}) {
        store.SELECTANG = mode;
        ui::Bitmap serial;
        CLEAR_IMAGE(serial, 448, 448);
        POLCIRKLES(serial, 448, 448);
        // The tables are large for a stack.
        const auto expected_table = std::make_unique<THRRC>();
        THRRC& expected = *expected_table;
        // One `along`, started at 0, serves the calls in point order. With several parts
        // plot_points has to arrive at the same places although a part begins in mid table.
        float along = 0.0f;
        for (int32_t i = 1; i <= kPoints; ++i) {
            const PlotPointInput in = plot_point_input(i, along);
            expected[i] = PUT_VAL(in.value, in.angle, 448, 448);
        }
        const ui::Bitmap rings = serial;
        // Point 1 is its own predecessor, so the first segment has length 0 and draws nothing.
        THRRI previous = expected[1];
        for (int32_t i = 1; i <= kPoints; ++i) {
            serial.set_pixel(expected[i][2], expected[i][1], curve_colour(i));
            draw_segment(serial, previous, expected[i], curve_colour(i));
            previous = expected[i];
        }
        for (int parts : {1, 2, 3, 4, 7, 15, 20}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << parts << " parts");
            const auto got_table = std::make_unique<THRRC>();
            THRRC& got = *got_table;
            plot_points(got, 448, 448, parts);
            for (int32_t i = 1; i <= kPoints; ++i)
                ASSERT_EQ(at(got[i]), at(expected[i])) << i;
            ui::Bitmap drawn = rings;
            draw_curve(got, drawn, parts);
            ASSERT_TRUE(same_pixels(drawn, serial));
        }
    }
}

TEST_F(PolarPlot, CrossPolarPointsAndTheSegmentLeadingToThemAreGreen) {
    points(3);
    store.DNSTEP_ANGLE = 90.0f;
    store.POL[2] = "HV";
    ui::Bitmap bitmap(448, 448);
    BLUE_LINE(store.CALCDATA, false, bitmap, 448, 448);
    // Point 1 right, point 2 up, point 3 left, all 64 pixels out.
    EXPECT_EQ(bitmap.pixel(288, 224), ui::kRed);
    EXPECT_EQ(bitmap.pixel(224, 160), ui::kGreen);
    // The middle between row 224, column 288 and row 160, column 224, clear of both axes.
    EXPECT_EQ(bitmap.pixel(256, 192), ui::kGreen) << "the segment from red point 1 to point 2";
    EXPECT_EQ(bitmap.pixel(192, 192), ui::kRed) << "the segment from point 2 to red point 3";
    EXPECT_EQ(bitmap.pixel(160, 224), ui::kRed);
}

TEST_F(PolarPlot, APointWithoutDataLiesAtTheLowestValueAndItsLineGoesToTheCorner) {
    points(4);
    store.TOTALRCS[1] = 10.0f;
    store.ENDOFDATA[3] = 0;
    // Used as it stands, 60 dBsm would put the point 192 pixels out. Without data MINIMUMVAL takes
    // its place, and 10 dB * 3.2 = 32 pixels.
    store.TOTALRCS[3] = 1e6f;
    store.MINIMUMVAL = 10.0f;
    store.SHOW_FIL = 3;
    FakeScreen screen;
    polar1.screen = &screen;
    ui::Bitmap bitmap;
    BLUE_LINE(store.CALCDATA, true, bitmap, 448, 448);
    // 10 dBsm at display angle 2: 32 pixels out.
    EXPECT_EQ(at(store.CALCDATA[3]), at(PUT_VAL(10.0f, 2.0f, 448, 448)));
    for (int k : {2, 50, 150, 222})
        EXPECT_TRUE(is_blue(screen.picture.pixel(k, k))) << k;
    EXPECT_EQ(screen.picture.pixel(0, 0), ui::kBlack) << "nothing beyond the corner pixel";
    EXPECT_EQ(screen.marked, 3);
    EXPECT_GE(screen.refreshes, 1);
    for (int k = 0; k < 448; ++k)
        ASSERT_FALSE(is_blue(bitmap.pixel(k, k))) << "the off-screen bitmap has no radial line";
}

TEST_F(PolarPlot, TheRadialLineGoesToTheCurrentPointOnTheScreenOnly) {
    points(2);
    store.DNSTEP_ANGLE = 90.0f;
    store.SHOW_FIL = 2;
    FakeScreen screen;
    polar1.screen = &screen;
    ui::Bitmap bitmap;
    BLUE_LINE(store.CALCDATA, true, bitmap, 448, 448);
    // The centre and point 2 are 64 rows apart, so steps 1 to 63 fill rows 161 to 223 and the
    // point keeps its red.
    for (int row = 161; row < 224; ++row)
        EXPECT_TRUE(is_blue(screen.picture.pixel(224, row))) << row;
    EXPECT_EQ(screen.picture.pixel(224, 160), ui::kRed);
    EXPECT_EQ(bitmap.pixel(224, 200), ui::kGreen) << "the axis, under the screen's line";
    EXPECT_EQ(screen.picture.pixel(0, 0), ui::kBlack) << "the frame came with the copy";
    EXPECT_EQ(screen.picture.pixel(5, 5), ui::kWhite);
}

TEST_F(PolarPlot, ACurrentNumberBeyondTheTablesDrawsTheLineToTheCorner) {
    points(2);
    FakeScreen screen;
    polar1.screen = &screen;
    ui::Bitmap bitmap;
    // Point numbers run from 1 to MAX_LINES; these are the nearest ones outside, and neither may
    // be used to look up a plot point.
    for (int32_t beyond : {0, MAX_LINES + 1}) {
        store.SHOW_FIL = beyond;
        BLUE_LINE(store.CALCDATA, true, bitmap, 448, 448);
        EXPECT_TRUE(is_blue(screen.picture.pixel(100, 100))) << beyond;
    }
}

TEST_F(PolarPlot, OnlyTheCurrentElevationGroupIsDrawnInAnAnalysis) {
    points(4);
    store.DNSTEP_ANGLE = 90.0f;
    store.RUNEVALUATION = 3;
    store.MIN_ELEVATION[1] = 1, store.MAX_ELEVATION[1] = 2;
    store.MIN_ELEVATION[2] = 3, store.MAX_ELEVATION[2] = 4;
    for (int32_t i = 1; i <= 4; ++i)
        store.ELEVATIONGROUPNUMBERS[i] = i <= 2 ? 1 : 2;
    // Point 3 selects group 2, points 3 to 4. The skipped points still use up their steps of 90
    // degrees, which puts point 3 at 180 and point 4 at 270.
    store.SHOW_FIL = 3;
    ui::Bitmap bitmap;
    BLUE_LINE(store.CALCDATA, false, bitmap, 448, 448);
    EXPECT_NE(bitmap.pixel(288, 224), ui::kRed) << "point 1 is in the other group";
    EXPECT_EQ(bitmap.pixel(160, 224), ui::kRed) << "point 3";
    EXPECT_EQ(bitmap.pixel(224, 288), ui::kRed) << "point 4";
    EXPECT_EQ(bitmap.pixel(192, 256), ui::kRed) << "the segment from 3 to 4";
    EXPECT_NE(bitmap.pixel(192, 192), ui::kRed) << "no segment from 2 to 3";
    // The first segment runs along row 224 from point 1's column 288 to point 3's column 160 and
    // fills columns 287 to 161. Its start pixel is not set, which is why point 1 itself is not
    // red.
    EXPECT_EQ(bitmap.pixel(200, 224), ui::kRed) << "the curve starts from point 1's place";
}

TEST_F(PolarPlot, TheSavedPictureIsTheWholePlotWithoutTheScreen) {
    points(3);
    FakeScreen screen;
    polar1.screen = &screen;
    ui::Bitmap saved;
    PUTPOLARONBITMAP(saved, 64, 64);
    EXPECT_EQ(saved.width(), 64);
    EXPECT_EQ(saved.height(), 64);
    EXPECT_EQ(saved.pixel(0, 0), ui::kBlack);
    EXPECT_EQ(saved.pixel(63, 40), ui::kBlack);
    EXPECT_EQ(saved.pixel(3, 3), ui::kWhite);
    EXPECT_EQ(screen.refreshes, 0);
    EXPECT_EQ(screen.marked, 0);
    // Saving rewrites the shared scale, 64 / 2 = 32, so a later PUT_VAL for 448 pixels needs
    // POLCIRKLES at that size first.
    EXPECT_DOUBLE_EQ(polar1.CENT, 32.0) << "the scale stays that of the last bitmap drawn";
}

TEST_F(PolarPlot, SetPolPlotShowsTheFrequencyOfTheChosenWavelength) {
    points(1);
    ui::Bitmap bitmap;
    SETPOLPLOT(store.CALCDATA, bitmap, 448, 448);
    // The speed of light over the set-up's 0.03 m is 9.993 GHz.
    EXPECT_NEAR(store.HFREQ, 9.9932f, 1e-3);
}

// Decades are cut toward zero: 0.003 m2 is -25.2 dBsm and gives -20, so the lowest value can lie
// below the centre. 150 m2 is 21.8 dBsm, cut to 20 and raised by 10 to 30.
TEST_F(PolarPlot, DefaultGridsFromTheLowestAndHighestValue) {
    const struct {
        float first, second;
        float centre, outer, minimum;
        const char* what;
    } cases[] = {
        {0.003f, 150.0f, -20, 30, 0.003f, "truncation toward zero"},
        {2.0f, 5.0f, 0, 10, 2.0f, "one decade"},
        {0.0f, -1.0f, -100, -90, -1.0f, "nothing positive"},
        {0.0f, 1e-11f, -100, -90, 0.0f, "outer not above the centre becomes centre + 10"},
        {-3.0f, 1e-20f, -100, -90, -3.0f, "outer far below the centre"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        points(2);
        store.TOTALRCS[1] = c.first;
        store.TOTALRCS[2] = c.second;
        FINDDEFAULTGRIDS();
        EXPECT_FLOAT_EQ(store.DEFAULTSTART, c.centre);
        EXPECT_FLOAT_EQ(store.DEFAULTSTOP, c.outer);
        EXPECT_FLOAT_EQ(store.MINIMUMVAL, c.minimum);
    }
}

TEST_F(PolarPlot, DefaultGridsSkipPointsWithoutDataButNotPointOne) {
    points(3);
    store.TOTALRCS[1] = 5.0f;
    // 90 dBsm would lift the outer value to 100 if it counted. With the point skipped, 50 m2 (17
    // dBsm) gives 10 + 10 = 20.
    store.TOTALRCS[2] = 1e9f;
    store.ENDOFDATA[2] = 0;
    store.TOTALRCS[3] = 50.0f;
    FINDDEFAULTGRIDS();
    EXPECT_FLOAT_EQ(store.DEFAULTSTART, 0.0f);
    EXPECT_FLOAT_EQ(store.DEFAULTSTOP, 20.0f);
}

TEST_F(PolarPlot, TheMendedDefaultGridDrawsAFiniteScale) {
    points(2);
    store.TOTALRCS[1] = 0.0f;
    // 1e-11 m2 is -110 dBsm, and 10 more is -100, the same as the centre. A span of 0 dB would put
    // a zero under the pixels per dB, so the outer value is moved to -90.
    store.TOTALRCS[2] = 1e-11f;
    FINDDEFAULTGRIDS();
    store.STARTGRID = store.DEFAULTSTART;
    store.STOPGRID = store.DEFAULTSTOP;
    ui::Bitmap bitmap;
    BLUE_LINE(store.CALCDATA, false, bitmap, 448, 448);
    EXPECT_GT(polar1.DBPRPIX, 0.0);
    EXPECT_TRUE(std::isfinite(polar1.DBPRPIX));
}

} // namespace
} // namespace vistel::polar_test
