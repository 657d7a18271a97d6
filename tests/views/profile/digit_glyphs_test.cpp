/*
 * Checks the character patterns that INIT_CHR builds and the cells that LILLE_INIT composes from
 * them. Patterns and cells are stored row by row with words counted from 1, so word r * 8 + col is
 * row r (from 0) and column col (from 1) of a small glyph; a large one uses r * 16 + col.
 * digit_glyph_number turns a character into the index of its pattern, and the set words checked
 * here hold 98. SetUp fills a fresh set for each test, and the composer tests vary the layout
 * passed along with it.
 */
#include "views/profile/digit_glyphs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vistel {
namespace {

class DigitGlyphs : public ::testing::Test {
protected:
    void SetUp() override {
        // Starting from -1 proves that INIT_CHR itself writes the 0.
        int32_t error = -1;
        INIT_CHR(cima, error);
        ASSERT_EQ(error, 0);
    }

    std::vector<int> small_row(char c, int r) const {
        std::vector<int> row;
        for (int col = 1; col <= 8; ++col)
            row.push_back(cima.LILLE[digit_glyph_number(c)].L[r * 8 + col]);
        return row;
    }
    std::vector<int> large_row(char c, int r) const {
        std::vector<int> row;
        for (int col = 1; col <= 16; ++col)
            row.push_back(cima.STORE[digit_glyph_number(c)].L[r * 16 + col]);
        return row;
    }

    T_CHR_SET cima{};
};

TEST_F(DigitGlyphs, SmallOneSitsInTheTopLeftOfItsCell) {
    EXPECT_EQ(small_row('1', 0), (std::vector<int>{0, 0, 0, 98, 0, 0, 0, 0}));
    EXPECT_EQ(small_row('1', 6), (std::vector<int>{0, 0, 98, 98, 98, 0, 0, 0}));
    EXPECT_EQ(small_row('1', 7), std::vector<int>(8, 0));
}

TEST_F(DigitGlyphs, LargeMinusIsDoubledInBothDirections) {
    // The small bar covers columns 2 to 6 of row 3. Doubling turns column c into 2c - 1 and 2c, so
    // 3 to 12, and row 3 into rows 6 and 7.
    const std::vector<int> bar{0, 0, 98, 98, 98, 98, 98, 98, 98, 98, 98, 98, 0, 0, 0, 0};
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(large_row('-', r), (r == 6 || r == 7) ? bar : std::vector<int>(16, 0))
            << "row " << r;
}

TEST_F(DigitGlyphs, SmallPointHasOneSetWord) {
    int set = 0;
    for (int w = 1; w <= 64; ++w)
        if (cima.LILLE[digit_glyph_number('.')].L[w] != 0) {
            ++set;
            EXPECT_EQ(w, 6 * 8 + 4);
        }
    EXPECT_EQ(set, 1);
}

// The clear last column and row leave a gap between glyphs set side by side or one above the
// other.
TEST_F(DigitGlyphs, EveryDigitGlyphKeepsRowAndColumnEightClear) {
    for (int g = 0; g <= 16; ++g)
        for (int r = 0; r < 8; ++r) {
            EXPECT_EQ(cima.LILLE[g].L[r * 8 + 8], 0) << digit_glyph_char(g);
            EXPECT_EQ(cima.LILLE[g].L[7 * 8 + r + 1], 0) << digit_glyph_char(g);
        }
}

TEST_F(DigitGlyphs, CharacterWithoutPatternComposesBackgroundOnly) {
    Table<uint16_t, 1, 64> cell{};
    // The 5s show that the composer writes 0 over old words instead of leaving the cell alone.
    for (int w = 1; w <= 64; ++w)
        cell[w] = 5;
    int32_t error = -1;
    LILLE_INIT(cima, 'A', cell, 1, error, small_glyph_layout());
    EXPECT_EQ(error, 0);
    for (int w = 1; w <= 64; ++w)
        EXPECT_EQ(cell[w], 0) << w;
}

TEST_F(DigitGlyphs, ComposerReportsEachFaultAndStaysInsideTheCell) {
    struct Case {
        const char* what;
        void (*change)(GlyphLayout&);
        int32_t code;
        int32_t expected;
    };
    // Each case breaks one thing in an otherwise good layout or code. 40000 would fit a uint16_t
    // word, yet it is refused as a text value.
    const Case cases[] = {
        {"no columns", [](GlyphLayout& g) { g.MAX_COL = 0; }, '1', kGlyphBadLayout},
        {"area past the row", [](GlyphLayout& g) { g.START_COL = 3; }, '1', kGlyphBadLayout},
        {"repeat 0", [](GlyphLayout& g) { g.RCHR_SIZE = 0; }, '1', kGlyphBadLayout},
        {"transparent 2", [](GlyphLayout& g) { g.TRANSPARENT = 2; }, '1', kGlyphBadLayout},
        {"too narrow", [](GlyphLayout& g) { g.NO_COL = 6; }, '1', kGlyphDoesNotFit},
        {"starts too low", [](GlyphLayout& g) { g.CH_START_ROW = 3; }, '1', kGlyphDoesNotFit},
        {"text value", [](GlyphLayout& g) { g.CHR_VAL = 40000; }, '1', kGlyphBadValue},
        {"background value", [](GlyphLayout& g) { g.BACK_VAL = -40000; }, '1', kGlyphBadValue},
        {"write order", [](GlyphLayout& g) { g.WRITE_ORDER = 9; }, '1', kGlyphBadValue},
        {"code", [](GlyphLayout&) {}, 200, kGlyphBadCode},
        {"large repeat", [](GlyphLayout& g) { g.RCHR_SIZE = g.CCHR_SIZE = 5; }, '8',
         kGlyphDoesNotFit},
    };
    for (const Case& c : cases) {
        GlyphLayout layout = small_glyph_layout();
        c.change(layout);
        Table<uint16_t, 1, 64> cell{};
        int32_t error = 0;
        LILLE_INIT(cima, c.code, cell, 1, error, layout);
        EXPECT_EQ(error, c.expected) << c.what;
    }
}

TEST_F(DigitGlyphs, OtherWriteOrdersMirrorAndTurnTheGlyph) {
    GlyphLayout layout = small_glyph_layout();
    Table<uint16_t, 1, 64> cell{};
    int32_t error = -1;
    layout.WRITE_ORDER = 2; // rows from the bottom: "7" stands on its head
    LILLE_INIT(cima, '7', cell, 1, error, layout);
    EXPECT_EQ(error, 0);
    // The top stroke of the 7 moves from row 0 to row 6, so the flip is made within seven rows,
    // not the eight of the cell.
    for (int col = 1; col <= 8; ++col)
        EXPECT_EQ(cell[6 * 8 + col], (col >= 2 && col <= 6) ? 98 : 0) << col;
    layout.WRITE_ORDER = 1; // glyph columns become rows: "-" turns upright
    LILLE_INIT(cima, '-', cell, 1, error, layout);
    // The cell still holds the 7, with 98 in row 6 of column 4, so this also shows that composing
    // clears the old glyph.
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(cell[r * 8 + 4], (r >= 1 && r <= 5) ? 98 : 0) << r;
}

} // namespace
} // namespace vistel
