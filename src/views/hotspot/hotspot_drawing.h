#pragma once
// Drawing the hot-spot image: every cell of FILMIMAGE becomes a square of
// FILMZOOM x FILMZOOM pixels of its colour, row 1 at the top.

#include <array>
#include <cstdint>

#include "raster/bitmap.h"
#include "views/hotspot/hotspot_bands.h"

namespace vistel {

// Colour index 254 and 255 have colours of their own in the hot-spot image;
// every other index takes the colour table's entry.
inline constexpr ui::Color kHotspotColour254 = ui::rgb(20, 100, 100);
inline constexpr ui::Color kHotspotColour255 = ui::rgb(0, 0, 255);

// The colour of every index as the hot-spot image draws it.
HotspotPalette hotspot_palette();

// Width and height of the picture of a MAX_COL x MAX_ROW image at FILMZOOM.
int32_t hotspot_width();
int32_t hotspot_height();

// Draws the first `cells` cells of FILMIMAGE, in row order, onto the bitmap;
// the pixels of the cells behind them stay as they are.
void draw_hotspot_cells(ui::Bitmap& bitmap, int32_t cells);

// Decodes point SFIL's image into FILMIMAGE and draws it into MYBITMAP,
// sized to the image: first the bitmap's empty rectangle (black outline,
// white inside), then the decoded cells. A point without data, or the part
// of an image its section does not reach, shows the rectangle. At zoom 1 the
// cells are drawn while they are decoded, and the rectangle only when some
// of it shows.
HotspotDecode LOADMICROFILE(int32_t SFIL);

// LOADMICROFILE, telling `band_drawn` (if any) of each band of rows of
// MYBITMAP the decoder finishes drawing. `drawn_in_bands` says whether the
// bands told hold the picture as it ends: false when the bitmap was drawn
// again after the decoding (a zoom other than 1, a point without data, an
// image cut short), and then some or all of it was told to nobody.
struct LoadedImage {
    HotspotDecode decoded;
    bool drawn_in_bands = false;
};
LoadedImage load_micro_file(int32_t SFIL, const HotspotBandDrawn* band_drawn);

} // namespace vistel
