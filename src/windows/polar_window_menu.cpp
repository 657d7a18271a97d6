// The main window's menu of the four windows and the analyses: a right
// click on its free area, or Ctrl+1 .. Ctrl+4 in any window of the program,
// opens the chosen window again after it was closed (closing one of the
// three others only hides it, and "Make full picture" hides itself after its
// first use); the analyses behind them have keys of their own.

#include <array>

#include "raster/ui_seam.h"
#include "store/store.h"
#include "views/full/full_picture.h"
#include "windows/analysis_entries.h"
#include "windows/polar_window.h"

namespace vistel {

namespace {

struct WindowEntry {
    TForm1::OwnedWindow window;
    const char* caption;
    const char* keys;
};

constexpr std::array<WindowEntry, 4> kWindowEntries = {{
    {TForm1::OwnedWindow::PolarPlot, "Polar plot of RCS", "Ctrl+1"},
    {TForm1::OwnedWindow::HotSpots, "HOT SPOTS", "Ctrl+2"},
    {TForm1::OwnedWindow::RangeProfile, "High Resolution Range Profile", "Ctrl+3"},
    {TForm1::OwnedWindow::FullAnalysis, "Full analysis", "Ctrl+4"},
}};

} // namespace

void TForm1::bind_window_menu() {
    on_context_menu = [this] { FormContextMenu(); };
    for (const WindowEntry& entry : kWindowEntries)
        add_shortcut(entry.keys, [this, which = entry.window] { reopen_window(which); });
    for (const AnalysisEntry& entry : analysis_menu_entries(*this))
        add_shortcut(entry.shortcut, entry.run);
}

bool TForm1::can_reopen(OwnedWindow which) const {
    switch (which) {
    case OwnedWindow::PolarPlot:
        return true;
    case OwnedWindow::HotSpots:
        return Fletform != nullptr;
    case OwnedWindow::RangeProfile:
        return Displayform2 != nullptr;
    case OwnedWindow::FullAnalysis:
        // The picture exists only for a full or straight-line analysis.
        return Fullanalysis != nullptr && store.FILES_READ && store.RUNEVALUATION > 0;
    }
    return false;
}

void TForm1::FormContextMenu() {
    std::vector<ui::MenuItem> items;
    for (const WindowEntry& entry : kWindowEntries)
        items.push_back({entry.caption, entry.keys, can_reopen(entry.window)});
    const std::vector<AnalysisEntry> analyses = analysis_menu_entries(*this);
    for (const AnalysisEntry& entry : analyses)
        items.push_back({entry.caption, entry.shortcut, store.FILES_READ});
    const int chosen = ui::seam().popup_menu(items);
    const auto windows = static_cast<int>(kWindowEntries.size());
    if (chosen >= 0 && chosen < windows)
        reopen_window(kWindowEntries[static_cast<std::size_t>(chosen)].window);
    else if (chosen >= windows && chosen < windows + static_cast<int>(analyses.size()))
        analyses[static_cast<std::size_t>(chosen - windows)].run();
}

// Each window comes back as the show leaves it: the hot-spot image and the
// range profile of the point drawn last, at the size and place they had.
// The full analysis window's show event clears its pick map, so it comes
// back with its picture made again, as "Make full picture" makes it.
void TForm1::reopen_window(OwnedWindow which) {
    if (!can_reopen(which))
        return;
    ui::Window* window = nullptr;
    switch (which) {
    case OwnedWindow::PolarPlot:
        window = this;
        break;
    case OwnedWindow::HotSpots:
        window = Fletform.get();
        break;
    case OwnedWindow::RangeProfile:
        window = Displayform2.get();
        break;
    case OwnedWindow::FullAnalysis:
        if (store.FIRSTPUSH) {
            Button7Click();
        } else if (!Fullanalysis->visible()) {
            Fullanalysis->show();
            fulla::SETFULLPICTURE(*Fullanalysis);
        }
        // The marker at the point the plot's radial line goes to.
        redraw_plot();
        window = Fullanalysis.get();
        break;
    }
    window->show();
    window->bring_to_front();
}

} // namespace vistel
