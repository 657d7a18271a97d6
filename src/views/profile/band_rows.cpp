/*
 * Works out once which profile column each raster column shows, then composes any number of rows
 * from that map. The constructor also prepares the row of an all-zero line. compose copies that
 * row and looks up only the raster columns of the span, while compose_plain looks up every column
 * and needs no span.
 */
#include "views/profile/band_rows.h"

#include <algorithm>
#include <cstring>

#include "views/profile/profile_display.h"

namespace vistel {

namespace {

// Both markers are negative, so they cannot be taken for a profile column, and index_at sorts out
// real columns with one test.
constexpr int16_t kMark = -2;
constexpr int16_t kNone = -1;

} // namespace

BandRows::BandRows(int32_t pixels_per_column, int32_t picture_width, int32_t shift,
                   int32_t raster_width, const LOOK_UP_ARR& look) {
    const int32_t p = pixels_per_column;
    auto set = [this, shift](int32_t x, int32_t q, int32_t top) {
        const int32_t column = q + shift;
        // The shifted column is kept even for marks and for columns off the line, because compose
        // bisects m_column and needs it without gaps or drops.
        m_column[x] = column;
        if (x == MARK1 || x == MARK3)
            m_source[x] = kMark;
        else
            m_source[x] = column >= 0 && column <= top ? static_cast<int16_t>(column) : kNone;
    };
    // The left half from the centre outward, then the right half; the last
    // profile column is shown on the right only.
    int32_t x = 255;
    // With p = 3, raster columns 255, 254 and 253 show profile column 255, and 252 to 250 show
    // 254.
    for (int32_t q = 255; x >= 0 && q >= 0; --q)
        for (int32_t r = 0; r < p && x >= 0; ++r, --x)
            set(x, q, NO_OF_PIXELS - 2);
    x = 256;
    // The picture width is tested only between profile columns, so the last one is drawn at full
    // width: with p = 4 and a width of 258, columns 256 to 259 are filled and x ends at 260.
    for (int32_t q = 256; x < picture_width && q < picture_width; ++q)
        for (int32_t r = 0; r < p && x < NO_OF_PIXELS; ++r, ++x)
            set(x, q, NO_OF_PIXELS - 1);
    m_index_end = std::max(x, 256);
    // Never above m_index_end, so each pixel that gets a colour also has an index to take it from.
    m_pixel_end = std::min({raster_width, NO_OF_PIXELS, m_index_end});
    m_pixel_end = std::max(m_pixel_end, 0);

    for (int v = 0; v < 256; ++v)
        m_colours[v] = static_cast<ui::Color>(look[v]);
    const uint8_t zeros[NO_OF_PIXELS] = {};
    for (int32_t c = 0; c < m_index_end; ++c) {
        m_blank_indices[c] = index_at(c, zeros);
        m_blank_pixels[c] = m_colours[m_blank_indices[c]];
    }
}

uint8_t BandRows::index_at(int32_t x, const uint8_t* data) const {
    const int16_t from = m_source[x];
    return from >= 0 ? data[from] : from == kMark ? kMarkIndex : uint8_t{0};
}

void BandRows::compose(const uint8_t* data, const CellSpan& span, uint8_t* indices,
                       ui::Color* pixels) const {
    std::memcpy(indices, m_blank_indices, static_cast<std::size_t>(m_index_end));
    std::memcpy(pixels, m_blank_pixels, static_cast<std::size_t>(m_pixel_end) * sizeof(ui::Color));
    if (span.empty())
        return;
    const int32_t* columns = m_column;
    const int32_t* end = m_column + m_index_end;
    // With p = 2, no shift and a span from 300 up to but not including 302, the run is raster
    // columns 344 to 347.
    const int32_t* from = std::lower_bound(columns, end, span.first);
    const int32_t* to = std::lower_bound(from, end, span.end);
    const auto first = static_cast<int32_t>(from - columns);
    const auto last = static_cast<int32_t>(to - columns);
    // Columns from here to the end of the run lie beyond the raster and get an index but no pixel.
    const int32_t coloured = std::min(last, m_pixel_end);
    int32_t x = first;
    for (; x < coloured; ++x) {
        const uint8_t v = index_at(x, data);
        indices[x] = v;
        pixels[x] = m_colours[v];
    }
    for (; x < last; ++x)
        indices[x] = index_at(x, data);
}

void BandRows::compose_plain(const uint8_t* data, uint8_t* indices, ui::Color* pixels) const {
    for (int32_t x = 0; x < m_index_end; ++x) {
        indices[x] = index_at(x, data);
        if (x < m_pixel_end)
            pixels[x] = m_colours[indices[x]];
    }
}

} // namespace vistel
