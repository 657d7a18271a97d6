#include "files/hotspot_section.h"

#include <algorithm>
#include <cstring>

#include "files/codec.h"
#include "files/hotspot_runs.h"
#include "store/store.h"
#include "support/fill_words.h"

namespace vistel {

namespace {

using hotspot_runs::Run;
using hotspot_runs::RunReader;

// From this many cells on a run is written by fill_words.
constexpr int32_t kLongRun = 64;

// Sets n values from p on to v (n at least 1). A frame has tens of
// thousands of runs of a few cells to a few dozen, so the cost of a run is
// in starting and ending its loop, and above all in guessing wrong where it
// ends: runs of eight and more are written in blocks of eight, the last
// block overlapping the one before; shorter ones in two blocks of four that
// overlap, or in three single stores that do. Inlined into the decoding
// loop: a call per run costs as much as the run. Long runs, most of the
// cells of an image, go to the widest stores the processor has, where the
// call is paid for.
template <typename T> [[gnu::always_inline]] inline void fill_run(T* p, int32_t n, T v) {
    static_assert(sizeof(T) == sizeof(std::uint32_t));
    if (n >= kLongRun) {
        // Cells are signed, pixels unsigned: the same 32 bits either way.
        fill_words(reinterpret_cast<std::uint32_t*>(p), static_cast<std::size_t>(n),
                   static_cast<std::uint32_t>(v));
        return;
    }
    if (n >= 8) {
        T block[8];
        std::fill_n(block, 8, v);
        for (int32_t i = 0; i + 8 <= n; i += 8)
            std::memcpy(p + i, block, sizeof block);
        std::memcpy(p + n - 8, block, sizeof block);
    } else if (n >= 4) {
        const T block[4] = {v, v, v, v};
        std::memcpy(p, block, sizeof block);
        std::memcpy(p + n - 4, block, sizeof block);
    } else {
        p[0] = v;
        p[n / 2] = v;
        p[n - 1] = v;
    }
}

// The image cells in row order, filled run by run, and with a sink their
// pixels too. A writer may own only the rows first_row..last_row of the
// image: it follows every run from the start, writes only inside its rows,
// and is done behind them.
class CellWriter {
public:
    CellWriter(int32_t cols, int32_t rows, const HotspotPixelSink* pixels, int32_t first_row,
               int32_t last_row)
        : m_cols(cols), m_rows(rows), m_first_row(first_row), m_last_row(last_row),
          m_pixels(pixels ? pixels->pixels : nullptr),
          m_colours(pixels ? pixels->colours : nullptr) {}

    bool full() const { return m_row > m_rows; }
    bool done() const { return m_row > m_last_row; }
    int32_t cells() const { return (m_row - 1) * m_cols + (m_col - 1); }
    // The cells in front of the writer's rows.
    int64_t first_cell() const { return static_cast<int64_t>(m_first_row - 1) * m_cols; }

    // Goes on at the cell behind the first `cell` cells, writing nothing.
    void move_to(int64_t cell) {
        m_row = static_cast<int32_t>(cell / m_cols) + 1;
        m_col = static_cast<int32_t>(cell % m_cols) + 1;
    }

    // Fills `length` cells (at least one) with v, stopping when the writer
    // is done: the rest of the run is dropped.
    void fill(int32_t length, uint8_t v) {
        // Most runs are short and end inside the row they start in.
        if (length >= 1 && length <= m_cols - m_col) {
            put(length, v);
            m_col += length;
            return;
        }
        int64_t left = std::max<int32_t>(length, 1);
        while (left > 0 && !done()) {
            const int32_t in_row = static_cast<int32_t>(
                std::min<int64_t>(left, static_cast<int64_t>(m_cols) - m_col + 1));
            put(in_row, v);
            left -= in_row;
            m_col += in_row;
            if (m_col > m_cols) {
                m_col = 1;
                ++m_row;
            }
        }
    }

private:
    // `count` cells from the current one on, all in the current row.
    void put(int32_t count, uint8_t v) {
        if (m_row < m_first_row)
            return;
        fill_run(store.FILMIMAGE[m_row].at_ptr(m_col), count, int32_t{v});
        if (m_pixels)
            fill_run(m_pixels +
                         static_cast<std::size_t>(m_row - 1) * static_cast<std::size_t>(m_cols) +
                         (m_col - 1),
                     count, (*m_colours)[v]);
    }

