/*
 * Turns a mouse position over one of the four pictures into tooltip text: a hover callback passes
 * the pixel to a readout lookup, and the result is formatted as a string. The polar and full
 * analysis tips also share a list of point files, which is filled once and kept with the main
 * window.
 */
#include "windows/readout_tips.h"

#include <memory>
#include <vector>

#include "toolkit/hover_tip.h"
#include "toolkit/window_owned.h"
#include "views/polar/polar_plot.h"
#include "views/readout/full_readout.h"
#include "views/readout/hotspot_readout.h"
#include "views/readout/point_files.h"
#include "views/readout/polar_readout.h"
#include "views/readout/profile_readout.h"
#include "windows/polar_window.h"

namespace vistel {

namespace {

constexpr const char* kFilesKey = "vistel_readout_files";

// The file of each point, found on the first tip that names one and kept
// with the main window: the set does not change once it is loaded, and a
// packed set's heads are read for it.
struct TipFiles {
    // Kept apart from the list so that an empty result also counts as found and is not looked up
    // again.
    bool found = false;
    std::vector<std::string> files;
};

const std::vector<std::string>& files(TForm1& form) {
    auto* kept = ui::find_owned<TipFiles>(form, kFilesKey);
    if (kept == nullptr) {
        auto made = std::make_shared<TipFiles>();
        // The raw pointer is taken before the move, which leaves made empty.
        kept = made.get();
        ui::keep_owned(form, kFilesKey, std::move(made));
    }
    if (!kept->found) {
        kept->files = point_files();
        kept->found = true;
    }
    return kept->files;
}

} // namespace

void refit_plot_points(TForm1& form) {
    if (polar_plot_is_for(form.Image2.height()))
        return;
    // Only the points and scale that drawing leaves behind matter; the bitmap is dropped on
    // return.
    ui::Bitmap scratch;
    PUTPOLARONBITMAP(scratch, form.Image2.width(), form.Image2.height());
}

std::string polar_tip_at(TForm1& form, int x, int y) {
    // Must come before the lookup, which gets only the pixel and no plot size.
    refit_plot_points(form);
    return polar_readout_text(polar_readout_at(x, y), files(form));
}

std::string hotspot_tip_at(int x, int y) {
    const std::optional<HotspotCell> cell = hotspot_cell_at(x, y);
    return cell ? hotspot_readout_text(*cell) : std::string();
}

std::string profile_tip_at(TForm1& form, int x, int y) {
    // Displayform2 must exist here; add_readout_tips hooks this tip only when it does.
    const std::optional<ProfileReadout> r = profile_readout_at(form.Displayform2->display(), x, y);
    return r ? profile_readout_text(*r) : std::string();
}

std::string full_tip_at(TForm1& form, int x, int y) {
    return full_readout_text(full_owner_at(x, y), files(form));
}

// The callbacks hold form by reference, and their pictures belong to it or to windows it owns. A
// window missing at this call gets no tip.
void add_readout_tips(TForm1& form) {
    ui::add_hover_tip(form.Image2, [&form](int x, int y) { return polar_tip_at(form, x, y); });
    if (form.Fletform)
        ui::add_hover_tip(form.Fletform->Image1, [](int x, int y) { return hotspot_tip_at(x, y); });
    if (form.Displayform2)
        ui::add_hover_tip(form.Displayform2->Image1,
                          [&form](int x, int y) { return profile_tip_at(form, x, y); });
    if (form.Fullanalysis)
        ui::add_hover_tip(form.Fullanalysis->Image1,
                          [&form](int x, int y) { return full_tip_at(form, x, y); });
}

} // namespace vistel
