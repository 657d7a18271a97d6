#pragma once
// What the hot-spot window does to its picture (the bitmap of its image
// control), apart from fitting the window itself.

#include <cstdint>

#include "raster/bitmap.h"

namespace vistel {

// Prepares the picture before a result set is read: MYRECT becomes the
// image's area and the picture's copy mode BLACKNESS, so the first copy
// paints that area black. With no image size known yet it paints nothing.
// The black copy mode stays until copy_hotspot_picture sets SRCCOPY.
void begin_hotspot_picture(ui::Bitmap& picture);

// Copies MYBITMAP into the top-left corner of the picture, pixel for pixel,
// with the copy mode SRCCOPY. A picture smaller than the hot-spot image
// grows to the image's size first, so nothing of the image is cut. Only the
// pixels that differ are written, and only the tiles that hold them marked
// changed; returns that area (empty when the picture showed the image).
ui::Area copy_hotspot_picture(ui::Bitmap& picture);

// LOADMICROFILE(SFIL) and then copy_hotspot_picture, with the same
// MYBITMAP, FILMIMAGE, picture and changed area, but each band of rows
// copied into the picture by the thread that decoded it, as soon as it is
// drawn: the copy finds the band's pixels in that core's cache instead of
// fetching the whole image again. Nothing else runs between the decoding and
// the copy, so the picture shows no band before the whole image is there.
ui::Area load_and_copy_hotspot(int32_t SFIL, ui::Bitmap& picture);

} // namespace vistel
