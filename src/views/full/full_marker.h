#pragma once
// The marker of the current viewing point: an 8 x 16 black arrow whose tip
// is the picture's top-left pixel.

#include "raster/bitmap.h"

namespace vistel::fulla {

inline constexpr int kMarkerWidth = 8;
inline constexpr int kMarkerHeight = 16;

// Draws the arrow, black on white, into PICTURE, which becomes 8 x 16.
void draw_marker(ui::Bitmap& picture);

} // namespace vistel::fulla
