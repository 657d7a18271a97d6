#pragma once
// Which cells of each row of HRRDATA and OPDATA may hold something other
// than 0. A redraw writes a few hundred cells of each profile line; with the
// span of every row known, clearing a table costs the cells written before,
// not the whole table, and converting a line skips the cells that are 0.
//
// The one rule: every cell outside its row's span is 0. The routines that
// write these tables widen the spans as they write. Anything that only
// zeroes cells (reset_store returning the tables to zero pages, say) keeps
// the rule, so a span may be wider than what is left in the row, never
// narrower.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "views/profile/clear_if_written.h"

namespace vistel {

// Cells first..end - 1 of a row, counted from 0 at the row's first cell.
struct CellSpan {
    int32_t first = 0;
    int32_t end = 0;

    bool empty() const { return end <= first; }
    bool within(const CellSpan& other) const {
        return empty() || (other.first <= first && end <= other.end);
    }
};

// The spans of rows LO..HI of one table.
class WrittenSpans {
public:
    WrittenSpans(long lo, long hi) : m_lo(lo), m_spans(static_cast<std::size_t>(hi - lo + 1)) {}

    CellSpan& operator[](long row) { return m_spans[static_cast<std::size_t>(row - m_lo)]; }
    const CellSpan& operator[](long row) const {
        return m_spans[static_cast<std::size_t>(row - m_lo)];
    }

private:
    long m_lo;
    std::vector<CellSpan> m_spans;
};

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

// The spans of the store's HRRDATA (lines 1..MAX_LINES) and OPDATA (rows
// 0..kMaxRasterRow).
WrittenSpans& hrrdata_spans();
WrittenSpans& opdata_spans();

} // namespace vistel
