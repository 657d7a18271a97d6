#include "views/hotspot/hotspot_bands.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "support/parallel_parts.h"
#include "support/parallel_policy.h"

namespace vistel {

namespace {

// Where each band's reader left the runs, for the readers of the bands
// below it. Following the runs from the top to a band costs the reader of
// a low band a good part of a frame; the bands are decoded a few rounds
// one after the other on each thread, so the band above has mostly been
// written by then, and a reader starts where the nearest band above it
// that is done left off. Where a reader starts changes nothing it writes.
class BandEnds {
public:
    explicit BandEnds(int parts) : m_ends(static_cast<std::size_t>(parts)) {}

    // Cells are counted in 32 bits here.
    static_assert(int64_t{THHLINT::high} * THRRINT::high <= int64_t{UINT32_MAX});

    void publish(int part, const HotspotRunStart& end) {
        // A position is at least 1, so 0 says that nothing was published.
        const uint64_t packed = (static_cast<uint64_t>(static_cast<uint32_t>(end.pos)) << 32) |
                                static_cast<uint32_t>(end.cell);
        m_ends[static_cast<std::size_t>(part)].store(packed, std::memory_order_release);
    }

    HotspotRunStart start_for(int part, const HotspotRunStart& first) const {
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

// The bitmap's pixels as the section reader's sink, when the bitmap has the
// image's size.
HotspotPixelSink pixel_sink(const HotspotPixels* pixels, const HotspotRuns& runs) {
    if (!pixels || !pixels->bitmap || !pixels->colours || pixels->bitmap->width() != runs.cols ||
        pixels->bitmap->height() != runs.rows)
        return {};
    return {pixels->bitmap->row(0), runs.cols, runs.rows, pixels->colours};
}

} // namespace

HotspotDecode decode_hotspot_in_bands(int32_t SFIL, const HotspotPixels* pixels, int parts) {
    const HotspotOpened opened = open_hotspot_section(SFIL);
    if (!opened.runs)
        return opened.refused;
    const HotspotRuns& runs = *opened.runs;
    const HotspotPixelSink sink = pixel_sink(pixels, runs);
    const HotspotBandDrawn* band_drawn = sink.pixels ? pixels->band_drawn : nullptr;
    if (parts <= 0)
        parts = split_picture(SplitPass::HotspotDecode, runs.rows,
                              static_cast<int64_t>(runs.cols) * runs.rows)
                    .parts;
    parts = std::min(parts, row_blocks(runs.rows, kPictureRowBlock));
    // The last band's reader follows the runs to the end, as one reader of
    // the whole image would.
    HotspotRowsDecoded last;
    BandEnds ends(parts);
    run_in_parts(parts, [&](int part) {
        const RowRange band = part_rows_in_blocks(runs.rows, parts, part, kPictureRowBlock);
        const HotspotRowsDecoded rows = decode_hotspot_rows(
            runs, ends.start_for(part, {runs.first_run, 0}), band.first + 1, band.last, &sink);
        if (rows.next)
            ends.publish(part, *rows.next);
        if (band_drawn && *band_drawn && band.first < band.last)
            (*band_drawn)(band.first, band.last);
        if (part == parts - 1)
            last = rows;
    });
    return {last.image_full ? HotspotSection::Full : HotspotSection::CutShort, last.cells};
}

} // namespace vistel
