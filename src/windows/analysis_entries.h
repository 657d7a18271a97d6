#pragma once
// What the main window offers beyond the four windows of the layouts, each
// one function the main window's context menu and its shortcut call.

#include <functional>
#include <string>
#include <vector>

namespace vistel {

class TForm1;
class RcsChartWindow;

inline constexpr const char* kChartEntry = "RCS versus angle";
inline constexpr const char* kChartShortcut = "Ctrl+5";
inline constexpr const char* kVideoEntry = "Save show as video\u2026";
inline constexpr const char* kVideoShortcut = "Ctrl+Shift+V";

// The window "RCS versus angle" of FORM, made on first use; it lives as
// long as FORM.
RcsChartWindow& rcs_versus_angle_window(TForm1& form);
// Shows it (and brings it to the front).
void open_rcs_versus_angle(TForm1& form);

// An entry of the main window's menu behind the four windows: its caption,
// the key that does the same (in Qt's portable form), what it runs.
struct AnalysisEntry {
    std::string caption;
    std::string shortcut;
    std::function<void()> run;
};

// The entries above, in this order, for the main window's context menu.
std::vector<AnalysisEntry> analysis_menu_entries(TForm1& form);

} // namespace vistel