    int32_t m_cols;
    int32_t m_rows;
    int32_t m_first_row;
    int32_t m_last_row;
    int32_t m_row = 1;
    int32_t m_col = 1;
    std::uint32_t* m_pixels;
    const HotspotColours* m_colours;
};

// Decodes the runs from `from` on (a run that starts at or before the
// writer's first cell) into the writer's rows. Once the rows are written,
// gives where the last run read begins.
std::optional<HotspotRunStart> decode_runs(const HotspotRuns& runs, HotspotRunStart from,
                                           CellWriter& cells) {
    RunReader reader(runs, from.pos);
    Run run{};
    HotspotRunStart last = from;
    // The runs in front of the writer's rows are only counted, in a loop
    // that writes nothing.
    const int64_t first_cell = cells.first_cell();
    int64_t at = from.cell;
    while (at < first_cell) {
        reader.skip_short_runs(first_cell, at);
        if (at >= first_cell)
            break;
        last = {reader.pos(), at};
        if (!reader.next(run))
            break;
        const int64_t end = at + std::max<int32_t>(run.length, 1);
        if (end > first_cell) {
            cells.move_to(first_cell);
            cells.fill(static_cast<int32_t>(end - first_cell), run.v);
        }
        at = end;
    }
    if (at <= first_cell) {
        cells.move_to(at);
        if (at < first_cell)
            return std::nullopt;
    }
    while (!cells.done()) {
        last = {reader.pos(), at};
        if (!reader.next(run))
            return std::nullopt;
        cells.fill(run.length, run.v);
        at += std::max<int32_t>(run.length, 1);
    }
    return last;
}

bool region_inside_store(int32_t base, int32_t last, int32_t first) {
    return base >= 0 && first >= 1 && static_cast<int64_t>(base) + last <= TOTALNUMBEROFBYTES;
}

bool sink_fits(const HotspotPixelSink* pixels, const HotspotRuns& runs) {
    return pixels && pixels->pixels && pixels->colours && pixels->width == runs.cols &&
           pixels->height == runs.rows;
}

} // namespace

bool hotspot_size_fits(int32_t cols, int32_t rows) {
    return cols <= THHLINT::high && rows <= THRRINT::high;
}

bool hotspot_damaged(const HotspotDecode& decoded) {
    return decoded.status != HotspotSection::Full && decoded.status != HotspotSection::NoData;
}

std::string hotspot_fault_text(const HotspotDecode& decoded) {
    const std::string size = std::to_string(store.MAX_COL) + " x " + std::to_string(store.MAX_ROW);
    switch (decoded.status) {
    case HotspotSection::CutShort:
        return "ends after " + std::to_string(decoded.cells) + " of " +
               std::to_string(int64_t{store.MAX_COL} * store.MAX_ROW) + " cells";
    case HotspotSection::SizeTooLarge:
        return "has " + size + " cells, more than the " + std::to_string(THHLINT::high) + " x " +
               std::to_string(THRRINT::high) + " an image may have";
    case HotspotSection::OutsideStore:
        return "lies outside the file store";
    case HotspotSection::Full:
    case HotspotSection::NoData:
        break;
    }
    return {};
}

HotspotOpened open_hotspot_section(int32_t SFIL) {
    HotspotOpened opened;
    if (!TFILEPTR::contains(SFIL) || store.ENDOFDATA[SFIL] <= 0)
        return opened;
    HotspotRuns runs;
    runs.cols = store.MAX_COL;
    runs.rows = store.MAX_ROW;
    if (!hotspot_size_fits(runs.cols, runs.rows)) {
        opened.refused.status = HotspotSection::SizeTooLarge;
        return opened;
    }
    if (runs.cols <= 0 || runs.rows <= 0)
        return opened;

    runs.buf = &store.FILEBUFFERS;
    runs.base = store.STARTOFDATA[SFIL];
    runs.last = store.ENDOFDATA[SFIL];
    int32_t pos = store.FILEPTRS[SFIL];
    if (!region_inside_store(runs.base, runs.last, pos)) {
        opened.refused.status = HotspotSection::OutsideStore;
        return opened;
    }
    int32_t err = 0;
    int32_t header = 0;
    MICININT(header, store.FILEBUFFERS, pos, err, runs.base, runs.last);
    if (err != 0) {
        opened.refused.status = HotspotSection::CutShort;
        return opened;
    }
    runs.first_run = pos;
    opened.runs = runs;
    return opened;
}

HotspotRowsDecoded decode_hotspot_rows(const HotspotRuns& runs, HotspotRunStart from,
                                       int32_t first_row, int32_t last_row,
                                       const HotspotPixelSink* pixels) {
    CellWriter cells(runs.cols, runs.rows, sink_fits(pixels, runs) ? pixels : nullptr, first_row,
                     last_row);
    HotspotRowsDecoded decoded;
    decoded.next = decode_runs(runs, from, cells);
    decoded.cells = cells.cells();
    decoded.image_full = cells.full();
    return decoded;
}

HotspotDecode decode_hotspot_section(int32_t SFIL, const HotspotPixelSink* pixels) {
    const HotspotOpened opened = open_hotspot_section(SFIL);
    if (!opened.runs)
        return opened.refused;
    const HotspotRuns& runs = *opened.runs;
    const HotspotRowsDecoded rows =
        decode_hotspot_rows(runs, {runs.first_run, 0}, 1, runs.rows, pixels);
    return {rows.image_full ? HotspotSection::Full : HotspotSection::CutShort, rows.cells};
}

} // namespace vistel
