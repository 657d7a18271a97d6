/*
 * Checks drawing into small in-memory bitmaps: rectangles, fills, single pixels, copies between
 * canvases, resizing and the change notice. Most drawing tests start from a bitmap filled with a
 * mark colour, so pixels a call should leave alone can be told from those it painted, and compare
 * the result as text or pixel by pixel. Rectangles are given as left, top, right, bottom, with the
 * right column and bottom row excluded.
 */
#include "toolkit/bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace vistel::ui {
namespace {

// Differs from the pen and brush colours and from 0, the value read outside a bitmap, so an
// untouched pixel cannot be mistaken for any of these.
constexpr Color kMark = rgb(1, 2, 3);

// Rows of the bitmap as text: '#' pen (black), 'o' brush (white), '.' the
// mark the bitmap was filled with, '?' anything else.
std::string picture(const Bitmap& b) {
    std::string s;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const Color c = b.pixel(x, y);
            s += c == kBlack ? '#' : c == kWhite ? 'o' : c == kMark ? '.' : '?';
        }
        s += '\n';
    }
    return s;
}

Bitmap marked(int w, int h) {
    Bitmap b(w, h);
    b.fill(kMark);
    return b;
}

TEST(Canvas, RectangleOutlinesWithPenAndFillsWithBrushRightBottomExclusive) {
    Bitmap b = marked(6, 5);
    // Columns 1 to 4 and rows 1 to 3 are painted; column 5 and row 4 keep the mark because the far
    // edges are excluded.
    b.canvas().rectangle(1, 1, 5, 4);
    EXPECT_EQ(picture(b), "......\n"
                          ".####.\n"
                          ".#oo#.\n"
                          ".####.\n"
                          "......\n");

    Bitmap reversed = marked(6, 5);
    // Swapped corners are put in order first, so the excluded edges are still column 5 and row 4.
    reversed.canvas().rectangle(5, 4, 1, 1);
    EXPECT_EQ(picture(reversed), picture(b));
}

TEST(Canvas, ClearBrushOutlinesOnlyAndEmptyRectangleDrawsNothing) {
    Bitmap b = marked(4, 4);
    b.canvas().set_brush_style(BrushStyle::Clear);
    b.canvas().rectangle(0, 0, 4, 4);
    EXPECT_EQ(picture(b), "####\n#..#\n#..#\n####\n");
    // The clear brush also turns fill_rect into a call that paints nothing.
    b.canvas().fill_rect({0, 0, 4, 4});
    EXPECT_EQ(b.pixel(1, 1), kMark);

    Bitmap e = marked(3, 3);
    // Left equals right, so the width is 0 and not even the outline appears.
    e.canvas().rectangle(1, 1, 1, 3);
    EXPECT_EQ(picture(e), "...\n...\n...\n");
}

TEST(Canvas, DrawingOffTheBitmapIsClipped) {
    Bitmap b = marked(3, 3);
    // The rectangle spans -5 to 1 both ways. Its right and bottom edges land in column 1 and row
    // 1, and pixel (0, 0) is interior, hence the brush colour there.
    b.canvas().rectangle(-5, -5, 2, 2);
    b.canvas().set_pixel(-1, 0, kBlue);
    b.canvas().set_pixel(3, 0, kBlue);
    b.canvas().set_pixel(0, 3, kBlue);
    EXPECT_EQ(picture(b), "o#.\n##.\n...\n");
    EXPECT_EQ(b.pixel(7, 7), 0u);

    Bitmap empty;
    empty.canvas().rectangle(0, 0, 10, 10);
    empty.set_pixel(0, 0, kRed);
    EXPECT_EQ(empty.pixel(0, 0), 0u);
}

TEST(Bitmap, ResizeKeepsTheSharedTopLeftPartAndClearsNewPixels) {
    Bitmap b(2, 2);
    b.set_pixel(0, 0, kRed);
    b.set_pixel(1, 1, kBlue);
    b.set_width(3);
    // This drops row 1 with its blue pixel. When the height goes back to 2 below, the row comes
    // back as 0: cut pixels are not remembered.
    b.set_height(1);
    EXPECT_EQ(b.width(), 3);
    EXPECT_EQ(b.height(), 1);
    EXPECT_EQ(b.pixel(0, 0), kRed);
    EXPECT_EQ(b.pixel(2, 0), 0u);
    b.set_height(2);
    EXPECT_EQ(b.pixel(1, 1), 0u);
    // A negative width is taken as 0.
    b.set_size(-4, 2);
    EXPECT_EQ(b.width(), 0);
}

TEST(Bitmap, TopByteIsDroppedAndChangeIsReported) {
    Bitmap b(1, 1);
    int calls = 0;
    b.set_on_change([&] { ++calls; });
    b.set_pixel(0, 0, 0xFF123456);
    EXPECT_EQ(b.pixel(0, 0), 0x00123456u);
    EXPECT_EQ(calls, 0); // single pixels do not notify
    b.canvas().fill_rect({0, 0, 1, 1});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(b.is_changed());
}

