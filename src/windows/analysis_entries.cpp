/*
 * Makes the chart window on first request, finds it again by key afterwards, and offers it and the
 * video export as menu entries.
 */
#include "windows/analysis_entries.h"

#include <QGuiApplication>
#include <QWidget>

#include <memory>

#include "toolkit/window_owned.h"
#include "windows/chart_window.h"
#include "windows/polar_window.h"
#include "windows/show_video_entry.h"

namespace vistel {

namespace {

// Lookup and storing must use the same key, or each call would make another window.
constexpr const char* kChartKey = "vistel_rcs_versus_angle";

} // namespace

RcsChartWindow& rcs_versus_angle_window(TForm1& form) {
    if (auto* w = ui::find_owned<RcsChartWindow>(form, kChartKey))
        return *w;
    auto window = std::make_shared<RcsChartWindow>(form);
    // The reference is taken before the shared pointer is moved away; the object itself stays
    // where it is.
    RcsChartWindow& made = *window;
    ui::keep_owned(form, kChartKey, std::move(window));
    return made;
}

void open_rcs_versus_angle(TForm1& form) {
    RcsChartWindow& w = rcs_versus_angle_window(form);
    w.show();
    // The offscreen platform of the command-line tool has no stacking.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        w.widget()->raise();
        w.widget()->activateWindow();
    }
    w.follow();
}

// The actions capture the form by reference, so the entries must not be run after it is gone.
std::vector<AnalysisEntry> analysis_menu_entries(TForm1& form) {
    return {
        {kChartEntry, kChartShortcut, [&form] { open_rcs_versus_angle(form); }},
        {kVideoEntry, kVideoShortcut, [&form] { save_show_as_video(form); }},
    };
}

} // namespace vistel
