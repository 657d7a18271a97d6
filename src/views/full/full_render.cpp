#include "views/full/full_render.h"

#include <algorithm>

#include "shell/store.h"
#include "support/control_fonts.h"
#include "views/full/full_picture.h"
#include "views/full/full_unit.h"
#include "views/full/full_window.h"
#include "views/profile/profile_window.h"

namespace vistel {

namespace {
// The main window offers one radio button per wavelength, at most four.
constexpr int32_t kFrequencyButtons = 4;
} // namespace

int32_t full_render_frequencies() {
    return std::clamp(store.NUMBER_OF_WAVE_LENGTHS, 1, kFrequencyButtons);
}

FullRender render_full(const FullRenderOptions& options) {
    if (store.RUNEVALUATION <= 0)
        return {false, "the set is not a full or straight-line analysis (analysis type " +
                           std::to_string(store.RUNEVALUATION) + "), so it has no full picture"};
    if (options.frequency < 1 || options.frequency > full_render_frequencies())
        return {false, "frequency " + std::to_string(options.frequency) + " is not in 1.." +
                           std::to_string(full_render_frequencies())};
    SETGUICHRS();
    // The view state start-up sets around reading the set.
    store.ENGANG = true;
    store.SHOW_FIL = 1;
    store.SELECTANG = 1.0f;
    store.SELECTPRO = 1;
    store.FILES_READ = true;

    // A change of frequency runs the range profile pass again, which starts
    // over from cleared tables: one pass at the chosen wavelength leaves
    // what start-up and the change leave.
    store.FREQNR = options.frequency;
    TDisplayform2 profile;
    profile.SHOW();
    PROCMICFILES(profile);

    TFullanalysis form;
    fulla::TRF();
    fulla::IMAGEDEVICE(form);

    // "Make full picture": the window's show runs its create handler.
    form.FormCreate();
    fulla::SETFULLPICTURE(form);

    form.RadioGroup1.set_item_index(static_cast<int>(options.data));
    if (options.lower || options.upper) {
        form.CheckBox1.set_checked(false);
        if (options.lower)
            form.Edit1.set_text(*options.lower);
        if (options.upper)
            form.Edit2.set_text(*options.upper);
        form.Button1Click();
    }
    return {true, {}};
}

} // namespace vistel
