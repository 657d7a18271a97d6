#include "views/hotspot/hotspot_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "raster/colour_table.h"
#include "store/store.h"
#include "testing/hotspot_section_bytes.h"
#include "views/hotspot/film_unit.h"
#include "views/hotspot/hotspot_screen.h"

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

// LOADMICROFILE draws the cells while it decodes them and leaves the empty
// rectangle out when the cells cover it; the plain form draws the rectangle,
// decodes, then draws the decoded cells. Seeded sections of every kind (short
// and long counts, counts of 0 or less, runs across rows, images cut short)
// on top of the point shown before must give the same pixels, and the cells
// a decoder written cell by cell gives.
class HotspotDrawingSweep : public HotspotDrawing {
protected:
    std::mt19937 rng{918273};
    int32_t below(int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); }

    Section random_section(int32_t cells) {
        Section s(below(1000));
        int32_t left = cells + below(3) * below(20) - 20; // at times short of the image
        while (left > 0) {
            const auto v = static_cast<uint8_t>(below(4) == 0 ? 254 + below(2) : below(256));
            const int32_t kind = below(10);
            if (kind == 0) {
                const int32_t count = below(4) == 0 ? -below(3) : below(3 * cells + 1);
                s.long_run(count, v);
                left -= std::max(count, 1);
            } else {
                const auto count = static_cast<uint8_t>(1 + below(kind < 5 ? 12 : 255));
                s.run(count, v);
                left -= count;
            }
        }
        if (below(6) == 0)
            s.byte(static_cast<uint8_t>(below(3))); // a count without its colour
        return s;
    }

    // Every cell of FILMIMAGE's first rows, whole rows.
    static std::vector<int32_t> cells_of_rows(int32_t rows) {
        std::vector<int32_t> cells;
        for (int32_t r = 1; r <= rows; ++r)
            for (int32_t k = 1; k <= NO_OF_PIXELS; ++k)
                cells.push_back(store.FILMIMAGE[r][k]);
        return cells;
    }

    // The cells a section gives over the cells the point before left
    // (whole rows, as cells_of_rows), decoded cell by cell as the format is
    // written down.
    static std::vector<int32_t> reference_cells(const Section& section, int32_t cols, int32_t rows,
                                                std::vector<int32_t> cells) {
        const std::vector<uint8_t>& b = section.bytes();
        std::size_t pos = 4; // behind the header
        const auto integer = [&](int32_t& out) {
            if (pos + 4 > b.size())
                return false;
            uint32_t u = 0;
            for (std::size_t i = 0; i < 4; ++i)
                u |= static_cast<uint32_t>(b[pos + i]) << (8 * i);
            pos += 4;
            out = static_cast<int32_t>(u);
            return true;
        };
        int32_t r = 1, k = 1;
        while (r <= rows && pos < b.size()) {
            int32_t length = b[pos++];
            if (length == 0 && !integer(length))
                break;
            if (pos >= b.size())
                break;
            const int32_t v = b[pos++];
            for (int32_t n = 0; n < std::max(length, 1) && r <= rows; ++n) {
                cells[static_cast<std::size_t>((r - 1) * NO_OF_PIXELS + (k - 1))] = v;
                if (++k > cols) {
                    k = 1;
                    ++r;
                }
            }
        }
        return cells;
    }

    // The plain form of LOADMICROFILE.
    static ui::Bitmap plain_picture(int32_t SFIL, const ui::Bitmap& shown_before,
                                    HotspotDecode& decoded) {
        ui::Bitmap b = shown_before;
        b.set_height(hotspot_height());
        b.set_width(hotspot_width());
        b.canvas().rectangle(0, 0, hotspot_width(), hotspot_height());
        decoded = decode_hotspot_section(SFIL);
        draw_hotspot_cells(b, decoded.cells);
        return b;
    }
};

TEST_F(HotspotDrawingSweep, DrawingWhileDecodingGivesThePlainPicture) {
    int32_t full = 0, short_of_it = 0;
    for (int round = 0; round < 400; ++round) {
        const int32_t cols = 1 + below(round % 4 == 0 ? 1030 : 40);
        const int32_t rows = 1 + below(round % 4 == 0 ? 12 : 30);
        set_image_size(std::min(cols, NO_OF_PIXELS), rows);
        const Section section = random_section(store.MAX_COL * rows);
        const int32_t behind = place_point(1, 0, section);
        place_point(2, behind, random_section(store.MAX_COL * rows));
        // The point shown before, drawn the same way, and the cells it left.
        LOADMICROFILE(2);
        const ui::Bitmap before = film1.MYBITMAP;
        const std::vector<int32_t> cells_before = cells_of_rows(rows + 1);

        HotspotDecode plain_decoded;
        const ui::Bitmap plain = plain_picture(1, before, plain_decoded);
        const std::vector<int32_t> cells_after_plain = cells_of_rows(rows + 1);
        LOADMICROFILE(2);
        const HotspotDecode decoded = LOADMICROFILE(1);

        ASSERT_EQ(decoded.status, plain_decoded.status) << "round " << round;
        ASSERT_EQ(decoded.cells, plain_decoded.cells) << "round " << round;
        (decoded.status == HotspotSection::Full ? full : short_of_it)++;
        ASSERT_EQ(film1.MYBITMAP.width(), plain.width());
        ASSERT_EQ(film1.MYBITMAP.height(), plain.height());
        for (int32_t y = 0; y < plain.height(); ++y)
            for (int32_t x = 0; x < plain.width(); ++x)
                ASSERT_EQ(film1.MYBITMAP.pixel(x, y), plain.pixel(x, y))
                    << "round " << round << " at " << x << "," << y;
        ASSERT_EQ(cells_of_rows(rows + 1), cells_after_plain) << "round " << round;
        ASSERT_EQ(cells_after_plain, reference_cells(section, store.MAX_COL, rows, cells_before))
            << "round " << round;
    }
    // Both kinds of section were met often.
    EXPECT_GT(full, 100);
    EXPECT_GT(short_of_it, 30);
}

