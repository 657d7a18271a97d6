// The rings of the polar plot: their count and width, the scale they fix,
// their pixels and the axis ends found on the outer ring.

#include <gtest/gtest.h>

#include "polar_fixture.h"

namespace vistel::polar_test {
namespace {

using PolarRings = PolarStore;

// A ring covers at most 10 dB and there are at least two: 55 dB need 6 rings, 5 dB still get 2.
// The width is half the height over rings + 1, 224 / 7 = 32, and the scale is the outer radius
// over the span, 6 * 32 / 55 = 3.49 pixels per dB.
TEST_F(PolarRings, RingCountWidthAndScaleForAHeightOf448) {
    const struct {
        float centre, outer;
        double rings, width, pixels_per_db;
        const char* what;
    } cases[] = {
        {0, 60, 6, 32.0, 3.2, "rings every 10 dB"},
        {-35, 20, 6, 32.0, 3.490909, "rings every 9.17 dB"},
        {-20, 30, 5, 37.333333, 3.733333, "five rings"},
        {-100, -90, 2, 74.666667, 14.933333, "ten dB apart still gives two rings"},
        {0, 5, 2, 74.666667, 29.866667, "less than ten dB apart gives two rings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ring_count(c.centre, c.outer), c.rings);
        store.STARTGRID = c.centre;
        store.STOPGRID = c.outer;
        ui::Bitmap bitmap(448, 448);
        POLCIRKLES(bitmap, 448, 448);
        EXPECT_DOUBLE_EQ(polar1.CENT, 224.0);
        EXPECT_NEAR(polar1.DBPRPIX, c.pixels_per_db, 1e-5);
        // The outer ring lies one ring width inside the edge.
        const int outer = static_cast<int>(c.rings * c.width + 0.5);
        EXPECT_EQ(bitmap.pixel(224, 224 + outer), ui::kBlack);
        EXPECT_EQ(polar1.XMAX, 224 + outer);
        EXPECT_EQ(polar1.XMIN, 224 - outer);
        EXPECT_EQ(polar1.YMAX, 224 + outer);
        EXPECT_EQ(polar1.YMIN, 224 - outer);
    }
}

TEST_F(PolarRings, RingsLieAtWholeRingWidthsAndNothingElseIsDrawn) {
    ui::Bitmap bitmap(448, 448);
    // A fresh bitmap is black like the rings, so they would not show without the white.
    bitmap.fill(ui::kWhite);
    POLCIRKLES(bitmap, 448, 448);
    for (int ring = 1; ring <= 6; ++ring) {
        const int r = 32 * ring;
        EXPECT_EQ(bitmap.pixel(224 + r, 224), ui::kBlack) << ring;
        EXPECT_EQ(bitmap.pixel(224 - r, 224), ui::kBlack) << ring;
        EXPECT_EQ(bitmap.pixel(224, 224 - r), ui::kBlack) << ring;
        EXPECT_EQ(bitmap.pixel(224, 224 + r), ui::kBlack) << ring;
        EXPECT_EQ(bitmap.pixel(224 + r - 16, 224), ui::kWhite) << ring;
    }
    EXPECT_EQ(bitmap.pixel(224, 224), ui::kWhite);
    EXPECT_EQ(bitmap.pixel(224 + 208, 224), ui::kWhite) << "one ring width of margin";
}

TEST_F(PolarRings, AnOuterValueFarAboveTheCentreEndsWithADisc) {
    // The span of 6e38 is beyond the largest float, about 3.4e38, so it stays finite only in wider
    // arithmetic. At 10 dB a ring the count nears 6e37, too many to draw one by one, and rings far
    // narrower than a pixel run together.
    store.STARTGRID = -3.0e38f;
    store.STOPGRID = 3.0e38f;
    ui::Bitmap bitmap(64, 64);
    bitmap.fill(ui::kWhite);
    POLCIRKLES(bitmap, 64, 64);
    EXPECT_GT(polar1.DBPRPIX, 0.0);
    EXPECT_EQ(bitmap.pixel(32, 32), ui::kBlack);
    EXPECT_EQ(bitmap.pixel(32 + 10, 32), ui::kBlack);
    // With n rings the outer radius is 32 * n / (n + 1), which comes to 32 for so large an n.
    EXPECT_EQ(polar1.YMAX, 32 + 32) << "the outer ring's radius is half the height";
}

TEST_F(PolarRings, AxesJoinTheEndsInGreenAndLeaveTheEndsAlone) {
    ui::Bitmap bitmap(448, 448);
    bitmap.fill(ui::kWhite);
    POLCIRKLES(bitmap, 448, 448);
    // Has to follow POLCIRKLES, which leaves the axis ends in polar1: 224 - 192 = 32 and 224 + 192
    // = 416. The segments between them fill 33 to 415.
    GREEN_LINES(bitmap, 448, 448);
    EXPECT_EQ(bitmap.pixel(224, 33), ui::kGreen);
    EXPECT_EQ(bitmap.pixel(224, 415), ui::kGreen);
    EXPECT_EQ(bitmap.pixel(33, 224), ui::kGreen);
    EXPECT_EQ(bitmap.pixel(415, 224), ui::kGreen);
    EXPECT_EQ(bitmap.pixel(224, 32), ui::kBlack) << "segment ends are not set";
    EXPECT_EQ(bitmap.pixel(224, 416), ui::kBlack);
}

} // namespace
} // namespace vistel::polar_test
