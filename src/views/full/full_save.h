#pragma once
// "Save image": the full analysis picture as a BMP file.

namespace vistel::fulla {

// The save dialog's proposal and filter.
inline constexpr const char* kFullSaveName = "Fullanalysis.bmp";
inline constexpr const char* kFullSaveFilter = "bmp files (*.bmp)|*.bmp";

// Asks for a name through the save dialog and writes MYBITMAP there as a
// BMP file; ".bmp" is appended unless the name's extension is exactly
// ".bmp", letter case counting. Cancel does nothing; a failed write is
// reported in a simple message.
void BUTTON2CLICK();

} // namespace vistel::fulla