// Copying each band into the window's picture as soon as it is decoded
// leaves the bitmap, the cells and the picture as decoding and then copying
// the whole image do, and marks at least what that copy marks: the same
// rectangles in the same order when the decoded bands are the picture.
// Images large enough to be decoded by bands, full and cut short, zoomed,
// and pictures smaller than the image or holding something else.
TEST_F(HotspotDrawingSweep, CopyingEachBandAsItIsDecodedGivesTheSeparateCopy) {
    int32_t in_bands = 0, drawn_again = 0;
    for (int round = 0; round < 60; ++round) {
        const bool large = round % 3 != 0;
        const int32_t cols = large ? 300 + below(725) : 1 + below(40);
        const int32_t rows = large ? 220 + below(100) : 1 + below(30);
        set_image_size(cols, rows, below(8) == 0 ? 2 : 1);
        const int32_t behind = place_point(1, 0, random_section(cols * rows));
        place_point(2, behind, random_section(cols * rows));
        // The point shown before, in the bitmap, the cells and the picture.
        LOADMICROFILE(2);
        const ui::Bitmap bitmap_before = film1.MYBITMAP;
        const std::vector<int32_t> cells_before = cells_of_rows(rows + 1);
        ui::Bitmap picture_before(below(4) == 0 ? 20 : 1280, below(4) == 0 ? 10 : rows + 40);
        copy_hotspot_picture(picture_before);
        for (int k = 0; k < 50; ++k)
            picture_before.set_pixel(below(picture_before.width()), below(picture_before.height()),
                                     ui::kRed);

        ui::Bitmap separate = picture_before;
        const HotspotDecode decoded = LOADMICROFILE(1);
        const ui::Area separate_area = copy_hotspot_picture(separate);
        const ui::Bitmap bitmap_after = film1.MYBITMAP;
        const std::vector<int32_t> cells_after = cells_of_rows(rows + 1);

        film1.MYBITMAP = bitmap_before;
        for (int32_t r = 1; r <= rows + 1; ++r)
            for (int32_t k = 1; k <= NO_OF_PIXELS; ++k)
                store.FILMIMAGE[r][k] =
                    cells_before[static_cast<std::size_t>((r - 1) * NO_OF_PIXELS + k - 1)];
        ui::Bitmap banded = picture_before;
        const ui::Area banded_area = load_and_copy_hotspot(1, banded);

        const bool bands = decoded.status == HotspotSection::Full && store.FILMZOOM == 1;
        (bands ? in_bands : drawn_again)++;
        ASSERT_EQ(cells_of_rows(rows + 1), cells_after) << "round " << round;
        ASSERT_EQ(film1.MYBITMAP.width(), bitmap_after.width());
        ASSERT_EQ(film1.MYBITMAP.height(), bitmap_after.height());
        ASSERT_EQ(banded.width(), separate.width());
        ASSERT_EQ(banded.height(), separate.height());
        for (int32_t y = 0; y < separate.height(); ++y)
            for (int32_t x = 0; x < separate.width(); ++x) {
                ASSERT_EQ(banded.pixel(x, y), separate.pixel(x, y))
                    << "round " << round << " at " << x << "," << y;
                if (film1.MYBITMAP.contains(x, y)) {
                    ASSERT_EQ(film1.MYBITMAP.pixel(x, y), bitmap_after.pixel(x, y));
                }
            }
        if (bands) {
            ASSERT_EQ(banded_area.rects, separate_area.rects) << "round " << round;
            continue;
        }
        for (const ui::Rect& r : separate_area.rects)
            for (int32_t y = r.top; y < r.bottom; ++y)
                for (int32_t x = r.left; x < r.right; ++x)
                    ASSERT_TRUE(std::any_of(banded_area.rects.begin(), banded_area.rects.end(),
                                            [&](const ui::Rect& b) {
                                                return x >= b.left && x < b.right && y >= b.top &&
                                                       y < b.bottom;
                                            }))
                        << "round " << round << " at " << x << "," << y;
    }
    EXPECT_GT(in_bands, 15);
    EXPECT_GT(drawn_again, 10);
}

} // namespace
} // namespace vistel
