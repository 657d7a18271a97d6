#include "views/hotspot/hotspot_decoder.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "files/codec.h"
#include "store/store.h"
#include "support/fill_words.h"
#include "support/parallel_parts.h"

namespace vistel {

namespace {

// A count byte of 0 says that an integer item with the count follows.
constexpr uint8_t kLongCount = 0;

// From this many cells on a run is written by fill_words.
constexpr int32_t kLongRun = 64;

struct Region {
    int32_t base = 0; // STARTOFDATA: byte p of the region is FILEBUFFERS[base + p]
    int32_t last = 0; // ENDOFDATA: the last position of the region
};

bool region_inside_store(const Region& region, int32_t first) {
    return region.base >= 0 && first >= 1 &&
           static_cast<int64_t>(region.base) + region.last <= TOTALNUMBEROFBYTES;
}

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

// The image cells in row order, filled run by run, and with a bitmap their
// pixels too. A writer may own only the rows first_row..last_row of the
// image: it follows every run from the start, writes only inside its rows,
// and is done behind them.
class CellWriter {
public:
    CellWriter(int32_t cols, int32_t rows, const HotspotPixels* pixels, int32_t first_row,
               int32_t last_row)
        : m_cols(cols), m_rows(rows), m_first_row(first_row), m_last_row(last_row),
          m_bitmap(pixels ? pixels->bitmap : nullptr),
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
        if (m_bitmap)
            fill_run(m_bitmap->row(m_row - 1) + (m_col - 1), count, (*m_colours)[v]);
    }

    int32_t m_cols;
    int32_t m_rows;
    int32_t m_first_row;
    int32_t m_last_row;
    int32_t m_row = 1;
    int32_t m_col = 1;
    ui::Bitmap* m_bitmap;
    const HotspotPalette* m_colours;
};

// The runs of a section: the region's bytes from `start` on, the header
// already read.
struct Runs {
    const PTRT_FILEBUFFERS* buf;
    Region region;
    int32_t start;
};

// Where a run begins: its count byte's position and the cell it starts at.
struct RunStart {
    int32_t pos = 0;
    int64_t cell = 0;
};

// One run: `length` cells (at least one, whatever the count says) of
// colour index v.
struct Run {
    int32_t length;
    uint8_t v;
};

// Reads the runs of a section one by one. Every byte is taken only after
// checking that it lies in the region, so a short section never reaches
// into the next point's bytes.
class RunReader {
public:
    RunReader(const Runs& runs, int32_t pos)
        : m_buf(*runs.buf), m_region(runs.region), m_pos(pos),
          // The single bytes of the runs are taken straight from the
          // region, as GETMICBYTE would take them: a frame has some hundred
          // thousand runs.
          m_bytes(m_buf.at_ptr(runs.region.base + 1)) {}

    int32_t pos() const { return m_pos; }

    // False at the end of the region or of its bytes.
    [[gnu::always_inline]] bool next(Run& run) {
        if (m_pos > m_region.last)
            return false;
        const uint8_t count = byte(m_pos++);
        int32_t length = count;
        if (count == kLongCount)
            MICININT(length, m_buf, m_pos, m_err, m_region.base, m_region.last);
        if (m_err != 0 || m_pos > m_region.last)
            return false;
        run = {length, byte(m_pos++)};
        return true;
    }

    // Passes over the runs of a short count that end at or before cell
    // `until`, `at` being the cell the next run starts at: how the writer of
    // a band gets to its rows. A writer that starts from the top passes
    // every run above its rows, one at a time a good part of a frame; with
    // SSE2 eight runs at once are summed while no count among them is 0
    // (a long count follows) and they end before `until`. Only bytes of the
    // region are read.
    void skip_short_runs(int64_t until, int64_t& at) {
        int32_t pos = m_pos;
        int64_t cell = at;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i count_bytes = _mm_set1_epi16(0x00FF);
        while (pos + 15 <= m_region.last) {
            const __m128i runs =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_bytes + (pos - 1)));
            // Counts are the even bytes; a 0 among them starts a long count.
            if ((_mm_movemask_epi8(_mm_cmpeq_epi8(runs, zero)) & 0x5555) != 0)
                break;
            const __m128i sums = _mm_sad_epu8(_mm_and_si128(runs, count_bytes), zero);
            const int64_t cells = _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
            if (cell + cells > until)
                break;
            cell += cells;
            pos += 16;
        }
#endif
        while (pos < m_region.last) {
            const uint8_t count = byte(pos);
            if (count == kLongCount || cell + count > until)
                break;
            cell += count;
            pos += 2;
        }
        m_pos = pos;
        at = cell;
    }

private:
    // The region's byte at relative position p.
    uint8_t byte(int32_t p) const {
        return m_bytes[p - 1];
    }

    const PTRT_FILEBUFFERS& m_buf;
    Region m_region;
    int32_t m_pos;
    int32_t m_err = 0;
    const uint8_t* m_bytes;
};

