#pragma once
// Whether two bitmaps hold the same picture: the same size and every pixel.

#include "raster/bitmap.h"

namespace vistel::testing {

inline bool same_pixels(const ui::Bitmap& a, const ui::Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

} // namespace vistel::testing
