#include "views/hotspot/hotspot_decoder.h"

#include <algorithm>
#include <cstring>

#include "files/codec.h"
#include "shell/store.h"

namespace vistel {

namespace {

// A count byte of 0 says that an integer item with the count follows.
constexpr uint8_t kLongCount = 0;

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
// loop: a call per run costs as much as the run.
template <typename T> [[gnu::always_inline]] inline void fill_run(T* p, int32_t n, T v) {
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
// pixels too.
class CellWriter {
public:
    CellWriter(int32_t cols, int32_t rows, const HotspotPixels* pixels)
        : m_cols(cols), m_rows(rows), m_bitmap(pixels ? pixels->bitmap : nullptr),
          m_colours(pixels ? pixels->colours : nullptr) {}

    bool full() const { return m_row > m_rows; }
    int32_t cells() const { return (m_row - 1) * m_cols + (m_col - 1); }

    // Fills `length` cells (at least one) with v, stopping when the image is
    // full: the rest of the run is dropped.
    void fill(int32_t length, uint8_t v) {
        // Most runs are short and end inside the row they start in.
        if (length >= 1 && length <= m_cols - m_col) {
            put(length, v);
            m_col += length;
            return;
        }
        int64_t left = std::max<int32_t>(length, 1);
        while (left > 0 && !full()) {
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
        fill_run(store.FILMIMAGE[m_row].at_ptr(m_col), count, int32_t{v});
        if (m_bitmap)
            fill_run(m_bitmap->row(m_row - 1) + (m_col - 1), count, (*m_colours)[v]);
    }

    int32_t m_cols;
    int32_t m_rows;
    int32_t m_row = 1;
    int32_t m_col = 1;
    ui::Bitmap* m_bitmap;
    const HotspotPalette* m_colours;
};

} // namespace

bool hotspot_size_fits(int32_t cols, int32_t rows) {
    return cols <= THHLINT::high && rows <= THRRINT::high;
}

HotspotDecode decode_hotspot_section(int32_t SFIL, const HotspotPixels* pixels) {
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

    const PTRT_FILEBUFFERS& buf = store.FILEBUFFERS;
    int32_t err = 0;
    int32_t header = 0;
    MICININT(header, buf, pos, err, region.base, region.last);

    // The single bytes of the runs are taken straight from the region, as
    // GETMICBYTE would take them: a frame has some hundred thousand runs.
    // byte(p) is the region's byte at relative position p.
    const uint8_t* region_bytes = buf.at_ptr(region.base + 1);
    const auto byte = [region_bytes](int32_t p) { return region_bytes[p - 1]; };

    const bool fits = pixels && pixels->bitmap && pixels->colours &&
                      pixels->bitmap->width() == cols && pixels->bitmap->height() == rows;
    CellWriter cells(cols, rows, fits ? pixels : nullptr);
    // Every byte is taken only after checking that it lies in the region, so
    // a short section never reaches into the next point's bytes.
    while (err == 0 && !cells.full()) {
        if (pos > region.last)
            break;
        const uint8_t count = byte(pos++);
        int32_t length = count;
        if (count == kLongCount)
            MICININT(length, buf, pos, err, region.base, region.last);
        if (err != 0 || pos > region.last)
            break;
        cells.fill(length, byte(pos++));
    }

    result.cells = cells.cells();
    result.status = cells.full() ? HotspotSection::Full : HotspotSection::CutShort;
    return result;
}

} // namespace vistel
