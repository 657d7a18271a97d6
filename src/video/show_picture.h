#pragma once
// One frame of a recorded show: the hot-spot image of the point, beside it
// (when asked) the polar plot with its radial line to the point, and below
// them a caption strip with the display number and the angles.

#include <cstdint>
#include <memory>
#include <string>

#include "raster/bitmap.h"
#include "views/profile/digit_glyphs.h"

namespace vistel::video {

// "NO 12  AZ 40.00  EL 10.00".
std::string show_caption(int32_t point);

// The base glyphs of the range profile's pixel font (INIT_CHR), which has
// the digits, the capitals and the punctuation the captions need.
std::unique_ptr<T_CHR_SET> caption_font();

// The frame of HOTSPOT (the picture "Save Hot Spot Image" saves for the
// point) and, when not empty, POLAR (a square plot), with CAPTION below in
// FONT, white on black. The frame is as wide as the pictures side by side,
// or as the longest caption of any point if wider, so every frame of a
// show has the same size.
ui::Bitmap compose_show_picture(const ui::Bitmap& hotspot, const ui::Bitmap& polar,
                                const std::string& caption, const T_CHR_SET& font);

// The polar plot of the point as "Save polar plot, size:" saves it at SIZE
// pixels (SHOW_FIL chooses the elevation group of a full analysis), with
// the radial line the window draws to the point.
ui::Bitmap polar_picture_of(int32_t point, int32_t size);

} // namespace vistel::video
