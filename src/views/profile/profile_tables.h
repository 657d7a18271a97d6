#pragma once
// The only writers of the store's HRRDATA (the profile line of every point)
// and OPDATA (its colour indices, one row per line shown). A redraw writes a
// few hundred cells of each line; with the span of every row known
// (store.hrrdata_spans, store.opdata_spans), clearing a table costs the
// cells written before, not the whole table, and converting a line skips
// the cells that are 0.
//
// The one rule: every cell outside its row's span is 0. The writers here
// widen the spans as they write. Anything that only zeroes cells
// (reset_store returning the tables to zero pages, say) keeps the rule, so
// a span may be wider than what is left in the row, never narrower.
//
// Rows are independent: parts of a split pass may write different rows at
// the same time.

#include <cstdint>

#include "store/store.h"
#include "views/profile/convert_table.h"

namespace vistel::profile_tables {

// HRRDATA[i] := 0.
void clear_line(long i);

// HRRDATA[i][cells[k]] := values[k] for k = 0..entries - 1, in order, on a
// line just cleared; a cell off the line is skipped.
void write_line(long i, const int32_t* cells, const float* values, int32_t entries);

// OPDATA[j][c - 1] := convert(HRRDATA[point][c]) for every cell c; only the
// line's span can be other than 0, and 0 converts to 0.
void convert_line(long j, long point, const ConvertTable& convert);

// OPDATA[j] := 0.
void clear_row(long j);

// IMAGE has no writer of its own: the raster's drawing says which rows it
// is about to write, rows first..end - 1, before writing them.
void note_image_rows(long first, long end);

// IMAGE[first..last] := 0. Rows never written are not touched: reading them
// would map the shared zero page, and every later write into such a page
// then costs a copy and a flush of every processor's address cache.
void clear_image_rows(long first, long last);

// The spans, for the readers.
inline const CellSpan& line_span(long i) {
    return store.hrrdata_spans[i];
}
inline const CellSpan& row_span(long j) {
    return store.opdata_spans[j];
}

} // namespace vistel::profile_tables