// Decodes the runs from `from` on (a run that starts at or before the
// writer's first cell) into the writer's rows. Once the rows are written,
// gives where the last run read begins: a run that ends at or beyond the
// rows, from which the writer of the next rows can start.
std::optional<RunStart> decode_runs(const Runs& runs, RunStart from, CellWriter& cells) {
    RunReader reader(runs, from.pos);
    Run run{};
    RunStart last = from;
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

// Where each band's writer left the runs, for the writers of the bands
// below it. Following the runs from the top to a band costs the writer of
// a low band a good part of a frame; the bands are decoded a few rounds
// one after the other on each thread, so the band above has mostly been
// written by then, and a writer starts where the nearest band above it
// that is done left off. Where a writer starts changes nothing it writes.
class BandEnds {
public:
    explicit BandEnds(int parts) : m_ends(static_cast<std::size_t>(parts)) {}

    // Cells are counted in 32 bits here.
    static_assert(int64_t{THHLINT::high} * THRRINT::high <= int64_t{UINT32_MAX});

    void publish(int part, const RunStart& end) {
        // A position is at least 1, so 0 says that nothing was published.
        const uint64_t packed = (static_cast<uint64_t>(static_cast<uint32_t>(end.pos)) << 32) |
                                static_cast<uint32_t>(end.cell);
        m_ends[static_cast<std::size_t>(part)].store(packed, std::memory_order_release);
    }

    RunStart start_for(int part, const RunStart& first) const {
        for (int p = part - 1; p >= 0; --p) {
            const uint64_t packed =
                m_ends[static_cast<std::size_t>(p)].load(std::memory_order_acquire);
            if (packed != 0)
                return {static_cast<int32_t>(packed >> 32),
                        static_cast<int64_t>(packed & 0xFFFFFFFFu)};
        }
        return first;
    }

private:
    std::vector<std::atomic<uint64_t>> m_ends;
};

// Images from this many cells on are decoded by bands of rows at the same
// time: writing the cells and pixels of a large image is bound by memory,
// which several cores fill faster than one, while following the runs up to
// a band costs a small part of that.
constexpr int64_t kSplitCells = 64 * 1024;

} // namespace

bool hotspot_size_fits(int32_t cols, int32_t rows) {
    return cols <= THHLINT::high && rows <= THRRINT::high;
}

HotspotDecode decode_hotspot_section(int32_t SFIL, const HotspotPixels* pixels, int parts) {
    HotspotDecode result;
    if (!TFILEPTR::contains(SFIL) || store.ENDOFDATA[SFIL] <= 0)
        return result;
    const int32_t cols = store.MAX_COL;
    const int32_t rows = store.MAX_ROW;
    if (!hotspot_size_fits(cols, rows)) {
        result.status = HotspotSection::SizeTooLarge;
        return result;
    }
    if (cols <= 0 || rows <= 0)
        return result;

    const Region region{store.STARTOFDATA[SFIL], store.ENDOFDATA[SFIL]};
    int32_t pos = store.FILEPTRS[SFIL];
    if (!region_inside_store(region, pos)) {
        result.status = HotspotSection::OutsideStore;
        return result;
    }

    int32_t err = 0;
    int32_t header = 0;
    MICININT(header, store.FILEBUFFERS, pos, err, region.base, region.last);
    if (err != 0) {
        result.status = HotspotSection::CutShort;
        return result;
    }
    const Runs runs{&store.FILEBUFFERS, region, pos};

    const bool fits = pixels && pixels->bitmap && pixels->colours &&
                      pixels->bitmap->width() == cols && pixels->bitmap->height() == rows;
    const HotspotPixels* drawn = fits ? pixels : nullptr;
    if (parts <= 0)
        parts = static_cast<int64_t>(cols) * rows >= kSplitCells ? interleaved_parts() : 1;
    parts = std::min(parts, row_blocks(rows, ui::kPartRowBlock));
    // The last band's writer follows the runs to the end, as one writer of
    // the whole image would.
    std::optional<CellWriter> last;
    BandEnds ends(parts);
    run_in_parts(parts, [&](int part) {
        const RowRange band = part_rows_in_blocks(rows, parts, part, ui::kPartRowBlock);
        CellWriter cells(cols, rows, drawn, band.first + 1, band.last);
        if (const auto end = decode_runs(runs, ends.start_for(part, {runs.start, 0}), cells))
            ends.publish(part, *end);
        if (drawn && drawn->band_drawn && band.first < band.last)
            (*drawn->band_drawn)(band.first, band.last);
        if (part == parts - 1)
            last = cells;
    });
    const CellWriter& cells = *last;
    result.cells = cells.cells();
    result.status = cells.full() ? HotspotSection::Full : HotspotSection::CutShort;
    return result;
}

} // namespace vistel
