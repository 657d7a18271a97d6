#pragma once
// The pixel font of the range profile picture: 7 x 7 base glyphs, and the
// 17 characters that numbers need turned into ready-made cells of colour
// indices, small (8 x 8) and large (16 x 16).

#include <cstdint>

#include "store/store_types.h"

namespace vistel {

// Pixel 0 of a glyph row is always clear; 1..7 run from left to right.
using T_LINE_CHR = Table<bool, 0, 7>;
using T_CHR = Table<T_LINE_CHR, 1, 7>;

struct T_ONE_CHR {
    bool EXST; // the character has a pattern
    T_CHR IMC;
};

// Cell word r * 8 + c for cell row r (0..7) and cell column c (1..8).
struct T_RLILLE {
    Table<uint16_t, 1, 64> L;
};
// Cell word r * 16 + c for cell row r (0..15) and cell column c (1..16).
struct T_RSTOR {
    Table<uint16_t, 1, 256> L;
};

struct T_CHR_SET {
    Table<T_ONE_CHR, 0, 127> A;
    Table<T_RLILLE, 0, 16> LILLE;
    Table<T_RSTOR, 0, 16> STORE;
};

// Digit-glyph number of each character of a number label: "0".."9" are
// 0..9, then "+", "-", ".", "E", ":", "H", "V"; -1 for any other character.
int32_t digit_glyph_number(char c);
// The character of digit-glyph number g (0..16).
char digit_glyph_char(int32_t g);

// Colour index of a set pixel in a digit glyph (near-white text).
inline constexpr uint16_t kGlyphTextIndex = 98;

// Error codes of the composer.
inline constexpr int32_t kGlyphBadLayout = 201;
inline constexpr int32_t kGlyphDoesNotFit = 202;
inline constexpr int32_t kGlyphBadValue = 78;
inline constexpr int32_t kGlyphBadCode = 65;

// Where and how one character is composed into a cell. The fields follow
// the composer's parameter list; all positions are 1-based.
struct GlyphLayout {
    int32_t MAX_COL, MAX_ROW;           // words per row, rows of the target
    int32_t START_COL, START_ROW;       // top-left corner of the area to fill
    int32_t CH_START_COL, CH_START_ROW; // where the glyph starts inside the area
    int32_t NO_COL, NO_ROW;             // size of the area
    int32_t SPACE_NO;                   // columns between characters of a string
    int32_t WRITE_ORDER;                // orientation 0..7
    int32_t RCHR_SIZE, CCHR_SIZE;       // repeat of each glyph row, each glyph column
    int32_t TRANSPARENT;                // 1: fill the area with BACK_VAL first
    double CHR_VAL, BACK_VAL;
};

// The layouts of the two digit-glyph sizes.
GlyphLayout small_glyph_layout();
GlyphLayout large_glyph_layout();

// Builds the base glyphs and then the digit glyphs; IER is 0 on success.
void INIT_CHR(T_CHR_SET& CIMA, int32_t& IER);
// Builds the 17 small and 17 large digit glyphs from the base glyphs.
void INIT_CHARS(T_CHR_SET& CIMA, int32_t& ERR);

// Compose character ASCII_VALUE into the target cell from word BUF_ST on.
// An error does not stop the composer; the last one found is left in IER.
// Words outside the cell are never written, whatever the layout says.
void LILLE_INIT(const T_CHR_SET& CIMA, int32_t ASCII_VALUE, Table<uint16_t, 1, 64>& WRDS,
                int32_t BUF_ST, int32_t& IER, const GlyphLayout& layout);
void STOR_INIT(const T_CHR_SET& CIMA, int32_t ASCII_VALUE, Table<uint16_t, 1, 256>& WRDS,
               int32_t BUF_ST, int32_t& IER, const GlyphLayout& layout);

} // namespace vistel
