// Building the full analysis picture: radial sub-steps, where the patches
// land, who owns a shared pixel, and what stays between pictures.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "full_fixture.h"
#include "views/full/full_colour.h"
#include "views/full/full_picture.h"

namespace vistel::test {
namespace {

using FullPicture = FullSet;

// The result has no sign, so a negative sub-step radius has to go through fabs before it is
// compared with this.
double distance_from_centre(std::pair<int, int> pixel) {
    return std::hypot(pixel.first - fulla::kCentre, pixel.second - fulla::kCentre);
}

// Uses the picture code's own CONVERT and LOOK_TABLE, so the tests compare whole colours without
// naming a palette entry. CONVERT is handed only the linear rcs, so the tests call this after
// SETFULLPICTURE.
ui::Color colour_for(double rcs) {
    return static_cast<ui::Color>(fulla::unit.DEV_BUF.LOOK_TABLE[fulla::CONVERT(rcs)]);
}

TEST(FullGeometry, WorkedExampleOfTheSubSteps) {
    const float p = fulla::radial_cell(1.0f);
    EXPECT_NEAR(p, 3.36667f, 1e-5f);
    ASSERT_EQ(fulla::radial_substeps(p), 3);
    const struct {
        float elevation;
        float radius[4];
    } cases[] = {
        {0.0f, {291.67f, 292.51f, 293.35f, 294.19f}},
        {30.0f, {190.67f, 191.51f, 192.35f, 193.19f}},
        {-30.0f, {190.67f, 191.51f, 192.35f, 193.19f}},
        {90.0f, {-11.33f, -10.49f, -9.65f, -8.81f}},
    };
    for (const auto& c : cases)
        for (int k = 0; k <= 3; ++k)
            EXPECT_NEAR(fulla::substep_radius(c.elevation, k, p), c.radius[k], 0.006f)
                << "elevation " << c.elevation << ", sub-step " << k;
}

// With k running from 0 up to and including the count, as in these tests, a count of 0 still gives
// one sub-step, while a negative count gives none. NaN must therefore come out below 0.
TEST(FullGeometry, SubStepCountsOfOddResolutions) {
    EXPECT_EQ(fulla::radial_substeps(fulla::radial_cell(0.0f)), 0);
    EXPECT_EQ(fulla::radial_substeps(2.5f), 2) << "ties to even";
    EXPECT_EQ(fulla::radial_substeps(3.5f), 4) << "ties to even";
    EXPECT_LT(fulla::radial_substeps(-5.0f), 0);
    EXPECT_LT(fulla::radial_substeps(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST_F(FullPicture, PatchesLieAtTheRadiiOfTheirElevation) {
    load({{0.0f, 0.0f, 10.0f},
          {30.0f, 90.0f, 10.0f},
          {-60.0f, 200.0f, 10.0f},
          {90.0f, 0.0f, 10.0f}});
    fulla::SETFULLPICTURE(view);
    const float p = fulla::radial_cell(1.0f);
    const float elevations[] = {0.0f, 30.0f, -60.0f, 90.0f};
    for (int32_t i = 1; i <= 4; ++i) {
        const auto pixels = owned_by(i);
        ASSERT_FALSE(pixels.empty()) << "point " << i;
        const float e = elevations[i - 1];
        // At 90 degrees the radii run from -11.33 to -8.81, so fabs turns their order round and
        // the "inner" one becomes the larger. The min and max below put them back in order. The
        // margin of 0.71 is half a pixel's diagonal, as far as rounding both coordinates can move
        // a point.
        const double inner = std::fabs(fulla::substep_radius(e, 0, p));
        const double outer = std::fabs(fulla::substep_radius(e, 3, p));
        for (const auto& px : pixels) {
            const double d = distance_from_centre(px);
            EXPECT_GE(d, std::min(inner, outer) - 0.71) << "point " << i;
            EXPECT_LE(d, std::max(inner, outer) + 0.71) << "point " << i;
        }
    }
    // Azimuth 0 points right, 90 up; at 90 degrees elevation the radius is
    // negative and the patch of azimuth 0 lands left of the centre.
    for (const auto& px : owned_by(1))
        EXPECT_GT(px.first, fulla::kCentre + 280);
    // Rows count downwards, so "up" means a smaller y: a radius of about 191 puts the patch near
    // row 112, above the bound of 123.
    for (const auto& px : owned_by(2))
        EXPECT_LT(px.second, fulla::kCentre - 180);
    for (const auto& px : owned_by(4))
        EXPECT_LT(px.first, fulla::kCentre);
}

// The limits are in dB and come from the data: 10 log10(1) = 0 and 10 log10(1000) = 30. The two
// points thus sit at the two ends of the scale and must differ in colour.
TEST_F(FullPicture, PixelsTakeThePointsColourAndTheWindowShowsThePicture) {
    load({{0.0f, 0.0f, 1.0f}, {45.0f, 0.0f, 1000.0f}});
    fulla::unit.USEDEFAULTLIMITS = true;
    fulla::SETFULLPICTURE(view);
    ASSERT_EQ(store.LOWERFULLA, 0.0f);
    ASSERT_EQ(store.UPPERFULLA, 30.0f);
    for (const auto& [x, y] : owned_by(1))
        EXPECT_EQ(fulla::unit.MYBITMAP.pixel(x, y), colour_for(1.0));
    for (const auto& [x, y] : owned_by(2))
        EXPECT_EQ(fulla::unit.MYBITMAP.pixel(x, y), colour_for(1000.0));
    EXPECT_NE(colour_for(1.0), colour_for(1000.0));

    EXPECT_TRUE(store.FULLIMAGEDONE);
    EXPECT_EQ(view.refreshes, 1);
    for (int y = 0; y < fulla::kPictureSize; y += 7)
        for (int x = 0; x < fulla::kPictureSize; ++x)
            ASSERT_EQ(view.picture.pixel(x, y), fulla::unit.MYBITMAP.pixel(x, y));
    // XPOSI and YPOSI must name a pixel that the point really owns, so that a lookup from point to
    // pixel and back through the pick map agrees.
    const auto last = owned_by(2);
    EXPECT_NE(std::find(last.begin(), last.end(),
                        std::make_pair(int(store.XPOSI[2]), int(store.YPOSI[2]))),
              last.end());
}

// Point 2 has the same direction as point 1, so every pixel it could take is already owned. It
// gets none, and its XPOSI and YPOSI stay 0. Point 3 is only half a degree further on.
TEST_F(FullPicture, TheLowerPointNumberKeepsASharedPixel) {
    load({{20.0f, 100.0f, 1.0f}, {20.0f, 100.0f, 1000.0f}, {20.0f, 100.5f, 1000.0f}});
    fulla::unit.USEDEFAULTLIMITS = true;
    fulla::SETFULLPICTURE(view);
    EXPECT_TRUE(owned_by(2).empty());
    EXPECT_EQ(store.XPOSI[2], 0);
    EXPECT_EQ(store.YPOSI[2], 0);
    for (const auto& [x, y] : owned_by(1))
        EXPECT_EQ(fulla::unit.MYBITMAP.pixel(x, y), colour_for(1.0));
    // Point 3 overlaps point 1 in part and takes only what is left.
    EXPECT_FALSE(owned_by(3).empty());
}

// The point is loaded with 1 but TOTALRCS holds 1000. The colour of 1000 shows that PolarPlotData
// reads TOTALRCS and not the loaded sum.
TEST_F(FullPicture, DataTypeChoosesSumOrWhatThePolarPlotShows) {
    load({{0.0f, 0.0f, 1.0f}});
    store.TOTALRCS[1] = 1000.0f;
    store.LOWERFULLA = 0.0f;
    store.UPPERFULLA = 30.0f;
    view.type = fulla::DataType::PolarPlotData;
    fulla::SETFULLPICTURE(view);
    const auto [x, y] = owned_by(1).front();
    EXPECT_EQ(fulla::unit.MYBITMAP.pixel(x, y), colour_for(1000.0));
}

// Moving the point from elevation 0 to 45 shifts its patch inwards by 45 x 3.36667 = 151.5 pixels,
// clear of the old one. The pick map forgets the old pixels, but the bitmap keeps their colour
// because it is not wiped between pictures.
TEST_F(FullPicture, PixelsNoPointReachesKeepTheEarlierPicture) {
    load({{0.0f, 0.0f, 1000.0f}});
    store.LOWERFULLA = 0.0f;
    store.UPPERFULLA = 30.0f;
    fulla::SETFULLPICTURE(view);
    const auto first = owned_by(1);
    store.ELEVATION[1] = 45.0f;
    fulla::SETFULLPICTURE(view);
    for (const auto& [x, y] : first) {
        EXPECT_EQ(store.FULLIMAGE[x][y], 0);
        EXPECT_EQ(fulla::unit.MYBITMAP.pixel(x, y), colour_for(1000.0));
    }
    EXPECT_EQ(fulla::unit.MYBITMAP.pixel(100, 100), ui::kWhite);
}

// The lower limit is 10 log10(0.5) = -3.0103, shown as "-3.01" and read back from that text, so
// the store ends with the rounded -3.01. The frequency is only shown: HFREQ keeps 9.9932 behind
// the text "9.99".
TEST_F(FullPicture, ScaleEndsAreShownAndReadBackBeforePainting) {
    load({{0.0f, 0.0f, 0.5f}, {10.0f, 0.0f, 1000.0f}});
    fulla::unit.USEDEFAULTLIMITS = true;
    fulla::SETFULLPICTURE(view);
    EXPECT_EQ(view.lower_text, "-3.01");
    EXPECT_EQ(view.upper_text, "30.00");
    EXPECT_EQ(view.frequency_text, "9.99");
    EXPECT_FLOAT_EQ(store.LOWERFULLA, -3.01f);
    EXPECT_NEAR(store.HFREQ, 9.9932f, 1e-4f);
    EXPECT_EQ(seam.events_processed, 2);

    // Without default limits the stored values are shown as they are, although the data would give
    // -3.01 and 30.
    fulla::unit.USEDEFAULTLIMITS = false;
    store.LOWERFULLA = 5.0f;
    store.UPPERFULLA = 25.0f;
    fulla::SETFULLPICTURE(view);
    EXPECT_EQ(view.lower_text, "5.00");
    EXPECT_EQ(view.upper_text, "25.00");
}

// Zero has no logarithm, so -100 dB stands in for it. Both ends of the scale are then equal, and
// the picture must still get through that.
TEST_F(FullPicture, DefaultLimitOfAnRcsOfZeroIsMinus100Db) {
    load({{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}});
    fulla::unit.USEDEFAULTLIMITS = true;
    fulla::SETFULLPICTURE(view);
    EXPECT_EQ(view.lower_text, "-100.00");
    EXPECT_EQ(view.upper_text, "-100.00");
    EXPECT_EQ(store.LOWERFULLA, -100.0f);
}

// Each pair breaks just one condition, so either one alone must stop the picture before the pick
// map, the view or the event queue is touched. The 7 is a mark that clearing the map would wipe
// out.
TEST_F(FullPicture, NoPictureForARotationOrBeforeLoading) {
    load({{0.0f, 0.0f, 1.0f}});
    for (const auto& [runevaluation, files_read] : {std::pair{0, true}, std::pair{3, false}}) {
        store.RUNEVALUATION = runevaluation;
        store.FILES_READ = files_read;
        store.FULLIMAGE[10][10] = 7;
        fulla::SETFULLPICTURE(view);
        EXPECT_FALSE(store.FULLIMAGEDONE);
        EXPECT_EQ(store.FULLIMAGE[10][10], 7) << "the pick map is left as it is";
        EXPECT_EQ(view.refreshes, 0);
        EXPECT_TRUE(view.lower_text.empty());
        EXPECT_EQ(seam.events_processed, 0);
    }
    // This is the pixel where the loaded point, at elevation 0 and azimuth 0, would have been
    // painted.
    EXPECT_EQ(fulla::unit.MYBITMAP.pixel(303 + 292, 303), ui::kWhite);
}

// A coarse resolution puts points near +-90 degrees hundreds of pixels past
// the centre; what lands outside the pick map is skipped.
TEST_F(FullPicture, PixelsBeyondThePickMapAreSkipped) {
    // A negative radius turns the direction round: azimuth 180 lands right of the centre, 90 below
    // it and 135 below and to the right. Those are the sides where the pick map goes on after the
    // bitmap has ended.
    store.FULL_RESOLUTION = 30.0f;
    load({{90.0f, 180.0f, 1.0f}, {-89.5f, 135.0f, 1.0f}, {90.0f, 90.0f, 1.0f}}, 12);
    fulla::SETFULLPICTURE(view);
    bool beyond_bitmap = false;
    for (int32_t i = 1; i <= 3; ++i)
        for (const auto& [x, y] : owned_by(i))
            beyond_bitmap = beyond_bitmap || x >= fulla::kPictureSize || y >= fulla::kPictureSize;
    EXPECT_TRUE(beyond_bitmap) << "the pick map reaches past the bitmap to 640";
    EXPECT_FALSE(owned_by(1).empty());
    EXPECT_TRUE(store.FULLIMAGEDONE);
}

// Each case spoils one value only, and TRF gives each a fresh picture. The point must own no
// pixel, whether its position is NaN or the cell is far too large.
TEST_F(FullPicture, NonsenseGeometryPaintsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float resolution, elevation, azimuth;
    } cases[] = {{1e30f, 0.0f, 0.0f}, {1.0f, nan, 0.0f}, {1.0f, 0.0f, nan}, {nan, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        fulla::TRF();
        store.FULL_RESOLUTION = c.resolution;
        load({{c.elevation, c.azimuth, 1.0f}});
        fulla::SETFULLPICTURE(view);
        EXPECT_TRUE(owned_by(1).empty()) << "resolution " << c.resolution;
    }
}

// The argument is a point number, which leads to its elevation group; the result is last minus
// first plus one. Point 1 is in a group of points 1 to 2 and gives 2, point 3 is alone and gives
// 1. Numbers below 1 give 0.
TEST_F(FullPicture, CirclePointsOfTheGroup) {
    load({{0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f}, {5.0f, 0.0f, 1.0f}});
    store.ELEVATIONGROUPNUMBERS[3] = 2;
    store.MIN_ELEVATION[2] = 3;
    store.MAX_ELEVATION[2] = 3;
    store.MAX_ELEVATION[1] = 2;
    EXPECT_EQ(fulla::NUMBEROFCIRKELPOINTS(1), 2);
    EXPECT_EQ(fulla::NUMBEROFCIRKELPOINTS(3), 1);
    EXPECT_EQ(fulla::NUMBEROFCIRKELPOINTS(0), 0);
    EXPECT_EQ(fulla::NUMBEROFCIRKELPOINTS(-4), 0);
}

// The frame is one pixel wide: columns 0 and 605 are black and white starts at (1, 1).
TEST_F(FullPicture, TrfMakesAWhitePictureInABlackFrame) {
    const ui::Bitmap& b = fulla::unit.MYBITMAP;
    ASSERT_EQ(b.width(), 606);
    ASSERT_EQ(b.height(), 606);
    EXPECT_EQ(b.pixel(0, 0), ui::kBlack);
    EXPECT_EQ(b.pixel(605, 300), ui::kBlack);
    EXPECT_EQ(b.pixel(1, 1), ui::kWhite);
    EXPECT_EQ(b.pixel(303, 303), ui::kWhite);
}

} // namespace
} // namespace vistel::test
