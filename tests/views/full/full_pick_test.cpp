// The marker of the current point and picking a point by a click.

#include <gtest/gtest.h>

#include "full_fixture.h"
#include "views/full/full_marker.h"
#include "views/full/full_pick.h"
#include "views/full/full_picture.h"

namespace vistel::test {
namespace {

using FullPick = FullSet;

TEST_F(FullPick, MarkerFollowsTheLastPixelOfThePointOnceAPictureExists) {
    // Points 1 and 2 have the same elevation and azimuth, which leaves point 2 without a pixel of
    // its own.
    load({{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, {40.0f, 300.0f, 1.0f}});
    fulla::SETIMAGE2POS(3, view);
    EXPECT_TRUE(view.marker_moves.empty()) << "no picture yet";

    fulla::SETFULLPICTURE(view);
    fulla::SETIMAGE2POS(3, view);
    ASSERT_EQ(view.marker_moves.size(), 1u);
    EXPECT_EQ(view.marker_moves.back(), std::make_pair(int(store.XPOSI[3]), int(store.YPOSI[3])));
    // The marker position and the pick map must agree: a click where the marker stands finds the
    // same point again.
    EXPECT_EQ(store.FULLIMAGE[store.XPOSI[3]][store.YPOSI[3]], 3);

    // Point 2 owns no pixel: its position is still the one it started with.
    fulla::SETIMAGE2POS(2, view);
    EXPECT_EQ(view.marker_moves.back(), std::make_pair(0, 0));

    // Without a view the call does nothing, so the count stays at the two moves made so far.
    fulla::SETIMAGE2POS(3, nullptr);
    EXPECT_EQ(view.marker_moves.size(), 2u);
}

TEST_F(FullPick, ClickSelectsTheOwnerOfThePixelAndNothingElse) {
    load({{0.0f, 0.0f, 1.0f}, {30.0f, 90.0f, 1.0f}});
    fulla::SETFULLPICTURE(view);
    // Starting at point 1 makes the selection of point 2 visible as a change.
    store.SHOW_FIL = 1;
    const int x = store.XPOSI[2];
    const int y = store.YPOSI[2];
    fulla::IMAGE1CLICK(x, y);
    EXPECT_EQ(store.SHOW_FIL, 2);
    EXPECT_EQ(store.XPOS, x);
    EXPECT_EQ(store.YPOS, y);

    // A miss still records where the click fell, but the selected point stays. Positions outside
    // the pick map, negative ones included, must not be used to index it.
    const struct {
        int x, y;
        const char* shows;
    } misses[] = {
        {303, 303, "a free pixel"},         {-1, 10, "left of the picture"}, {10, -3, "above it"},
        {641, 10, "right of the pick map"}, {10, 643, "below it"},
    };
    for (const auto& m : misses) {
        fulla::IMAGE1CLICK(m.x, m.y);
        EXPECT_EQ(store.SHOW_FIL, 2) << m.shows;
        EXPECT_EQ(store.XPOS, m.x) << m.shows;
        EXPECT_EQ(store.YPOS, m.y) << m.shows;
    }
}

TEST(FullMarker, ArrowPointsToItsTopLeftCorner) {
    // The bitmap starts without a size; draw_marker gives it its 8 x 16 pixels.
    ui::Bitmap b;
    fulla::draw_marker(b);
    ASSERT_EQ(b.width(), 8);
    ASSERT_EQ(b.height(), 16);
    EXPECT_EQ(b.pixel(0, 0), ui::kBlack);
    EXPECT_EQ(b.pixel(1, 0), ui::kWhite);
    EXPECT_EQ(b.pixel(7, 7), ui::kBlack);
    EXPECT_EQ(b.pixel(7, 0), ui::kWhite);
    EXPECT_EQ(b.pixel(7, 15), ui::kBlack);
}

} // namespace
} // namespace vistel::test
