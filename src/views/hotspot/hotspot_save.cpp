/*
 * Judges the picture by the point shown last and the bitmap's size, and goes on to the dialog and
 * the BMP writer only when that gives no refusal text.
 */
#include "views/hotspot/hotspot_save.h"

#include "raster/bmp_file.h"
#include "raster/bmp_save_name.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/join_texts.h"
#include "support/number_text.h"
#include "views/hotspot/film_unit.h"

namespace vistel {

std::string hotspot_save_refusal() {
    const int32_t point = film1.shown_point;
    // The index check must come first: shown_point may lie outside ENDOFDATA, which is read only
    // once the point is known to be in it.
    const bool has_data = decltype(store.ENDOFDATA)::contains(point) && store.ENDOFDATA[point] > 0;
    if (has_data && film1.MYBITMAP.width() > 0 && film1.MYBITMAP.height() > 0)
        return {};
    if (point < 1)
        return "No hot-spot image has been shown; nothing was saved.";
    // Also reached when the point has data but the bitmap has no width or height.
    return join_texts("Point ", HPSTR(point, 1), " has no hot-spot image; nothing was saved.");
}

void SAVE1CLICK() {
    if (const std::string refusal = hotspot_save_refusal(); !refusal.empty()) {
        ui::seam().show_message(refusal);
        return;
    }
    ui::SaveDialogRequest request;
    request.filter = kHotspotSaveFilter;
    request.file_name = kHotspotSaveName;
    request.kind = "hotspot_image";
    const ui::SaveDialogResult answer = ui::seam().run_save_dialog(request);
    if (!answer.accepted)
        return;
    // The name is adjusted before writing, so the file may not be called exactly what the dialog
    // returned.
    const ui::BmpStatus saved = ui::save_bmp(film1.MYBITMAP, bmp_save_name(answer.file_name));
    if (!saved)
        ui::seam().show_message(saved.message);
}

} // namespace vistel