// A 2 x 2 source of four colours.
Bitmap quad() {
    Bitmap s(2, 2);
    s.set_pixel(0, 0, kRed);
    s.set_pixel(1, 0, kGreen);
    s.set_pixel(0, 1, kBlue);
    s.set_pixel(1, 1, kYellow);
    return s;
}

TEST(Canvas, CopyRectSrccopySameSizeAndScaled) {
    const Bitmap s = quad();

    Bitmap same = marked(3, 3);
    same.canvas().copy_rect({1, 1, 3, 3}, s.canvas(), {0, 0, 2, 2});
    EXPECT_EQ(same.pixel(0, 0), kMark);
    EXPECT_EQ(same.pixel(1, 1), kRed);
    EXPECT_EQ(same.pixel(2, 2), kYellow);

    Bitmap up(4, 4);
    up.canvas().copy_rect({0, 0, 4, 4}, s.canvas(), {0, 0, 2, 2});
    const Color expect_up[4][4] = {{kRed, kRed, kGreen, kGreen},
                                   {kRed, kRed, kGreen, kGreen},
                                   {kBlue, kBlue, kYellow, kYellow},
                                   {kBlue, kBlue, kYellow, kYellow}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(up.pixel(x, y), expect_up[y][x]) << x << "," << y;

    // Shrinking picks one source pixel and does not blend: the four-coloured picture becomes plain
    // red, its top left colour.
    Bitmap down(1, 1);
    down.canvas().copy_rect({0, 0, 1, 1}, up.canvas(), {0, 0, 4, 4});
    EXPECT_EQ(down.pixel(0, 0), kRed);
    down.canvas().copy_rect({0, 0, 1, 1}, up.canvas(), {2, 2, 4, 4});
    EXPECT_EQ(down.pixel(0, 0), kYellow);
}

TEST(Canvas, CopyRectClipsBothSidesAndOverlapsWithinOneBitmap) {
    const Bitmap s = quad();
    Bitmap d = marked(2, 2);
    // Destination partly off the bitmap, source partly off its bitmap.
    d.canvas().copy_rect({-1, -1, 1, 1}, s.canvas(), {0, 0, 2, 2});
    // The destination starts at -1, so its pixel (0, 0) is the second one across and down and
    // takes source pixel (1, 1), yellow. Clipping must shift the source along with the
    // destination.
    EXPECT_EQ(d.pixel(0, 0), kYellow);
    d.canvas().copy_rect({1, 0, 2, 2}, s.canvas(), {1, 1, 2, 3});
    EXPECT_EQ(d.pixel(1, 0), kYellow);
    EXPECT_EQ(d.pixel(1, 1), kMark); // source row 2 does not exist

    // A source that starts left of and above its bitmap.
    Bitmap e = marked(2, 2);
    // Only source pixel (0, 0) exists within this rectangle, and it belongs at (1, 1). The other
    // three destination pixels have no source and keep the mark.
    e.canvas().copy_rect({0, 0, 2, 2}, s.canvas(), {-1, -1, 1, 1});
    EXPECT_EQ(e.pixel(0, 0), kMark);
    EXPECT_EQ(e.pixel(1, 0), kMark);
    EXPECT_EQ(e.pixel(0, 1), kMark);
    EXPECT_EQ(e.pixel(1, 1), kRed);

    Bitmap row(3, 1);
    row.set_pixel(0, 0, kRed);
    row.set_pixel(1, 0, kGreen);
    // Source and destination share pixel 1. Copying in place from left to right would overwrite
    // the green with red before reading it and leave red twice.
    row.canvas().copy_rect({1, 0, 3, 1}, row.canvas(), {0, 0, 2, 1});
    EXPECT_EQ(row.pixel(1, 0), kRed);
    EXPECT_EQ(row.pixel(2, 0), kGreen);
}

TEST(Canvas, CopyRectBlacknessPaintsDestinationBlackWhateverTheSource) {
    const Bitmap s = quad();
    Bitmap d = marked(3, 3);
    d.canvas().set_copy_mode(CopyMode::BLACKNESS);
    // The source rectangle is empty on purpose: this mode paints the destination without needing
    // any source pixels.
    d.canvas().copy_rect({0, 0, 2, 2}, s.canvas(), {0, 0, 0, 0});
    EXPECT_EQ(picture(d), "##.\n##.\n...\n");
    EXPECT_EQ(static_cast<std::uint32_t>(CopyMode::BLACKNESS), 0x42u);
    EXPECT_EQ(static_cast<std::uint32_t>(CopyMode::SRCCOPY), 0xCC0020u);
}

} // namespace
} // namespace vistel::ui
