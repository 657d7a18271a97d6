#include "cli/saved_pictures.h"
#include "windows/polar_window.h"
#include "windows/profile_window.h"

namespace vistel::cli {

const ui::Bitmap& saved_profile_picture(TForm1& form, const ProfileChanges& changes) {
    choose_frequency(form, changes.frequency);
    TDisplayform2& window = *form.Displayform2;
    if (changes.mode)
        (*changes.mode == ProfileMode::Height ? window.RadioButton1 : window.RadioButton2)
            .set_checked(true);
    // Each text set runs the edit's change handler, as typing it does.
    if (changes.scale_start)
        window.Edit10.set_text(*changes.scale_start);
    if (changes.scale_end)
        window.Edit11.set_text(*changes.scale_end);
    if (changes.pixels_per_point)
        window.Edit12.set_text(*changes.pixels_per_point);
    if (changes.offset)
        window.Edit9.set_text(*changes.offset);
    // What "Save HRR plot" writes: the raster cut to the picture control.
    window.display().fit_raster_to_picture();
    return window.display().BITMAP;
}

} // namespace vistel::cli
