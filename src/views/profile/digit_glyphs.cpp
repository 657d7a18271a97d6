/*
 * Turns 7 x 7 dot patterns into ready word cells for the 17 digit glyphs, each in a small and a
 * large size. INIT_CHR unpacks the patterns into the character set and then has INIT_CHARS compose
 * the cells from them, so the patterns must be in place first. Both sizes go through the same
 * compose template, which scales, turns and places a pattern as its layout says. Cells are
 * numbered from 1, row by row.
 */
#include "views/profile/digit_glyphs.h"

#include <cmath>
#include <string_view>

namespace vistel {

namespace {

// Each row must hold seven characters, top row first, because INIT_CHR reads all seven without
// asking for the length.
struct BaseGlyph {
    char code;
    std::string_view rows[7]; // '#' set, '.' clear
};

// Only the characters that become digit glyphs have a pattern; no view
// draws any other character of the pixel font.
constexpr BaseGlyph kBaseGlyphs[] = {
    {'0', {"..###..", ".#...#.", ".#..##.", ".#.#.#.", ".##..#.", ".#...#.", "..###.."}},
    {'1', {"...#...", "..##...", "...#...", "...#...", "...#...", "...#...", "..###.."}},
    {'2', {"..###..", ".#...#.", ".....#.", "....#..", "...#...", "..#....", ".#####."}},
    {'3', {"..###..", ".#...#.", ".....#.", "...##..", ".....#.", ".#...#.", "..###.."}},
    {'4', {"....#..", "...##..", "..#.#..", ".#..#..", ".#####.", "....#..", "....#.."}},
    {'5', {".#####.", ".#.....", ".####..", ".....#.", ".....#.", ".#...#.", "..###.."}},
    {'6', {"...##..", "..#....", ".#.....", ".####..", ".#...#.", ".#...#.", "..###.."}},
    {'7', {".#####.", ".....#.", "....#..", "...#...", "..#....", "..#....", "..#...."}},
    {'8', {"..###..", ".#...#.", ".#...#.", "..###..", ".#...#.", ".#...#.", "..###.."}},
    {'9', {"..###..", ".#...#.", ".#...#.", "..####.", ".....#.", "....#..", "..##..."}},
    {'+', {".......", "...#...", "...#...", ".#####.", "...#...", "...#...", "......."}},
    {'-', {".......", ".......", ".......", ".#####.", ".......", ".......", "......."}},
    {'.', {".......", ".......", ".......", ".......", ".......", ".......", "...#..."}},
    {'E', {".#####.", ".#.....", ".#.....", ".####..", ".#.....", ".#.....", ".#####."}},
    {':', {".......", "...#...", ".......", ".......", ".......", "...#...", "......."}},
    {'H', {".#...#.", ".#...#.", ".#...#.", ".#####.", ".#...#.", ".#...#.", ".#...#."}},
    {'V', {".#...#.", ".#...#.", ".#...#.", "..#.#..", "..#.#..", "...#...", "...#..."}},
};

// The position in this string is the glyph number, which also selects the cells in LILLE and
// STORE; reordering it renumbers them. Each character needs a pattern above, or its cells get no
// strokes.
constexpr std::string_view kDigitGlyphChars = "0123456789+-.E:HV";

bool layout_is_valid(const GlyphLayout& g) {
    if (g.MAX_COL < 1 || g.MAX_ROW < 1 || g.START_COL < 1 || g.START_ROW < 1 ||
        g.CH_START_COL < 1 || g.CH_START_ROW < 1 || g.NO_COL < 1 || g.NO_ROW < 1)
        return false;
    // Starts count from 1 and ends are inclusive: a start of 1 with 8 columns ends at column 8.
    if (g.START_COL + g.NO_COL - 1 > g.MAX_COL || g.START_ROW + g.NO_ROW - 1 > g.MAX_ROW)
        return false;
    return g.SPACE_NO >= 0 && g.WRITE_ORDER >= 0 && g.WRITE_ORDER <= 7 && g.RCHR_SIZE >= 1 &&
           g.CCHR_SIZE >= 1 && (g.TRANSPARENT == 0 || g.TRANSPARENT == 1);
}

// The string composed is always one character long, so no SPACE_NO falls
// inside it.
bool glyph_fits(const GlyphLayout& g) {
    // Reckoned in 64 bits so that a large size factor cannot overflow. The character's start is
    // relative to the rectangle of NO_COL by NO_ROW, not to the whole cell.
    const int64_t width = int64_t{CHCOL} * g.CCHR_SIZE + g.CH_START_COL - 1;
    const int64_t bottom = int64_t{g.CH_START_ROW} + int64_t{CHROW} * g.RCHR_SIZE - 1;
    return width <= g.NO_COL && bottom <= g.NO_ROW;
}

bool value_in_range(double v) {
    // The value is rounded before the test. In the default rounding mode 32767.4 passes as 32767,
    // while 32767.5 becomes 32768 and fails. A NaN fails both comparisons.
    const double r = std::nearbyint(v);
    return r >= -32768.0 && r <= 32767.0;
}

// A negative value cannot be stored in a cell word; it wraps as the word
// arithmetic would. No caller passes one.
uint16_t cell_word(double v) {
    return static_cast<uint16_t>(static_cast<int32_t>(std::nearbyint(v)));
}

// Where the walk over the 7 x 7 pattern starts, and which way it goes along rows and columns.
struct Orientation {
    int first_row, row_step, first_col, col_step;
};

// Each pair of write orders shares one orientation: as drawn, upside down, turned by half a
// circle, or mirrored left to right. The odd order of a pair also swaps rows and columns, which
// compose does by itself.
bool orientation_of(int32_t write_order, Orientation& o) {
    switch (write_order) {
    case 0:
    case 1:
        o = {1, 1, 1, 1};
        return true;
    case 2:
    case 3:
        o = {7, -1, 1, 1};
        return true;
    case 4:
    case 5:
        o = {7, -1, 7, -1};
        return true;
    case 6:
    case 7:
        o = {1, 1, 7, -1};
        return true;
    default:
        return false;
    }
}

// N is deduced from the cell table, 64 words for the small glyphs and 256 for the large, and
// bounds every write.
template <long N>
void compose(const T_CHR_SET& CIMA, int32_t code, Table<uint16_t, 1, N>& cell, int32_t BUF_ST,
             int32_t& IER, const GlyphLayout& g) {
    auto put = [&cell](int64_t word, uint16_t v) {
        if (word >= 1 && word <= N)
            cell[static_cast<long>(word)] = v;
    };
    IER = 0;
    // The three checks that follow set IER but do not return, so the last one to fail gives the
    // code and composing goes on. Words outside the cell are dropped by put.
    if (!layout_is_valid(g))
        IER = kGlyphBadLayout;
    if (!glyph_fits(g))
        IER = kGlyphDoesNotFit;
    if (!value_in_range(g.CHR_VAL) || (g.TRANSPARENT == 1 && !value_in_range(g.BACK_VAL)))
        IER = kGlyphBadValue;
    // A TRANSPARENT of 1 fills the rectangle with BACK_VAL, and 0 leaves its words as they were.
    // The fill precedes the strokes, which would otherwise be erased, and also precedes the return
    // for a character without a pattern.
    if (g.TRANSPARENT == 1) {
        const uint16_t back = cell_word(g.BACK_VAL);
        // Row 2, column 3 of a cell 8 columns wide is word 11 when BUF_ST is 1.
        for (int64_t r = g.START_ROW; r <= int64_t{g.START_ROW} + g.NO_ROW - 1; ++r)
            for (int64_t c = g.START_COL; c <= int64_t{g.START_COL} + g.NO_COL - 1; ++c)
                put((r - 1) * g.MAX_COL + c + (BUF_ST - 1), back);
    }
    Orientation o{};
    if (!orientation_of(g.WRITE_ORDER, o)) {
        IER = kGlyphBadValue;
        return;
    }
    if (code < 0 || code > 127) {
        IER = kGlyphBadCode;
        return;
    }
    const T_ONE_CHR& glyph = CIMA.A[code];
    // A character without a pattern is not an error; IER keeps what the checks above gave.
    if (!glyph.EXST)
        return;
    const uint16_t set = cell_word(g.CHR_VAL);
    // The word of the character's top left corner; with all starts and BUF_ST at 1 it is word 1.
    int64_t start = int64_t{g.CH_START_ROW - 1 + g.START_ROW - 1} * g.MAX_COL + g.CH_START_COL +
                    g.START_COL - 1 + (BUF_ST - 1);
    // Even orders lay pattern rows along cell rows, odd orders lay pattern columns there. The
    // repeat factors change places with them, so that RCHR_SIZE always stretches pattern rows.
    const bool rows_first = g.WRITE_ORDER % 2 == 0;
    const int outer_repeat = rows_first ? g.RCHR_SIZE : g.CCHR_SIZE;
    const int inner_repeat = rows_first ? g.CCHR_SIZE : g.RCHR_SIZE;
    for (int a = 0; a < 7; ++a) {
        // With both factors 2 and order 0, the pattern pixel at row 3, column 4 covers cell rows 5
        // and 6, columns 7 and 8.
        for (int ra = 0; ra < outer_repeat; ++ra) {
            int64_t word = start;
            for (int b = 0; b < 7; ++b) {
                const int row =
                    rows_first ? o.first_row + a * o.row_step : o.first_row + b * o.row_step;
                const int col =
                    rows_first ? o.first_col + b * o.col_step : o.first_col + a * o.col_step;
                // The word advances for clear pixels too, which write nothing and so let the
                // background show.
                for (int rb = 0; rb < inner_repeat; ++rb, ++word)
                    if (glyph.IMC[row][col])
                        put(word, set);
            }
            start += g.MAX_COL;
        }
    }
}

} // namespace

int32_t digit_glyph_number(char c) {
    const auto at = kDigitGlyphChars.find(c);
    // 'E' gives 13 and 'V' gives 16. Letter case counts, so 'e' gives -1.
    return at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
}

// The inverse of digit_glyph_number; G must be 0..16, since the index is used as it is.
char digit_glyph_char(int32_t g) {
    return kDigitGlyphChars[static_cast<std::size_t>(g)];
}

GlyphLayout small_glyph_layout() {
    return {8, 8, 1, 1, 1, 1, 8, 8, 1, 0, 1, 1, 1, kGlyphTextIndex, 0};
}

// The cell of 16 x 16 fills the 256 words STOR_INIT works on, as the small one of 8 x 8 fills the
// 64 of LILLE_INIT.
GlyphLayout large_glyph_layout() {
    return {16, 16, 1, 1, 1, 1, 16, 16, 2, 0, 2, 2, 1, kGlyphTextIndex, 0};
}

void INIT_CHR(T_CHR_SET& CIMA, int32_t& IER) {
    IER = 0;
    // Clearing all 128 entries first leaves only the characters of the table marked as existing,
    // even on a second call.
    for (long k = 0; k <= 127; ++k)
        CIMA.A[k].EXST = false;
    for (const BaseGlyph& b : kBaseGlyphs) {
        T_ONE_CHR& glyph = CIMA.A[static_cast<unsigned char>(b.code)];
        glyph.EXST = true;
        for (long row = 1; row <= 7; ++row) {
            // Column 0 lies outside the pattern; compose reads columns 1 to 7.
            glyph.IMC[row][0] = false;
            for (long col = 1; col <= 7; ++col)
                glyph.IMC[row][col] = b.rows[row - 1][static_cast<std::size_t>(col - 1)] == '#';
        }
    }
    // Has to come last, because composing reads the patterns and EXST marks set above.
    INIT_CHARS(CIMA, IER);
}

void INIT_CHARS(T_CHR_SET& CIMA, int32_t& ERR) {
    ERR = 0;
    for (int32_t g = 0; g <= 16; ++g) {
        const int32_t code = static_cast<unsigned char>(digit_glyph_char(g));
        LILLE_INIT(CIMA, code, CIMA.LILLE[g].L, 1, ERR, small_glyph_layout());
        STOR_INIT(CIMA, code, CIMA.STORE[g].L, 1, ERR, large_glyph_layout());
    }
}

void LILLE_INIT(const T_CHR_SET& CIMA, int32_t ASCII_VALUE, Table<uint16_t, 1, 64>& WRDS,
                int32_t BUF_ST, int32_t& IER, const GlyphLayout& layout) {
    compose(CIMA, ASCII_VALUE, WRDS, BUF_ST, IER, layout);
}

void STOR_INIT(const T_CHR_SET& CIMA, int32_t ASCII_VALUE, Table<uint16_t, 1, 256>& WRDS,
               int32_t BUF_ST, int32_t& IER, const GlyphLayout& layout) {
    compose(CIMA, ASCII_VALUE, WRDS, BUF_ST, IER, layout);
}

} // namespace vistel
