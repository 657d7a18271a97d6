#include "views/polar/polar_settings.h"

#include <algorithm>

#include "shell/store.h"
#include "support/fields.h"
#include "toolkit/bmp_file.h"
#include "toolkit/ui_seam.h"
#include "views/hotspot/hotspot_save.h"
#include "views/hotspot/read_longint.h"
#include "views/polar/polar_plot.h"

namespace vistel {

namespace {

constexpr float kSmallestRcs = 1E-10f;

} // namespace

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

void FILL_TOTALRCS(PolarData data) {
    const int32_t w = store.FREQNR;
    const int32_t k = reflection_class(data);
    for (int32_t i = 1; i <= store.LINR; ++i)
        store.TOTALRCS[i] =
            (k == 0 ? store.SUMOFRGDATA[i][w] : store.RCSDATA[i][w][k]) + kSmallestRcs;
}

void FILL_TOTALRCS_FOR_PROFILE() {
    const int32_t w = store.FREQNR;
    for (int32_t i = 1; i <= store.LINR; ++i)
        store.TOTALRCS[i] =
            (store.SELECTPRO == 1 ? store.SUMOFRGDATA[i][w] : store.SUMOFHHRGDATA[i][w]) +
            kSmallestRcs;
}

bool READ_OUTER_VALUE(const std::string& text) {
    float value = 0.0f;
    if (!READ_REAL(text, value) || !(value > store.STARTGRID))
        return false;
    store.STOPGRID = value;
    return true;
}

bool READ_CENTRE_VALUE(const std::string& text) {
    float value = 0.0f;
    if (!READ_REAL(text, value) || !(value < store.STOPGRID))
        return false;
    store.STARTGRID = value;
    return true;
}

bool READ_SHOW_STEP(const std::string& text) {
    std::string field = text;
    return READ_LONGINT(field, store.HOPOVER);
}

bool READ_SHOW_INTERVAL(const std::string& text) {
    std::string field = text;
    return READ_LONGINT(field, store.SOVETID);
}

int32_t CLAMP_PLOT_SIZE(int32_t size) {
    return std::clamp(size, kSmallestPlotSize, kLargestPlotSize);
}

bool READ_PLOT_SIZE(const std::string& text) {
    int32_t size = 0;
    if (!READ_INTEGER(text, size))
        return false;
    store.PLOTSIZE = CLAMP_PLOT_SIZE(size);
    return true;
}

std::string POLAR_SAVE_NAME(const std::string& chosen) {
    return bmp_save_name(chosen);
}

ui::Bitmap SAVED_PLOT_PICTURE() {
    const int32_t size = store.PLOTSIZE;
    ui::Bitmap picture(size, size);
    PUTPOLARONBITMAP(picture, size, size);
    return picture;
}

void SAVE1CLICK_POLAR() {
    ui::SaveDialogRequest request;
    request.filter = kPolarSaveFilter;
    request.file_name = kPolarSaveName;
    const ui::SaveDialogResult answer = ui::seam().run_save_dialog(request);
    if (!answer.accepted)
        return;
    const ui::BmpStatus saved =
        ui::save_bmp(SAVED_PLOT_PICTURE(), POLAR_SAVE_NAME(answer.file_name));
    if (!saved)
        ui::seam().show_message(saved.message);
}

} // namespace vistel
