/*
 * Builds one video frame in memory: the hot-spot picture at the top left, the polar plot to its
 * right and a caption strip underneath. The caption is drawn glyph by glyph as filled rectangles
 * from a pixel font that caption_font completes with missing letters. The polar plot is drawn from
 * the global store, whose selected point is switched for the duration and then put back.
 */
#include "video/show_picture.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "store/store.h"
#include "views/chart/chart_points.h"
#include "views/polar/polar_plot.h"
#include "views/profile/digit_glyphs.h"

namespace vistel::video {

namespace {

constexpr int kGlyphWidth = 8; // seven columns of a base glyph and a gap
constexpr int kGlyphRows = 7;
constexpr int kMargin = 3;

// "NO 16256  AZ -180.00  EL -90.00" and a spare: the longest caption.
constexpr int kCaptionReserve = 32;

// Paints with the canvas's current brush, so the caller sets the colour. Characters advance by a
// fixed cell: at scale 2 the second one starts 16 pixels after LEFT.
void draw_text(ui::Bitmap& bitmap, int left, int top, const std::string& text, int scale,
               const T_CHR_SET& set) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto code = static_cast<unsigned char>(text[k]);
        // A character without a glyph, such as a space, may still take up its cell, because
        // positions come from k.
        if (code > 127 || !set.A[code].EXST)
            continue;
        const T_CHR& glyph = set.A[code].IMC;
        const int x0 = left + static_cast<int>(k) * kGlyphWidth * scale;
        for (int r = 1; r <= kGlyphRows; ++r)
            for (int c = 1; c <= 7; ++c)
                if (glyph[r][c])
                    bitmap.canvas().fill_rect({x0 + (c - 1) * scale, top + (r - 1) * scale,
                                               x0 + c * scale, top + r * scale});
    }
}

std::string two_places(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

} // namespace

std::unique_ptr<T_CHR_SET> caption_font() {
    auto set = std::make_unique<T_CHR_SET>();
    int32_t error = 0;
    INIT_CHR(*set, error);
    // The picture's font has the characters of numbers only; the captions'
    // labels take these letters in its style.
    static constexpr struct {
        char code;
        const char* rows[kGlyphRows];
    } kLetters[] = {
        {'A', {"..###..", ".#...#.", ".#...#.", ".#####.", ".#...#.", ".#...#.", ".#...#."}},
        {'L', {".#.....", ".#.....", ".#.....", ".#.....", ".#.....", ".#.....", ".#####."}},
        {'N', {".#...#.", ".##..#.", ".##..#.", ".#.#.#.", ".#..##.", ".#..##.", ".#...#."}},
        {'O', {"..###..", ".#...#.", ".#...#.", ".#...#.", ".#...#.", ".#...#.", "..###.."}},
        {'Z', {".#####.", ".....#.", "....#..", "...#...", "..#....", ".#.....", ".#####."}},
    };
    for (const auto& letter : kLetters) {
        T_ONE_CHR& glyph = set->A[letter.code];
        // Glyphs that INIT_CHR supplied win over the ones drawn here.
        if (glyph.EXST)
            continue;
        glyph.EXST = true;
        for (long r = 1; r <= kGlyphRows; ++r) {
            // Glyph rows and columns count from 1 while the strings count from 0; column 0 is
            // cleared since the patterns don't cover it.
            glyph.IMC[r][0] = false;
            for (long c = 1; c <= 7; ++c)
                glyph.IMC[r][c] = letter.rows[r - 1][c - 1] == '#';
        }
    }
    return set;
}

std::string show_caption(int32_t point) {
    const ViewingAngles a = viewing_angles(point);
    return "NO " + std::to_string(point) + "  AZ " + two_places(a.azimuth) + "  EL " +
           two_places(a.elevation);
}

ui::Bitmap compose_show_picture(const ui::Bitmap& hotspot, const ui::Bitmap& polar,
                                const std::string& caption, const T_CHR_SET& font) {
    const int pictures_width = hotspot.width() + polar.width();
    // 32 cells of 8 pixels make 256, so double size needs pictures at least 2 * 256 + 6 = 518
    // wide.
    const int text_width = kCaptionReserve * kGlyphWidth;
    // Twice the size where there is room for it.
    const int scale = pictures_width >= 2 * text_width + 2 * kMargin ? 2 : 1;
    // Pictures 200 wide give a frame of 256 + 6 = 262 with a strip of 13; pictures 600 wide keep
    // their width and get a strip of 20.
    const int width = std::max(pictures_width, scale * text_width + 2 * kMargin);
    const int top = std::max(hotspot.height(), polar.height());
    const int strip = kGlyphRows * scale + 2 * kMargin;
    ui::Bitmap frame(width, top + strip);
    ui::Canvas& canvas = frame.canvas();
    // Black goes everywhere first, because the pictures may differ in height or be narrower than
    // the caption.
    canvas.set_brush_color(ui::kBlack);
    canvas.fill_rect({0, 0, width, top + strip});
    for (int y = 0; y < hotspot.height(); ++y)
        std::copy(hotspot.row(y), hotspot.row(y) + hotspot.width(), frame.row(y));
    // An empty plot has no rows, so nothing is copied.
    for (int y = 0; y < polar.height(); ++y)
        std::copy(polar.row(y), polar.row(y) + polar.width(), frame.row(y) + hotspot.width());
    canvas.set_brush_color(ui::kWhite);
    draw_text(frame, kMargin, top + kMargin, caption, scale, font);
    return frame;
}

ui::Bitmap polar_picture_of(int32_t point, int32_t size) {
    // The plot follows the store's selected point, so the old value must be put back before
    // returning; don't add an exit in between.
    const int32_t shown = store.SHOW_FIL;
    store.SHOW_FIL = point;
    ui::Bitmap picture(size, size);
    PUTPOLARONBITMAP(picture, size, size);
    // The window's radial line to the point.
    const RadialLine line = radial_line(store.CALCDATA);
    draw_segment(picture, line.from, line.to, ui::kBlue);
    store.SHOW_FIL = shown;
    return picture;
}

} // namespace vistel::video
