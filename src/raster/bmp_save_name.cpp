/*
 * Makes a chosen name end in the one accepted extension.
 */
#include "raster/bmp_save_name.h"

namespace vistel {

namespace {

constexpr const char* kBmpExtension = ".bmp";

std::string extension_of(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t separator = path.find_last_of("/\\");
    // In "a.b/shot" the dot at 1 lies before the slash at 3, so it belongs to a folder.
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
        return {};
    return path.substr(dot);
}

} // namespace

std::string bmp_save_name(const std::string& chosen) {
    if (extension_of(chosen) == kBmpExtension)
        return chosen;
    return chosen + kBmpExtension;
}

} // namespace vistel
