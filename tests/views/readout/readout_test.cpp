// The readouts' computations without a display: the nearest plotted point,
// the owner of a full analysis pixel, the hot-spot cell under the pointer.

#include <gtest/gtest.h>

#include "chart/chart_store.h"
#include "store/store.h"
#include "views/hotspot/film_unit.h"
#include "views/readout/full_readout.h"
#include "views/readout/hotspot_readout.h"
#include "views/readout/nearest_point.h"
#include "views/readout/point_readout.h"

namespace vistel {
namespace {

// The reach includes its edge: (20, 16) is exactly 6 from point 2. At (15, 10) points 3 and 4 are
// both 1 away, and the later entry wins.
TEST(NearestWithin, TakesTheNearestInReachAndTheLaterOfEquals) {
    const std::vector<PlottedPoint> points = {
        {10, 10, 1}, {20, 10, 2}, {14, 10, 3}, {16, 10, 4}, {100, 100, 5}};
    const struct {
        double x, y;
        int32_t point; // 0: none
        const char* what;
    } cases[] = {
        {10, 10, 1, "on a point"},
        {11, 11, 1, "beside it"},
        {15, 10, 4, "between two equally near: the later, drawn over the other"},
        {20, 16, 2, "six pixels away is in reach"},
        {20, 16.1, 0, "a little more is not"},
        {60, 60, 0, "far from all"},
    };
    for (const auto& c : cases) {
        // The result is an index into points, not a point number, and index 0 is a valid hit;
        // whether k holds a value must be tested before it is used.
        const auto k = nearest_within(points, c.x, c.y, kReadoutRadius);
        EXPECT_EQ(k ? points[*k].point : 0, c.point) << c.what;
    }
    EXPECT_FALSE(nearest_within({}, 0, 0, kReadoutRadius));
}

TEST(FullOwner, IsThePickMapsPointOnceAPictureExists) {
    // Points are numbered from 1 in the order given, so point 2 is the HV one at azimuth 10; the
    // third has an empty value list.
    test::put_hand_set({{0, 0, "HH", {1.0f}}, {10, 0, "HV", {2.0f}}, {20, 0, "HH", {}}});
    store.FULLIMAGE[300][200] = 2;
    store.FULLIMAGE[301][200] = 3; // a point without data
    EXPECT_EQ(full_owner_at(300, 200), 0) << "no picture yet";
    // The map entries were already in place for the check above, so this flag alone turns the
    // answer from 0 to 2.
    store.FULLIMAGEDONE = true;
    EXPECT_EQ(full_owner_at(300, 200), 2);
    EXPECT_EQ(full_owner_at(200, 300), 0) << "column first, then row";
    EXPECT_EQ(full_owner_at(301, 200), 0);
    EXPECT_EQ(full_owner_at(-1, 5), 0);
    EXPECT_EQ(full_owner_at(641, 5), 0);
    store.TOTALRCS[2] = 2.0f;
    // The names are indexed by point number, hence the empty entry at 0. The decibel figure is 10
    // log10(2) = 3.01.
    const std::string text = full_readout_text(2, {"", "a.mic", "b.mic"});
    EXPECT_EQ(text, "Display number 2\nFile: b.mic\nAzimuth 10.00\u00b0, elevation 0.00\u00b0\n"
                    "Polarization HV\nRCS 2 m\u00b2 (3.01 dBsm)");
}

TEST(HotspotCell, IsReadBeforeTheZoomAndOnlyWhereCellsWereDecoded) {
    reset_store();
    start_film_unit();
    store.MAX_COL = 4;
    store.MAX_ROW = 3;
    // Each value spells its own place, 10 * row + column, so a swapped row and column would show
    // in the text: 14 is row 1, column 4.
    for (int r = 1; r <= 3; ++r)
        for (int k = 1; k <= 4; ++k)
            store.FILMIMAGE[r][k] = 10 * r + k;
    EXPECT_FALSE(hotspot_cell_at(0, 0)) << "nothing shown yet";
    film1.shown_point = 1;
    // Cells are counted row by row, four to a row. Pointer positions start at 0, so (1, 1) is cell
    // 4 + 2 = 6, the last one decoded, and (2, 1) is cell 7.
    film1.shown_cells = 6; // cut short after row 2, column 2
    const auto cell = hotspot_cell_at(3, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(hotspot_readout_text(*cell), "Column 4, row 1: 14");
    EXPECT_TRUE(hotspot_cell_at(1, 1));
    EXPECT_FALSE(hotspot_cell_at(2, 1)) << "the seventh cell was not decoded";
    EXPECT_FALSE(hotspot_cell_at(4, 0)) << "beyond the columns";
    store.FILMZOOM = 2;
    film1.shown_cells = 12;
    // The zoom is divided out first: (7, 5) at zoom 2 becomes (3, 2), which is column 4, row 3,
    // the twelfth and last cell.
    EXPECT_EQ(hotspot_readout_text(*hotspot_cell_at(7, 5)), "Column 4, row 3: 34");
}

// 10 log10(100) = 20.00; zero has no logarithm, so the bracketed part is left out.
TEST(RcsText, GivesDbsmOnlyForPositiveValues) {
    EXPECT_EQ(rcs_text(100.0), "100 m\u00b2 (20.00 dBsm)");
    EXPECT_EQ(rcs_text(0.0), "0 m\u00b2");
}

} // namespace
} // namespace vistel
