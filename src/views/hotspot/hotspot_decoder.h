#pragma once
// The run-length coded hot-spot image section of a point, decoded into
// store.FILMIMAGE.
//
// The section is an integer item (a header nobody uses), then runs until the
// image is full: a short count byte 1..255, or a 0 byte followed by an
// integer item holding the count, then the colour index byte. Runs cross row
// ends, a count of 0 or less still fills one cell, and the image may end
// inside a run; whatever follows is not read.

#include <array>
#include <cstdint>
#include <functional>

#include "raster/bitmap.h"

namespace vistel {

// The colour of every colour index as the hot-spot image draws it.
using HotspotPalette = std::array<ui::Color, 256>;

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

enum class HotspotSection {
    Full,         // every cell of the image was decoded
    NoData,       // the point has no data, or an image of no cells
    CutShort,     // the point's region ended before the image was full
    SizeTooLarge, // MAX_COL or MAX_ROW beyond what FILMIMAGE holds
    OutsideStore, // the point's region does not lie inside the file store
};

struct HotspotDecode {
    HotspotSection status = HotspotSection::NoData;
    // Cells decoded, in row order from row 1, column 1; the cells behind
    // them keep whatever FILMIMAGE held before.
    int32_t cells = 0;
};

// Whether an image of this size fits FILMIMAGE (0 columns or rows fit: an
// image of no cells).
bool hotspot_size_fits(int32_t cols, int32_t rows);

// Decodes the image section of point SFIL (its region of the file store
// from FILEPTRS[SFIL] to ENDOFDATA[SFIL]) into FILMIMAGE, for an image of
// MAX_COL x MAX_ROW cells. Only bytes of the point's own region are read.
// With `pixels`, every decoded cell is drawn in the same pass, run by run;
// the pixels of the cells not decoded stay as they are. A large image is
// decoded by `parts` bands of rows at the same time (0: as many as there
// are cores for); the result does not depend on the number of parts.
HotspotDecode decode_hotspot_section(int32_t SFIL, const HotspotPixels* pixels = nullptr,
                                     int parts = 0);

} // namespace vistel
