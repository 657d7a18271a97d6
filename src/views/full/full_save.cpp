/*
 * Saves the off-screen picture under a name the user picks, with the dialog and any failure
 * message going through the UI seam.
 */
#include "views/full/full_save.h"

#include "raster/bmp_file.h"
#include "raster/bmp_save_name.h"
#include "raster/ui_seam.h"
#include "views/full/full_unit.h"

namespace vistel::fulla {

void BUTTON2CLICK() {
    ui::SaveDialogRequest request;
    request.filter = kFullSaveFilter;
    request.file_name = kFullSaveName;
    request.kind = "full_image";
    const ui::SaveDialogResult answer = ui::seam().run_save_dialog(request);
    // Leaving here on Cancel means no name is built and no file is written.
    if (!answer.accepted)
        return;
    // The name rule is the one every picture's save follows.
    const ui::BmpStatus saved = ui::save_bmp(unit.MYBITMAP, bmp_save_name(answer.file_name));
    if (!saved)
        ui::seam().show_message(saved.message);
}

} // namespace vistel::fulla
