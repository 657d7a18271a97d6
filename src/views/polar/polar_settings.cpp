/*
 * Carries the choices and edit texts of the plot's settings into the store, and writes the plot to
 * a file. The two fill functions copy one frequency's results into TOTALRCS, so one of them has to
 * run again after FREQNR or the data type changes. The readers store a value and report whether
 * the text was accepted. Saving goes from dialog to drawing to file, with PLOTSIZE read only once
 * the dialog is accepted.
 */
#include "views/polar/polar_settings.h"

#include <algorithm>

#include "raster/bmp_file.h"
#include "raster/bmp_save_name.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/fields.h"
#include "support/read_longint.h"
#include "views/polar/polar_plot.h"

namespace vistel {

namespace {

// Keeps a zero RCS off the logarithm's pole: 10 * log10(1E-10) is -100.
constexpr float kSmallestRcs = 1E-10f;

} // namespace

// The class numbers do not follow the order of the enumerators, so a cast would not do: OnlyDirect
// has value 2 but class 5.
int32_t reflection_class(PolarData data) {
    switch (data) {
    case PolarData::SumOfRangegates:
        return 0;
    case PolarData::AddedInPhase:
        return 1;
    case PolarData::OnlyDirect:
        return 5;
    case PolarData::OnlyDouble:
        return 2;
    case PolarData::OnlyTriple:
        return 3;
    case PolarData::AllOther:
        return 4;
    }
    return 0;
}

void fill_totalrcs(PolarData data) {
    const int32_t w = store.FREQNR;
    const int32_t k = reflection_class(data);
    for (int32_t i = 1; i <= store.LINR; ++i)
        store.TOTALRCS[i] =
            (k == 0 ? store.SUMOFRGDATA[i][w] : store.RCSDATA[i][w][k]) + kSmallestRcs;
}

void fill_totalrcs_for_profile() {
    const int32_t w = store.FREQNR;
    for (int32_t i = 1; i <= store.LINR; ++i)
        store.TOTALRCS[i] =
            (store.SELECTPRO == 1 ? store.SUMOFRGDATA[i][w] : store.SUMOFHHRGDATA[i][w]) +
            kSmallestRcs;
}

bool read_outer_value(const std::string& text) {
    float value = 0.0f;
    // The negated comparison refuses an equal value and would refuse a NaN too. With STARTGRID at
    // -40, the text "-40" is refused and "-39.5" accepted.
    if (!READ_REAL(text, value) || !(value > store.STARTGRID))
        return false;
    store.STOPGRID = value;
    return true;
}

bool read_centre_value(const std::string& text) {
    float value = 0.0f;
    if (!READ_REAL(text, value) || !(value < store.STOPGRID))
        return false;
    store.STARTGRID = value;
    return true;
}

bool read_show_step(const std::string& text) {
    std::string field = text;
    return READ_LONGINT(field, store.HOPOVER);
}

bool read_show_interval(const std::string& text) {
    std::string field = text;
    return READ_LONGINT(field, store.SOVETID);
}

int32_t clamp_plot_size(int32_t size) {
    return std::clamp(size, kSmallestPlotSize, kLargestPlotSize);
}

bool read_plot_size(const std::string& text) {
    int32_t size = 0;
    if (!READ_INTEGER(text, size))
        return false;
    // A size out of range is adjusted, not refused: 10 is stored as 64 and 5000 as 4096, and both
    // return true.
    store.PLOTSIZE = clamp_plot_size(size);
    return true;
}

std::string polar_save_name(const std::string& chosen) {
    return bmp_save_name(chosen);
}

ui::Bitmap saved_plot_picture() {
    const int32_t size = store.PLOTSIZE;
    ui::Bitmap picture(size, size);
    PUTPOLARONBITMAP(picture, size, size);
    return picture;
}

void save_polar_plot_click() {
    ui::SaveDialogRequest request;
    request.filter = kPolarSaveFilter;
    request.file_name = kPolarSaveName;
    request.kind = "polar_plot";
    const ui::SaveDialogResult answer = ui::seam().run_save_dialog(request);
    if (!answer.accepted)
        return;
    const ui::BmpStatus saved =
        ui::save_bmp(saved_plot_picture(), polar_save_name(answer.file_name));
    if (!saved)
        ui::seam().show_message(saved.message);
}

} // namespace vistel
