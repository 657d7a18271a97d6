#include "views/hotspot/hotspot_save.h"

#include "raster/bmp_file.h"
#include "raster/ui_seam.h"
#include "views/hotspot/film_unit.h"

namespace vistel {

namespace {

constexpr const char* kBmpExtension = ".bmp";

std::string extension_of(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t separator = path.find_last_of("/\\");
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

void SAVE1CLICK() {
    ui::SaveDialogRequest request;
    request.filter = kHotspotSaveFilter;
    request.file_name = kHotspotSaveName;
    const ui::SaveDialogResult answer = ui::seam().run_save_dialog(request);
    if (!answer.accepted)
        return;
    const ui::BmpStatus saved = ui::save_bmp(film1.MYBITMAP, bmp_save_name(answer.file_name));
    if (!saved)
        ui::seam().show_message(saved.message);
}

} // namespace vistel
