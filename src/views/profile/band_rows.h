#pragma once
// One raster row of a profile line: the colour index of every raster column
// and its colour. Raster column x shows profile column source(x) (0-based)
// of the line's colour indices, about the centre and DPIXEL_FAKTOR pixels
// per profile column; the two mark columns show the mark index, and columns
// whose shifted profile column lies off the line show 0.
//
// Most of a line is 0 (the span of its converted cells is a few hundred
// columns wide), so a row starts as the row of an empty line and only the
// raster columns whose profile column lies in the span are looked up. The
// profile column a raster column shows grows with x, so those raster
// columns are one run, found by bisection.

#include <cstdint>

#include "raster/bitmap.h"
#include "store/store_types.h"

namespace vistel {

class BandRows {
public:
    // PIXELS_PER_COLUMN raster pixels per profile column, the picture's
    // width, the column shift, the raster's width and the colour table.
    BandRows(int32_t pixels_per_column, int32_t picture_width, int32_t shift, int32_t raster_width,
             const LOOK_UP_ARR& look);

    // Raster columns 0..index_end() - 1 get a colour index, and columns
    // 0..pixel_end() - 1 of the raster a colour.
    int32_t index_end() const { return m_index_end; }
    int32_t pixel_end() const { return m_pixel_end; }

    // The row of a line whose colour indices are DATA (1024 of them, 0
    // outside SPAN): INDICES[0..index_end) and PIXELS[0..pixel_end).
    void compose(const uint8_t* data, const CellSpan& span, uint8_t* indices,
                 ui::Color* pixels) const;

    // The same, looked up column by column: what compose must give.
    void compose_plain(const uint8_t* data, uint8_t* indices, ui::Color* pixels) const;

private:
    uint8_t index_at(int32_t x, const uint8_t* data) const;

    // Per raster column: the profile column shown (or kMark, kNone), and
    // the shifted profile column before the line's ends are applied, which
    // grows with x.
    int16_t m_source[NO_OF_PIXELS] = {};
    int32_t m_column[NO_OF_PIXELS] = {};
    // The row of an empty line.
    uint8_t m_blank_indices[NO_OF_PIXELS] = {};
    ui::Color m_blank_pixels[NO_OF_PIXELS] = {};
    ui::Color m_colours[256] = {};
    int32_t m_index_end = 0;
    int32_t m_pixel_end = 0;
};

} // namespace vistel
