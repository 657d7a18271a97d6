/*
 * Fills and clears the profile tables while recording which part of each row may be nonzero.
 * Values go through write_line into a point's line, and convert_line turns that line into a row of
 * colour indices. Both leave half-open, zero-based spans in the store, which the clearing
 * functions use up, while IMAGE shares a single span of rows. A line being refilled needs
 * clear_line first, because write_line leaves older cells standing.
 */
#include "views/profile/profile_tables.h"

#include <algorithm>
#include <cstddef>

#include "views/profile/clear_if_written.h"

namespace vistel::profile_tables {

namespace {

// Zeroes the span of a row (CELLS is the row's first cell) and empties it.
// A row that the store has returned to zero pages since is only read, so it
// stays unresident.
template <class T> void clear_span(T* cells, CellSpan& span) {
    if (span.empty())
        return;
    clear_if_written(cells + span.first,
                     static_cast<std::size_t>(span.end - span.first) * sizeof(T));
    span = {};
}

} // namespace

void clear_line(long i) {
    clear_span(store.HRRDATA[i].data(), store.hrrdata_spans[i]);
}

void write_line(long i, const int32_t* cells, const float* values, int32_t entries) {
    THHL& line = store.HRRDATA[i];
    int32_t first = NO_OF_PIXELS;
    int32_t end = 0;
    for (int32_t k = 0; k < entries; ++k) {
        const int32_t cell = cells[k];
        if (!THHL::contains(cell))
            continue;
        line[cell] = values[k];
        // Cells count from 1 and spans from 0, so cells 5 and 9 give the span {4, 9}.
        first = std::min(first, cell - 1);
        end = std::max(end, cell);
    }
    // With no cell accepted, first is still NO_OF_PIXELS and end 0, and the recorded span must
    // stay as it was.
    if (first >= end)
        return;
    CellSpan& span = store.hrrdata_spans[i];
    span = span.empty() ? CellSpan{first, end}
                        : CellSpan{std::min(span.first, first), std::max(span.end, end)};
}

void convert_line(long j, long point, const ConvertTable& convert) {
    const CellSpan span = store.hrrdata_spans[point];
    CellSpan& written = store.opdata_spans[j];
    uint8_t* out = store.OPDATA[j].data();
    // Converting overwrites only the new span. Going from {10, 50} to {20, 60} would leave old
    // colours in 10..19 without this clear.
    if (!written.within(span))
        clear_span(out, written);
    const float* line = store.HRRDATA[point].data();
    convert.convert(line + span.first, out + span.first, span.end - span.first);
    if (!span.empty())
        written = span;
}

void clear_row(long j) {
    clear_span(store.OPDATA[j].data(), store.opdata_spans[j]);
}

void note_image_rows(long first, long end) {
    if (end <= first)
        return;
    CellSpan& rows = store.image_rows;
    const CellSpan added{static_cast<int32_t>(first), static_cast<int32_t>(end)};
    rows = rows.empty()
               ? added
               : CellSpan{std::min(rows.first, added.first), std::max(rows.end, added.end)};
}

void clear_image_rows(long first, long last) {
    CellSpan& rows = store.image_rows;
    const long from = std::max<long>(first, rows.first);
    // last is inclusive, hence the + 1. With rows {10, 100}, clearing 0..39 zeroes 10..39 and
    // leaves {40, 100}.
    const long to = std::min<long>(last + 1, rows.end);
    for (long y = from; y < to; ++y)
        clear_if_written(store.IMAGE[y].data(), NO_OF_PIXELS);
    // The span keeps the written rows on either side of those cleared.
    if (from >= to)
        return;
    // Clearing 40..59 inside {10, 100} matches no branch, as one span cannot hold a gap.
    if (from <= rows.first && to >= rows.end)
        rows = {};
    else if (from <= rows.first)
        rows.first = static_cast<int32_t>(to);
    else if (to >= rows.end)
        rows.end = static_cast<int32_t>(from);
}

} // namespace vistel::profile_tables
