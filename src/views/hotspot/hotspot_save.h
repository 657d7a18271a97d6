#pragma once
// "Save Hot Spot Image": the picture drawn last, as a BMP file.

#include <string>

namespace vistel {

// The save dialog's proposal and filter.
inline constexpr const char* kHotspotSaveName = "Image.bmp";
inline constexpr const char* kHotspotSaveFilter = "bmp files (*.bmp)|*.bmp";

// Asks for a name through the save dialog and writes MYBITMAP there in the
// BMP format, replacing a file of that name without asking. Cancel does
// nothing; a failed write is reported in a simple message.
void SAVE1CLICK();

} // namespace vistel
