#pragma once
// How the hot-spot image's decoding is split into bands of rows that run at
// the same time: the one place that says when, into how many, and where the
// bands are cut.

#include <cstdint>

#include "raster/bitmap.h"
#include "support/parallel_parts.h"

namespace vistel {

// Images from this many cells on are decoded by bands of rows at the same
// time: writing the cells and pixels of a large image is bound by memory,
// which several cores fill faster than one, while following the runs up to
// a band costs a small part of that.
inline constexpr int64_t kHotspotBandSplitCells = 64 * 1024;

// Bands are cut at multiples of this many rows: the comparing copy of each
// band into the window's picture needs whole tiles of rows.
inline constexpr int kHotspotBandRowBlock = ui::kPartRowBlock;

// The number of bands of an image of `cols` x `rows` cells: one for a small
// image; for a large one a few per thread, so that bands of many runs and
// bands of few share the work out evenly. The decoder takes no more bands
// than the image has blocks of rows.
inline int hotspot_band_parts(int32_t cols, int32_t rows) {
    return static_cast<int64_t>(cols) * rows >= kHotspotBandSplitCells ? interleaved_parts() : 1;
}

} // namespace vistel
