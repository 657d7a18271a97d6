#include "views/hotspot/hotspot_save.h"

#include "raster/bmp_file.h"
#include "raster/bmp_save_name.h"
#include "raster/ui_seam.h"
#include "views/hotspot/film_unit.h"

namespace vistel {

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
