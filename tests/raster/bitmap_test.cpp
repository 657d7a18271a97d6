/*
 * Checks a bitmap and the canvas that draws on it: outlines and fills, clipping, resizing, write
 * marks, change reports and several kinds of copy. Small cases compare single pixels or a text
 * picture with known results. The harder cases run seeded random input against a simpler
 * reference: a plain pixel table, a rule worked out per pixel, or another copy method. The
 * references build on each other: copy_rect gives the expected pixels for copy_rect_changes, whose
 * pixels and rectangles are then expected of copy_band_changes run over all bands. When several of
 * these tests fail together, start with copy_rect.
 */
#include "raster/bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/parallel_parts.h"

namespace vistel::ui {
namespace {

// Must differ from every colour a test draws with, or an untouched pixel could pass for a drawn
// one.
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

// Starts from a fill rather than a new bitmap, whose pixels read 0, so that painting black still
// shows against the background.
Bitmap marked(int w, int h) {
    Bitmap b(w, h);
    b.fill(kMark);
    return b;
}

TEST(Canvas, RectangleOutlinesWithPenAndFillsWithBrushRightBottomExclusive) {
    Bitmap b = marked(6, 5);
    // The corners (1,1) and (5,4) cover columns 1 to 4 and rows 1 to 3; column 5 and row 4 stay
    // marked. No pen or brush is set here, so the defaults of black and white are checked too.
    b.canvas().rectangle(1, 1, 5, 4);
    EXPECT_EQ(picture(b), "......\n"
                          ".####.\n"
                          ".#oo#.\n"
                          ".####.\n"
                          "......\n");

    // Corners given bottom right first must draw the same pixels, so rectangle has to order them
    // before it draws.
    Bitmap reversed = marked(6, 5);
    reversed.canvas().rectangle(5, 4, 1, 1);
    EXPECT_EQ(picture(reversed), picture(b));
}

TEST(Canvas, ClearBrushOutlinesOnlyAndEmptyRectangleDrawsNothing) {
    Bitmap b = marked(4, 4);
    b.canvas().set_brush_style(BrushStyle::Clear);
    b.canvas().rectangle(0, 0, 4, 4);
    EXPECT_EQ(picture(b), "####\n#..#\n#..#\n####\n");
    // The clear brush must hold for fill_rect as well: the inner pixel (1,1) keeps the mark.
    b.canvas().fill_rect({0, 0, 4, 4});
    EXPECT_EQ(b.pixel(1, 1), kMark);

    // Left equals right here, so the width is 0 although the height is 2. Not even a one pixel
    // outline may appear.
    Bitmap e = marked(3, 3);
    e.canvas().rectangle(1, 1, 1, 3);
    EXPECT_EQ(picture(e), "...\n...\n...\n");
}

TEST(Canvas, DrawingOffTheBitmapIsClipped) {
    Bitmap b = marked(3, 3);
    // Only the lower right corner of this rectangle is on the bitmap. Column 1 and row 1 are its
    // true right and bottom edges and get the pen, while (0,0) is inside and gets the brush.
    // Clipping the corners before drawing would wrongly outline the visible part instead.
    b.canvas().rectangle(-5, -5, 2, 2);
    b.canvas().set_pixel(-1, 0, kBlue);
    b.canvas().set_pixel(3, 0, kBlue);
    b.canvas().set_pixel(0, 3, kBlue);
    EXPECT_EQ(picture(b), "o#.\n##.\n...\n");
    // Reading outside the bitmap gives 0, which sets it apart from kMark.
    EXPECT_EQ(b.pixel(7, 7), 0u);

    // A default bitmap has no pixels, so drawing, writing and reading must each cope with a size
    // of 0.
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
    b.set_height(1);
    EXPECT_EQ(b.width(), 3);
    EXPECT_EQ(b.height(), 1);
    EXPECT_EQ(b.pixel(0, 0), kRed);
    EXPECT_EQ(b.pixel(2, 0), 0u);
    // Row 1 was dropped when the height became 1. Growing back must give 0 at (1,1), not the blue
    // that was stored there before.
    b.set_height(2);
    EXPECT_EQ(b.pixel(1, 1), 0u);
    // A negative width is taken as 0 instead of failing.
    b.set_size(-4, 2);
    EXPECT_EQ(b.width(), 0);
}

// A write mark lasts while nothing can have written the pixels; every
// access that can write them ends it, whether it wrote or not.
TEST(Bitmap, AWriteMarkLastsUntilThePixelsMayBeWritten) {
    const struct {
        const char* what;
        std::function<void(Bitmap&)> access;
        // True if the access must end a mark taken before it, judged by what the access could
        // write and not by what it did: set_pixel at (-1,0) changes nothing and still counts.
        bool writes;
    } cases[] = {
        {"const row and pixel",
         [](Bitmap& b) { (void)std::as_const(b).row(1)[0], (void)b.pixel(0, 0); }, false},
        {"the same size", [](Bitmap& b) { b.set_size(4, 3); }, false},
        {"a change mark and a pen", [](Bitmap& b) { b.changed(), b.canvas().set_pen_color(kRed); },
         false},
        {"row", [](Bitmap& b) { (void)b.row(2); }, true},
        {"set_pixel outside", [](Bitmap& b) { b.set_pixel(-1, 0, kRed); }, true},
        {"fill", [](Bitmap& b) { b.fill(kMark); }, true},
        {"a new size", [](Bitmap& b) { b.set_width(5); }, true},
        {"a rectangle", [](Bitmap& b) { b.canvas().rectangle(0, 0, 2, 2); }, true},
        {"a copy into it",
         [](Bitmap& b) {
             b.canvas().copy_rect({0, 0, 2, 2}, marked(2, 2).canvas(), {0, 0, 2, 2});
         },
         true},
        {"a copy from it",
         [](Bitmap& b) {
             // The tested bitmap is only the source here, so its mark must survive; the case
             // before it has the bitmap as destination.
             Bitmap c(4, 3);
             c.canvas().copy_rect({0, 0, 4, 3}, b.canvas(), {0, 0, 4, 3});
         },
         false},
        {"assigned", [](Bitmap& b) { b = marked(4, 3); }, true},
        {"moved from", [](Bitmap& b) { Bitmap c(std::move(b)); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap b = marked(4, 3);
        // Taken before the access. Asking again without a write in between must return the same
        // value, or a holder of the mark would take unchanged pixels for changed ones.
        const std::uint64_t mark = b.write_mark();
        EXPECT_NE(mark, 0u);
        EXPECT_EQ(b.write_mark(), mark);
        EXPECT_TRUE(b.unwritten_since(mark));
        c.access(b);
        // Must be checked before write_mark is called again below, since that call gives the
        // bitmap a new mark after a write.
        EXPECT_EQ(b.unwritten_since(mark), !c.writes);
        if (c.writes) {
            EXPECT_NE(b.write_mark(), mark); // a new mark, never the old one
        }
    }
    // Marks are never shared: a bitmap not yet marked, or another one,
    // is not unwritten since this one's mark, and 0 is no mark.
    Bitmap one(2, 2), other(2, 2);
    const std::uint64_t mark = one.write_mark();
    EXPECT_FALSE(other.unwritten_since(mark));
    EXPECT_NE(other.write_mark(), mark);
    Bitmap fresh(2, 2);
    EXPECT_FALSE(fresh.unwritten_since(0));
}

// Rows never written since the pixels were allocated read 0 and are known
// as such; resizes and copies leave them alone where they can and give
// the same pixels as ever. Checked against plain pixel tables over seeded
// sequences of writes, resizes and copies between two bitmaps.
TEST(Bitmap, RowsNeverWrittenReadZeroThroughResizesAndCopies) {
    // The reference: a row by row table of w * h colours with no notion of unwritten rows, so it
    // cannot share a mistake about them with the bitmap.
    struct Model {
        int w = 0, h = 0;
        std::vector<Color> px;
        // Builds a zeroed table and copies the overlap of both sizes into it. From 3 x 2 to 2 x 4,
        // columns 0 and 1 of rows 0 and 1 survive and rows 2 and 3 are 0.
        void resize(int nw, int nh) {
            std::vector<Color> n(static_cast<std::size_t>(nw * nh), 0);
            for (int y = 0; y < std::min(h, nh); ++y)
                for (int x = 0; x < std::min(w, nw); ++x)
                    n[static_cast<std::size_t>(y * nw + x)] =
                        px[static_cast<std::size_t>(y * w + x)];
            // The size changes only after the loops, which still need the old w to find pixels in
            // the old table.
            w = nw, h = nh, px = std::move(n);
        }
    };
    // A fixed seed makes each run take the same steps, so the round number in a failure message is
    // enough to reach it again.
    std::mt19937 rng(746);
    // Gives 0 to n - 1. The caller must pass a positive n, since a remainder by 0 is undefined.
    const auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    Bitmap bitmaps[2];
    Model models[2];
    for (int round = 0; round < 2000; ++round) {
        const int t = below(2);
        Bitmap& b = bitmaps[t];
        Model& m = models[t];
        // About a third of the writes use 0, so written rows may also hold only zeros. That is
        // allowed: the check below demands zeros from unwritten_from on, and demands nothing of
        // the rows above it.
        const Color c = below(3) == 0 ? 0 : rgb(1 + below(200), 0, 9);
        switch (below(7)) {
        case 0: {
            // Widths of 0 to 5 and heights of 0 to 8, so empty bitmaps come up often.
            const int w = below(6), h = below(9);
            b.set_size(w, h);
            m.resize(w, h);
            break;
        }
        case 1:
            // An empty bitmap has no row to write, and below(0) would divide by zero.
            if (m.h > 0 && m.w > 0) {
                const int y = below(m.h), x = below(m.w);
                b.row(y)[x] = c;
                m.px[static_cast<std::size_t>(y * m.w + x)] = c;
            }
            break;
        case 2:
            b.fill(c);
            std::fill(m.px.begin(), m.px.end(), c);
            break;
        // Plain assignment from the other bitmap, which may have another size and other unwritten
        // rows.
        case 3:
            b = bitmaps[1 - t];
            m = models[1 - t];
            break;
        // Makes a copy first and assigns from that temporary, so copy construction is covered as
        // well.
        case 4:
            b = Bitmap(bitmaps[1 - t]);
            m = models[1 - t];
            break;
        case 5: {
            const int w = below(6), h = below(9);
            b = Bitmap(w, h);
            // The table is emptied before it is resized; otherwise resize would carry old pixels
            // over into what should be a fresh bitmap.
            m = Model{};
            m.resize(w, h);
            break;
        }
        // Reads only, partly outside the bitmap. The model is left alone, so a read that disturbs
        // pixels shows up in the checks.
        default:
            (void)std::as_const(b).row(0), (void)b.pixel(below(6), below(9));
            break;
        }
        // Both bitmaps are checked after each step, so a write to one that shows through in the
        // other after a copy is caught.
        for (int k = 0; k < 2; ++k) {
            const Bitmap& bk = bitmaps[k];
            ASSERT_EQ(bk.width(), models[k].w) << "round " << round;
            ASSERT_EQ(bk.height(), models[k].h) << "round " << round;
            ASSERT_GE(bk.unwritten_from(), 0) << "round " << round;
            ASSERT_LE(bk.unwritten_from(), bk.height()) << "round " << round;
            for (int y = 0; y < bk.height(); ++y)
                for (int x = 0; x < bk.width(); ++x) {
                    const Color want = models[k].px[static_cast<std::size_t>(y * bk.width() + x)];
                    ASSERT_EQ(bk.pixel(x, y), want) << "round " << round << " at " << x << "," << y;
                    // Rows from unwritten_from down to the last must be 0 in the reference. A
                    // value that is too small would let users of it skip rows that hold real
                    // pixels.
                    if (y >= bk.unwritten_from()) {
                        ASSERT_EQ(want, 0u) << "round " << round << " at " << x << "," << y;
                    }
                }
        }
    }
    // What the first showing of a tall raster relies on: a fresh bitmap is
    // unwritten, growing keeps the new rows unwritten, and a copy between
    // two such bitmaps of one size writes none of them.
    Bitmap raster(8, 4);
    EXPECT_EQ(raster.unwritten_from(), 0);
    // Writable access to row 1 makes all 4 rows count as written, not just the first 2.
    raster.row(1)[0] = kRed;
    EXPECT_EQ(raster.unwritten_from(), 4);
    // Rows 4 to 99 are new, so the boundary stays at 4 instead of moving to the new height.
    raster.set_height(100);
    EXPECT_EQ(raster.unwritten_from(), 4);
    Bitmap picture(8, 2);
    picture.fill(kBlue);
    picture.set_height(100);
    // The target had blue in rows 0 and 1. The copy must replace them, so (0,0) reads 0 as in the
    // source, and must leave rows 4 to 99 unwritten.
    picture = raster;
    EXPECT_EQ(picture.unwritten_from(), 4);
    EXPECT_EQ(picture.pixel(0, 1), kRed);
    EXPECT_EQ(picture.pixel(0, 0), 0u);
}

TEST(Bitmap, TopByteIsDroppedAndChangeIsReported) {
    Bitmap b(1, 1);
    int calls = 0;
    b.set_on_change([&](const Rect&) { ++calls; });
    // The top byte FF has to be gone on reading back, or equal colours could compare as different.
    b.set_pixel(0, 0, 0xFF123456);
    EXPECT_EQ(b.pixel(0, 0), 0x00123456u);
    EXPECT_EQ(calls, 0); // single pixels do not notify
    b.canvas().fill_rect({0, 0, 1, 1});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(b.is_changed());
}

TEST(Bitmap, ChangedAreasAreClippedAndCanvasOperationsReportWhatTheyDrew) {
    Bitmap b(10, 8);
    std::vector<Rect> reported;
    b.set_on_change([&](const Rect& r) { reported.push_back(r); });
    // Before the first report this gives a rectangle that no check expects, so a missing report
    // fails the check instead of calling back() on an empty vector.
    const auto last = [&] { return reported.empty() ? Rect{-1, -1, -1, -1} : reported.back(); };

    // Without an argument the whole bitmap is reported.
    b.changed();
    EXPECT_EQ(last(), (Rect{0, 0, 10, 8}));
    // Clipped to 10 x 8: left -3 becomes 0 and bottom 20 becomes 8.
    b.changed(Rect{-3, 2, 4, 20});
    EXPECT_EQ(last(), (Rect{0, 2, 4, 8}));
    // Resets both the flag in the bitmap and the list here, so that the next checks show that
    // empty and outside areas touch neither.
    b.clear_changed();
    reported.clear();
    b.changed(Rect{10, 0, 12, 3}); // wholly outside: nothing changed
    b.changed(Rect{4, 4, 4, 6});   // empty
    b.changed(Area{});
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(b.is_changed());
    // An area of two rectangles gives two calls, one for each.
    b.changed(Area{{{0, 0, 1, 1}, {5, 5, 6, 6}}});
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_TRUE(b.is_changed());

    // The report has its corners in order, {2, 3, 8, 6}, even though they were given reversed.
    b.canvas().rectangle(8, 6, 2, 3); // reversed corners
    EXPECT_EQ(last(), (Rect{2, 3, 8, 6}));
    b.canvas().rectangle(-5, -5, 3, 3);
    EXPECT_EQ(last(), (Rect{0, 0, 3, 3}));
    b.canvas().fill_rect({7, 1, 30, 2});
    EXPECT_EQ(last(), (Rect{7, 1, 10, 2}));
    const Bitmap src(4, 4);
    // A 4 x 4 destination at (8,6) has only 2 x 2 pixels on the bitmap, and only those are
    // reported.
    b.canvas().copy_rect({8, 6, 12, 10}, src.canvas(), {0, 0, 4, 4});
    EXPECT_EQ(last(), (Rect{8, 6, 10, 8}));
    b.canvas().copy_rect({0, 0, 8, 8}, src.canvas(), {0, 0, 4, 4}); // scaled
    EXPECT_EQ(last(), (Rect{0, 0, 8, 8}));
    b.canvas().set_copy_mode(CopyMode::BLACKNESS);
    // BLACKNESS needs no source, so an empty source rectangle still paints and reports the clipped
    // destination.
    b.canvas().copy_rect({-1, 2, 3, 4}, src.canvas(), {});
    EXPECT_EQ(last(), (Rect{0, 2, 3, 4}));
    // A new size reports the whole bitmap at that size, including the pixels that were kept.
    b.set_size(3, 3);
    EXPECT_EQ(last(), (Rect{0, 0, 3, 3}));
}

// A 2 x 2 source of four colours.
Bitmap quad() {
    // Four different corners make it plain which source pixel ended up where.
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
    // Same size, so each pixel moves by (1,1): source (1,1) lands on (2,2), and (0,0) lies outside
    // the destination.
    same.canvas().copy_rect({1, 1, 3, 3}, s.canvas(), {0, 0, 2, 2});
    EXPECT_EQ(same.pixel(0, 0), kMark);
    EXPECT_EQ(same.pixel(1, 1), kRed);
    EXPECT_EQ(same.pixel(2, 2), kYellow);

    Bitmap up(4, 4);
    // Column x takes source column x * 2 / 4 in whole numbers, so columns 0 to 3 read 0, 0, 1, 1.
    // Rows work the same way.
    up.canvas().copy_rect({0, 0, 4, 4}, s.canvas(), {0, 0, 2, 2});
    const Color expect_up[4][4] = {{kRed, kRed, kGreen, kGreen},
                                   {kRed, kRed, kGreen, kGreen},
                                   {kBlue, kBlue, kYellow, kYellow},
                                   {kBlue, kBlue, kYellow, kYellow}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(up.pixel(x, y), expect_up[y][x]) << x << "," << y;

    Bitmap down(1, 1);
    // Shrinking picks the first source pixel and does not average: the whole 4 x 4 source gives
    // its top left red, and a source starting at (2,2) gives yellow.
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
    // The destination starts at -1, so its pixel (0,0) is one step in and takes source (1,1).
    // Clipping must move the source start along with it.
    EXPECT_EQ(d.pixel(0, 0), kYellow);
    d.canvas().copy_rect({1, 0, 2, 2}, s.canvas(), {1, 1, 2, 3});
    EXPECT_EQ(d.pixel(1, 0), kYellow);
    EXPECT_EQ(d.pixel(1, 1), kMark); // source row 2 does not exist

    // A source that starts left of and above its bitmap.
    Bitmap e = marked(2, 2);
    // Only destination (1,1) maps to a real source pixel, (0,0). The others map to column or row
    // -1 and keep what they had.
    e.canvas().copy_rect({0, 0, 2, 2}, s.canvas(), {-1, -1, 1, 1});
    EXPECT_EQ(e.pixel(0, 0), kMark);
    EXPECT_EQ(e.pixel(1, 0), kMark);
    EXPECT_EQ(e.pixel(0, 1), kMark);
    EXPECT_EQ(e.pixel(1, 1), kRed);

    // Source and destination share column 1. A plain copy from left to right would overwrite green
    // with red before reading it, leaving red at column 2 as well.
    Bitmap row(3, 1);
    row.set_pixel(0, 0, kRed);
    row.set_pixel(1, 0, kGreen);
    row.canvas().copy_rect({1, 0, 3, 1}, row.canvas(), {0, 0, 2, 1});
    EXPECT_EQ(row.pixel(1, 0), kRed);
    EXPECT_EQ(row.pixel(2, 0), kGreen);
}

TEST(Canvas, CopyRectBlacknessPaintsDestinationBlackWhateverTheSource) {
    const Bitmap s = quad();
    Bitmap d = marked(3, 3);
    d.canvas().set_copy_mode(CopyMode::BLACKNESS);
    // The source rectangle is empty, yet the destination is painted.
    d.canvas().copy_rect({0, 0, 2, 2}, s.canvas(), {0, 0, 0, 0});
    EXPECT_EQ(picture(d), "##.\n##.\n...\n");
    // Fixes the numeric values, which are those of the Windows GDI raster operations with the same
    // names.
    EXPECT_EQ(static_cast<std::uint32_t>(CopyMode::BLACKNESS), 0x42u);
    EXPECT_EQ(static_cast<std::uint32_t>(CopyMode::SRCCOPY), 0xCC0020u);
}

// Seeded pictures for comparing copy_rect_changes with copy_rect: few
// colours, so that source and destination agree in many pixels.
class CopyChanges : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts from this seed whatever
    // ran before it.
    std::mt19937 rng{20240611};
    int below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    // Six possible colours. The constant green of 7 keeps them all apart from black, so black
    // appears in a source only where a test paints it.
    Color colour() { return rgb(below(3) * 100, 7, below(2) * 50); }

    Bitmap random_bitmap(int w, int h) {
        Bitmap b(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                b.set_pixel(x, y, colour());
        return b;
    }
    // The source with a few patches of changes, anywhere on it.
    Bitmap changed_copy(const Bitmap& from) {
        Bitmap b = from;
        // Zero patches are possible and give an identical copy. A patch of up to 80 x 20 can cross
        // the edges of the 64 x 16 tiles in which changes are found.
        const int patches = below(5);
        for (int p = 0; p < patches; ++p) {
            // Needs a bitmap that is not empty, since below cannot take 0.
            const int x0 = below(b.width()), y0 = below(b.height());
            const int w = 1 + below(80), h = 1 + below(20);
            for (int y = y0; y < std::min(b.height(), y0 + h); ++y)
                for (int x = x0; x < std::min(b.width(), x0 + w); ++x)
                    b.set_pixel(x, y, colour());
        }
        return b;
    }
    Rect random_rect(int w, int h) {
        // Left runs from -10 to w + 9 and the width from 0 to w + 9, so rectangles may be empty,
        // hang over any side or miss the bitmap altogether.
        const int left = below(w + 20) - 10, top = below(h + 20) - 10;
        return {left, top, left + below(w + 10), top + below(h + 10)};
    }
    static bool inside(const Area& a, int x, int y) {
        for (const Rect& r : a.rects)
            if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
                return true;
        return false;
    }
};

TEST_F(CopyChanges, WritesWhatCopyRectWritesAndMarksEveryChangedPixel) {
    for (int round = 0; round < 300; ++round) {
        // Now and then a picture large enough for the copy to be split.
        const bool large = round % 40 == 1;
        const int w = large ? 600 + below(300) : 1 + below(200);
        const int h = large ? 230 + below(100) : 1 + below(60);
        const Bitmap before = random_bitmap(w, h);
        // Mostly a source that differs a little from the destination, at
        // times an unrelated one or one of another size.
        const int kind = below(4);
        const Bitmap source = kind == 0   ? random_bitmap(w, h)
                              : kind == 1 ? random_bitmap(1 + below(200), 1 + below(60))
                                          : changed_copy(before);
        Rect dest = random_rect(w, h);
        Rect src = dest;
        // Moves the source by up to 10 pixels each way while keeping its size, so the copy is
        // still unscaled but reads from other places.
        if (below(3) == 0) {
            const int sx = below(21) - 10, sy = below(21) - 10;
            src = {dest.left + sx, dest.top + sy, dest.right + sx, dest.bottom + sy};
        }
        // Random rectangles seldom cover everything, so every third round copies the whole
        // picture.
        if (round % 3 == 0) {
            dest = {0, 0, w, h};
            src = dest;
        }

        Bitmap plain = before;
        plain.canvas().copy_rect(dest, source.canvas(), src);
        Bitmap fast = before;
        std::vector<Rect> marked;
        // The rectangles passed to the handler must be the returned ones, in the same order.
        fast.set_on_change([&](const Rect& r) { marked.push_back(r); });
        const Area area = fast.canvas().copy_rect_changes(dest, source.canvas(), src);
        ASSERT_EQ(marked, area.rects) << "round " << round;
        // Inside a split a copy runs in one part: the rectangles must be
        // the same, in the same order.
        Bitmap serial = before;
        Area serial_area;
        // Part 0 makes the copy and part 1 does nothing; it only puts the copy inside a running
        // split.
        run_in_parts(2, [&](int part) {
            if (part == 0)
                serial_area = serial.canvas().copy_rect_changes(dest, source.canvas(), src);
        });
        ASSERT_EQ(serial_area.rects, area.rects) << "round " << round;

        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                ASSERT_EQ(fast.pixel(x, y), plain.pixel(x, y))
                    << "round " << round << " at " << x << "," << y;
                // Checked one way only: a changed pixel must be covered, but a rectangle may also
                // cover unchanged pixels, since it is made of whole tiles.
                if (plain.pixel(x, y) != before.pixel(x, y)) {
                    ASSERT_TRUE(inside(area, x, y)) << "round " << round << " at " << x << "," << y;
                }
            }
        // Every rectangle lies in the picture and holds a changed pixel in
        // each of its tiles.
        for (const Rect& r : area.rects) {
            ASSERT_FALSE(r.empty());
            ASSERT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= w && r.bottom <= h);
            // Steps through the rectangle in tiles of 64 columns. One from 0 to 150 is checked as
            // 0 to 63, 64 to 127 and 128 to 149, so joining changed tiles across an unchanged one
            // fails.
            for (int tx = r.left; tx < r.right; tx += 64) {
                bool any = false;
                for (int y = r.top; y < r.bottom; ++y)
                    for (int x = tx; x < std::min(tx + 64, r.right); ++x)
                        any = any || plain.pixel(x, y) != before.pixel(x, y);
                ASSERT_TRUE(any) << "round " << round;
            }
        }
    }
}

TEST_F(CopyChanges, ScaledCopiesTakeTheNearestSourcePixel) {
    // The rule of copy_rect, pixel by pixel, against seeded rectangles of
    // every shape that reach off both bitmaps.
    for (int round = 0; round < 300; ++round) {
        const Bitmap source = random_bitmap(1 + below(50), 1 + below(40));
        const Bitmap before = random_bitmap(1 + below(60), 1 + below(50));
        const Rect dest = random_rect(before.width(), before.height());
        const Rect src = random_rect(source.width(), source.height());
        Bitmap copied = before;
        copied.canvas().copy_rect(dest, source.canvas(), src);
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x) {
                // Stays the expected value if the pixel is outside the destination or maps outside
                // the source.
                Color want = before.pixel(x, y);
                const bool in = !dest.empty() && !src.empty() && x >= dest.left && x < dest.right &&
                                y >= dest.top && y < dest.bottom;
                if (in) {
                    // With src.left -3, a source width of 5 and a destination width of 7, offset 4
                    // gives 4 * 5 / 7 = 2 and so column -1, which is off the source. The 64 bit
                    // product keeps large sizes from overflowing.
                    const auto sx = static_cast<int>(src.left + std::int64_t{x - dest.left} *
                                                                    src.width() / dest.width());
                    const auto sy = static_cast<int>(src.top + std::int64_t{y - dest.top} *
                                                                   src.height() / dest.height());
                    if (source.contains(sx, sy))
                        want = source.pixel(sx, sy);
                }
                ASSERT_EQ(copied.pixel(x, y), want) << "round " << round << " at " << x << "," << y;
            }
    }
}

TEST_F(CopyChanges, AnUnchangedPictureMarksNothing) {
    const Bitmap source = random_bitmap(300, 40);
    Bitmap target = source;
    int calls = 0;
    target.set_on_change([&](const Rect&) { ++calls; });
    EXPECT_TRUE(target.canvas()
                    .copy_rect_changes({0, 0, 300, 40}, source.canvas(), {0, 0, 300, 40})
                    .empty());
    EXPECT_EQ(calls, 0);
    // One pixel in the last column of the last row: the tile around it.
    target.set_pixel(299, 39, kRed);
    const Area a =
        target.canvas().copy_rect_changes({0, 0, 300, 40}, source.canvas(), {0, 0, 300, 40});
    // Column 299 is in the tile from 256 and row 39 in the tile from 32. That tile would reach to
    // (320,48) and is cut to the picture at (300,40).
    EXPECT_EQ(a.rects, (std::vector<Rect>{{256, 32, 300, 40}}));
    EXPECT_EQ(target.pixel(299, 39), source.pixel(299, 39));
}

// A copy made band by band, the bands of any number of tile rows and run on
// several threads, writes the pixels and finds the rectangles of the whole
// copy, in its order, and marks nothing.
TEST_F(CopyChanges, BandsOfACopyMakeTheWholeCopy) {
    for (int round = 0; round < 120; ++round) {
        const bool large = round % 10 == 1;
        const int w = large ? 600 + below(300) : 1 + below(200);
        const int h = large ? 230 + below(100) : 1 + below(90);
        const Bitmap before = random_bitmap(w, h);
        const Bitmap source = below(3) == 0 ? random_bitmap(w + below(9) - 4, h + below(9) - 4)
                                            : changed_copy(before);
        // Odd rounds may pick a rectangle that misses the picture; its bands must still return
        // true, as the check below asks of every band.
        Rect dest = round % 2 == 0 ? Rect{0, 0, w, h} : random_rect(w, h);
        if (dest.empty())
            dest = {0, 0, w, h};
        const Rect src = dest;

        Bitmap whole = before;
        const Area area = whole.canvas().copy_rect_changes(dest, source.canvas(), src);

        // Bands of 1 to 4 tile rows, the last one reaching beyond the copy.
        std::vector<int> edges{0};
        // Steps of 16 to 64 rows until an edge is at least h + 16. For h = 20, steps of 16 give 0,
        // 16, 32, 48, so the last band lies wholly past the picture.
        while (edges.back() < h + 16)
            edges.push_back(edges.back() + 16 * (1 + below(4)));
        Bitmap banded = before;
        int marks = 0;
        banded.set_on_change([&](const Rect&) { ++marks; });
        // Each band has its own list, so the parts never append to the same vector.
        std::vector<std::vector<Rect>> found(edges.size() - 1);
        // Holds char and not bool, because std::vector<bool> packs its elements into shared words
        // and writes from several threads to neighbours would race.
        std::vector<char> compared(edges.size() - 1, 0);
        run_in_parts(static_cast<int>(found.size()), [&](int b) {
            const auto k = static_cast<std::size_t>(b);
            compared[k] = banded.canvas().copy_band_changes(dest, source.canvas(), src, edges[k],
                                                            edges[k + 1], found[k]);
        });
        // Joined by band number and not in the order the parts finished, which is what makes the
        // order comparable with the whole copy.
        std::vector<Rect> joined;
        for (std::size_t k = 0; k < found.size(); ++k) {
            ASSERT_TRUE(compared[k]) << "round " << round;
            joined.insert(joined.end(), found[k].begin(), found[k].end());
        }
        ASSERT_EQ(joined, area.rects) << "round " << round;
        // The bands report nothing themselves; a caller has to mark the found rectangles once they
        // are done.
        EXPECT_EQ(marks, 0) << "round " << round;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(banded.pixel(x, y), whole.pixel(x, y))
                    << "round " << round << " at " << x << "," << y;
    }
}

// Rows of a fresh picture compare as zeros, unread: the first copy into it,
// whole or by bands, writes the pixels and finds the rectangles that the
// same copy into a picture cleared to black does.
TEST_F(CopyChanges, AFreshPictureComparesAsBlack) {
    for (int round = 0; round < 60; ++round) {
        const bool large = round % 10 == 1;
        const int w = large ? 600 + below(300) : 1 + below(200);
        const int h = large ? 230 + below(100) : 1 + below(90);
        // At times the source is black in places, so that some tiles are
        // unchanged; the fresh picture has a few written rows on top.
        Bitmap source = random_bitmap(w, h);
        // random_bitmap never gives black, so without this every tile would differ from the black
        // destination.
        if (below(2) == 0)
            source.canvas().set_brush_color(kBlack), source.canvas().fill_rect(random_rect(w, h));
        const int written = below(3) == 0 ? 0 : below(h + 1);
        // The order matters: the fill counts the first rows as written, and growing afterwards
        // leaves the rest unwritten. Filling after set_height would leave no unwritten rows to
        // test.
        const auto fresh = [&] {
            Bitmap b(w, written);
            b.fill(kBlack);
            b.set_height(h);
            return b;
        };
        Bitmap black(w, h);
        // Writes every row with black, so this side compares stored pixels while the fresh one has
        // rows that were never written.
        black.fill(kBlack);
        const Rect r{0, 0, w, h};

        Bitmap cleared = black;
        const Area want = cleared.canvas().copy_rect_changes(r, source.canvas(), r);
        Bitmap whole = fresh();
        ASSERT_EQ(whole.unwritten_from(), written);
        const Area got = whole.canvas().copy_rect_changes(r, source.canvas(), r);
        ASSERT_EQ(got.rects, want.rects) << "round " << round;

        Bitmap banded = fresh();
        // Rounds up: h = 17 gives 2 bands, 0 to 16 and 16 to 32, the second reaching past the end.
        const int bands = (h + 15) / 16;
        std::vector<std::vector<Rect>> found(static_cast<std::size_t>(bands));
        run_in_parts(bands, [&](int b) {
            banded.canvas().copy_band_changes(r, source.canvas(), r, b * 16, b * 16 + 16,
                                              found[static_cast<std::size_t>(b)]);
        });
        std::vector<Rect> joined;
        for (const std::vector<Rect>& f : found)
            joined.insert(joined.end(), f.begin(), f.end());
        ASSERT_EQ(joined, want.rects) << "round " << round;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                ASSERT_EQ(whole.pixel(x, y), cleared.pixel(x, y)) << "round " << round;
                ASSERT_EQ(banded.pixel(x, y), cleared.pixel(x, y)) << "round " << round;
            }
    }
}

// A band off a tile edge, or a copy that does not compare, copies nothing.
TEST_F(CopyChanges, ABandOfACopyThatDoesNotCompareCopiesNothing) {
    const Bitmap source = random_bitmap(40, 40);
    struct Case {
        const char* name;
        CopyMode mode;
        Rect src;
        // First row of a band of 16 rows. It must be a multiple of 16 and not negative: 8 fails
        // the first condition and -16 the second.
        int first;
        bool same_bitmap;
    };
    const Case cases[] = {
        {"off a tile edge", CopyMode::SRCCOPY, {0, 0, 40, 40}, 8, false},
        {"before the copy", CopyMode::SRCCOPY, {0, 0, 40, 40}, -16, false},
        {"blackness", CopyMode::BLACKNESS, {0, 0, 40, 40}, 0, false},
        {"scaled", CopyMode::SRCCOPY, {0, 0, 20, 20}, 0, false},
        {"within one bitmap", CopyMode::SRCCOPY, {0, 0, 40, 40}, 0, true},
    };
    for (const Case& c : cases) {
        const Bitmap before = random_bitmap(40, 40);
        Bitmap target = before;
        target.canvas().set_copy_mode(c.mode);
        std::vector<Rect> found;
        const Canvas& from = c.same_bitmap ? target.canvas() : source.canvas();
        // Refusal is told by the false result. The found list stays empty and no pixel changes, so
        // a caller can still make the copy another way.
        EXPECT_FALSE(target.canvas().copy_band_changes({0, 0, 40, 40}, from, c.src, c.first,
                                                       c.first + 16, found))
            << c.name;
        EXPECT_TRUE(found.empty()) << c.name;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(target.pixel(x, y), before.pixel(x, y)) << c.name;
    }
}

TEST_F(CopyChanges, OtherCopiesAreCopyRectAndReportTheirDestination) {
    const Bitmap source = random_bitmap(20, 10);
    struct Case {
        const char* name;
        CopyMode mode;
        Rect dest, src;
        Area expect;
    };
    // For a 20 x 10 picture. Copies that do not compare report the whole clipped destination, so
    // {-2, 0, 8, 20} becomes {0, 0, 8, 10}. An empty source or a destination off the bitmap
    // reports nothing.
    const Case cases[] = {
        {"scaled", CopyMode::SRCCOPY, {-2, 0, 8, 20}, {0, 0, 5, 5}, Area{{{0, 0, 8, 10}}}},
        {"blackness", CopyMode::BLACKNESS, {5, 5, 30, 30}, {}, Area{{{5, 5, 20, 10}}}},
        {"no source", CopyMode::SRCCOPY, {0, 0, 5, 5}, {}, Area{}},
        {"off the bitmap", CopyMode::BLACKNESS, {30, 0, 40, 5}, {}, Area{}},
    };
    for (const Case& c : cases) {
        Bitmap plain = random_bitmap(20, 10);
        Bitmap fast = plain;
        plain.canvas().set_copy_mode(c.mode);
        fast.canvas().set_copy_mode(c.mode);
        plain.canvas().copy_rect(c.dest, source.canvas(), c.src);
        const Area a = fast.canvas().copy_rect_changes(c.dest, source.canvas(), c.src);
        EXPECT_EQ(a.rects, c.expect.rects) << c.name;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(fast.pixel(x, y), plain.pixel(x, y)) << c.name;
    }
    // Within one bitmap the copy reads a snapshot, as copy_rect does.
    Bitmap plain = random_bitmap(20, 10);
    Bitmap fast = plain;
    // Source and destination overlap, shifted by (2,1), so reading pixels already overwritten
    // would repeat the top left part across the picture.
    plain.canvas().copy_rect({2, 1, 20, 10}, plain.canvas(), {0, 0, 18, 9});
    const Area a = fast.canvas().copy_rect_changes({2, 1, 20, 10}, fast.canvas(), {0, 0, 18, 9});
    EXPECT_EQ(a.rects, (std::vector<Rect>{{2, 1, 20, 10}}));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(fast.pixel(x, y), plain.pixel(x, y));
}

} // namespace
} // namespace vistel::ui
