#include "views/profile/profile_render.h"

#include <algorithm>

#include "shell/store.h"
#include "support/control_fonts.h"
#include "views/profile/profile_window.h"

namespace vistel {

namespace {

// The main window offers one radio button per wavelength, at most four.
constexpr int32_t kFrequencyButtons = 4;

} // namespace

int32_t profile_render_frequencies() {
    return std::clamp(store.NUMBER_OF_WAVE_LENGTHS, 1, kFrequencyButtons);
}

ProfileRender render_profile(const ProfileRenderOptions& options, ui::Bitmap& picture) {
    if (options.frequency &&
        (*options.frequency < 1 || *options.frequency > profile_render_frequencies()))
        return {false, "frequency " + std::to_string(*options.frequency) + " is not in 1.." +
                           std::to_string(profile_render_frequencies())};
    SETGUICHRS();
    // In the viewer the window is created and prepared before the set is
    // read; what its creation puts into the store must not replace what the
    // set brought.
    const float loaded_gate = store.RANGEGATESIZE;
    const std::string loaded_workdir = store.WORKDIR;
    TDisplayform2 form;
    form.SHOW();
    store.RANGEGATESIZE = loaded_gate;
    store.WORKDIR = loaded_workdir;

    // The view state the main window sets before and while loading.
    store.FREQNR = 1;
    store.SHOW_FIL = 1;
    store.SELECTPRO = 1;
    PROCMICFILES(form);
    SETDISTANCE(form);
    NYLINIE(form);

    if (options.frequency) {
        store.FREQNR = *options.frequency;
        PROCMICFILES(form);
    }
    if (options.mode)
        (*options.mode == ProfileMode::Height ? form.RadioButton1 : form.RadioButton2)
            .set_checked(true);
    if (options.scale_start)
        form.Edit10.set_text(*options.scale_start);
    if (options.scale_end)
        form.Edit11.set_text(*options.scale_end);
    if (options.pixels_per_point)
        form.Edit12.set_text(*options.pixels_per_point);
    if (options.offset)
        form.Edit9.set_text(*options.offset);

    form.display().FIT_RASTER_TO_PICTURE();
    picture = form.display().BITMAP;
    return {true, {}};
}

} // namespace vistel
