#pragma once
// Writing a picture to the name the user gave: ".png" (any letter case)
// gives PNG with the same pixels, every other name a Windows BMP file,
// exactly as the viewer's save buttons write it. Either is encoded in
// memory and put in place whole.

#include <string>

#include "raster/bitmap.h"
#include "support/file_beside.h"

namespace vistel::cli {

struct PictureWrite {
    bool ok = false;
    std::string message;
};

PictureWrite write_picture(const ui::Bitmap& picture, const std::string& out, Existing existing);

} // namespace vistel::cli
