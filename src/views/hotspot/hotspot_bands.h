#pragma once
// The hot-spot image section decoded by bands of rows at the same time, and
// drawn into a bitmap while it is decoded.

#include <cstdint>
#include <functional>
#include <type_traits>

#include "files/hotspot_section.h"
#include "raster/bitmap.h"

namespace vistel {

// The colour of every colour index as the hot-spot image draws it.
using HotspotPalette = HotspotColours;
static_assert(std::is_same_v<HotspotPalette::value_type, ui::Color>);

// Told of each band of rows the decoder has finished drawing, rows
// first .. last - 1 of the bitmap, on the thread that drew it; bands run at
// the same time. The band's rows hold what the section gave them: all of
// their pixels unless the section was cut short.
using HotspotBandDrawn = std::function<void(int first, int last)>;

// Where the decoder also draws the cells it decodes, one pixel per cell:
// cell (r, k) becomes pixel (k - 1, r - 1) of `bitmap` in `colours`[v]. A
// bitmap of another size than MAX_COL x MAX_ROW is not drawn.
struct HotspotPixels {
    ui::Bitmap* bitmap = nullptr;
    const HotspotPalette* colours = nullptr;
    const HotspotBandDrawn* band_drawn = nullptr; // none: nobody is told
};

// decode_hotspot_section(SFIL) with the pixels drawn, a large image decoded
// by `parts` bands of rows at the same time (0: as many as the split policy
// gives for its size). The cells, the pixels and the result do not depend on
// the number of parts.
HotspotDecode decode_hotspot_in_bands(int32_t SFIL, const HotspotPixels* pixels = nullptr,
                                      int parts = 0);

} // namespace vistel
