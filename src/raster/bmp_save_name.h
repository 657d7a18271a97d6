#pragma once
// The name every picture is saved under: what the save dialog returned,
// with ".bmp" appended unless its extension is exactly ".bmp".

#include <string>

namespace vistel {

// Letter case counts: "shot.BMP" becomes "shot.BMP.bmp". Only a "." in the
// last path component starts an extension, "/" and "\\" both separating.
std::string bmp_save_name(const std::string& chosen);

} // namespace vistel
