#pragma once
// What the hot-spot window does to its picture (the bitmap of its image
// control), apart from fitting the window itself.

#include "toolkit/bitmap.h"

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

} // namespace vistel
