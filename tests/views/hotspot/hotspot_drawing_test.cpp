#include "views/hotspot/hotspot_drawing.h"

#include <gtest/gtest.h>

#include "hotspot_section.h"
#include "shell/store.h"
#include "views/hotspot/film_unit.h"
#include "views/profile/colour_table.h"

namespace vistel {
namespace {

using test::place_point;
using test::Section;
using test::set_image_size;
using ui::Color;
using ui::rgb;

class HotspotDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        reset_store();
        start_film_unit();
    }
    static Color at(int x, int y) { return film1.MYBITMAP.pixel(x, y); }
    // The empty rectangle: black outline, white inside.
    static void expect_empty_rectangle(int w, int h) {
        ASSERT_EQ(film1.MYBITMAP.width(), w);
        ASSERT_EQ(film1.MYBITMAP.height(), h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
                ASSERT_EQ(at(x, y), edge ? ui::kBlack : ui::kWhite) << x << "," << y;
            }
    }
};

TEST_F(HotspotDrawing, ColoursOfTheIndices) {
    const HotspotPalette palette = hotspot_palette();
    EXPECT_EQ(palette[254], rgb(20, 100, 100));
    EXPECT_EQ(palette[255], rgb(0, 0, 255));
    EXPECT_EQ(palette[0], index_colour(0));
    EXPECT_EQ(palette[0], 0x000000u);
    EXPECT_EQ(palette[50], 0xA4A4A4u);
    EXPECT_EQ(palette[100], 0xA0C300u);
    EXPECT_EQ(palette[220], 0x0000ECu);
    for (int v = 0; v < 254; ++v)
        EXPECT_EQ(palette[static_cast<std::size_t>(v)], index_colour(static_cast<uint8_t>(v)));
}

TEST_F(HotspotDrawing, OneBlueRunGivesAPureBlueImage) {
    set_image_size(6, 4);
    place_point(1, 0, Section().long_run(24, 255));
    EXPECT_EQ(LOADMICROFILE(1).status, HotspotSection::Full);
    ASSERT_EQ(film1.MYBITMAP.width(), 6);
    ASSERT_EQ(film1.MYBITMAP.height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            ASSERT_EQ(at(x, y), ui::kBlue) << x << "," << y;
}

TEST_F(HotspotDrawing, CellsLandAtTheirPixelsRowOneOnTop) {
    set_image_size(3, 2);
    // Row 1: 254, 0, 100; row 2: 255, 50, 50.
    place_point(1, 0, Section().run(1, 254).run(1, 0).run(1, 100).run(1, 255).run(2, 50));
    LOADMICROFILE(1);
    EXPECT_EQ(at(0, 0), rgb(20, 100, 100));
    EXPECT_EQ(at(1, 0), index_colour(0));
    EXPECT_EQ(at(2, 0), index_colour(100));
    EXPECT_EQ(at(0, 1), rgb(0, 0, 255));
    EXPECT_EQ(at(1, 1), index_colour(50));
    EXPECT_EQ(at(2, 1), index_colour(50));
}

TEST_F(HotspotDrawing, ZoomDrawsEachCellAsASquare) {
    set_image_size(2, 2, 3);
    place_point(1, 0, Section().run(1, 255).run(1, 254).run(1, 100).run(1, 0));
    LOADMICROFILE(1);
    ASSERT_EQ(film1.MYBITMAP.width(), 6);
    ASSERT_EQ(film1.MYBITMAP.height(), 6);
    const Color cell[2][2] = {{ui::kBlue, rgb(20, 100, 100)}, {index_colour(100), index_colour(0)}};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            ASSERT_EQ(at(x, y), cell[y / 3][x / 3]) << x << "," << y;
}

TEST_F(HotspotDrawing, APointWithoutDataShowsTheEmptyRectangle) {
    set_image_size(5, 4);
    place_point(1, 0, Section().long_run(20, 255));
    LOADMICROFILE(1);
    store.ENDOFDATA[2] = 0;
    EXPECT_EQ(LOADMICROFILE(2).status, HotspotSection::NoData);
    expect_empty_rectangle(5, 4);
}

TEST_F(HotspotDrawing, CellsAShortSectionDoesNotReachShowTheBackground) {
    set_image_size(4, 3);
    const int32_t behind = place_point(1, 0, Section().run(5, 100));
    place_point(2, behind, Section().long_run(12, 255));
    LOADMICROFILE(2); // the point shown before: all blue
    EXPECT_EQ(LOADMICROFILE(1).status, HotspotSection::CutShort);
    // Row 1 and the first cell of row 2 are decoded ...
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(at(x, 0), index_colour(100));
    EXPECT_EQ(at(0, 1), index_colour(100));
    // ... the rest is the empty rectangle, nothing of the blue point.
    EXPECT_EQ(at(1, 1), ui::kWhite);
    EXPECT_EQ(at(2, 1), ui::kWhite);
    EXPECT_EQ(at(3, 1), ui::kBlack);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(at(x, 2), ui::kBlack);
}

TEST_F(HotspotDrawing, TheBitmapFollowsTheImageSize) {
    set_image_size(8, 2);
    place_point(1, 0, Section().long_run(16, 255));
    LOADMICROFILE(1);
    set_image_size(3, 5);
    place_point(1, 0, Section().long_run(15, 254));
    LOADMICROFILE(1);
    EXPECT_EQ(film1.MYBITMAP.width(), 3);
    EXPECT_EQ(film1.MYBITMAP.height(), 5);
    EXPECT_EQ(at(2, 4), rgb(20, 100, 100));
}

TEST_F(HotspotDrawing, BeforeASetIsLoadedNothingIsDrawn) {
    EXPECT_EQ(LOADMICROFILE(1).status, HotspotSection::NoData);
    EXPECT_EQ(film1.MYBITMAP.width(), 0);
    EXPECT_EQ(film1.MYBITMAP.height(), 0);
}

} // namespace
} // namespace vistel
