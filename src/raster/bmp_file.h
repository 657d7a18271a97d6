#pragma once
// Windows BMP files of bitmaps. Pictures are written as 24-bit uncompressed
// (BI_RGB) bottom-up files, rows padded to 4 bytes, 96 dots per inch: the
// form every common viewer opens. The reader takes what the writer writes,
// plus top-down and 32-bit uncompressed files, for tests and round trips.

#include "raster/bitmap.h"
#include "support/file_beside.h"

#include <string>

namespace vistel::ui {

struct BmpStatus {
    bool ok = true;
    std::string message; // what went wrong with which file, when not ok

    explicit operator bool() const { return ok; }
};

// Writes the bitmap as a whole new file under `path`, so a failed write
// never leaves a half-written file under the user's name. An existing file
// of that name is replaced without asking unless EXISTING refuses it.
BmpStatus save_bmp(const Bitmap& bitmap, const std::string& path,
                   Existing existing = Existing::Replace);

// Reads a BMP file into `bitmap` (resized to the picture). On failure the
// bitmap is left as it was.
BmpStatus load_bmp(const std::string& path, Bitmap& bitmap);

} // namespace vistel::ui
