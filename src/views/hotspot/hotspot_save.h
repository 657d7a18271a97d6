#pragma once
// "Save Hot Spot Image": the picture drawn last, as a BMP file.

#include <string>

namespace vistel {

// The save dialog's proposal and filter.
inline constexpr const char* kHotspotSaveName = "Image.bmp";
inline constexpr const char* kHotspotSaveFilter = "bmp files (*.bmp)|*.bmp";

// Why MYBITMAP cannot be saved, or "" when it can: the point drawn last has
// no data, or no image was drawn. Its empty rectangle would be a file of
// no pixels, which common readers refuse.
std::string hotspot_save_refusal();

// Asks for a name through the save dialog and writes MYBITMAP there in the
// BMP format, replacing a file of that name without asking. Cancel does
// nothing; a failed write is reported in a simple message. When the point
// has no hot-spot image a simple message says so, before any dialog, and
// nothing is written.
void SAVE1CLICK();

} // namespace vistel
