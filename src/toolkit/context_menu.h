#pragma once
// A context menu on the free area of a window: a right click where no
// control lies opens it, and each entry's shortcut works anywhere in the
// window. Entries run on the GUI thread like any handler.

#include <functional>
#include <string>
#include <vector>

#include "toolkit/window.h"

namespace vistel::ui {

struct MenuEntry {
    std::string caption;  // "RCS versus angle"
    std::string shortcut; // in Qt's portable form, "Ctrl+5"; empty: none
    std::function<void()> run;
};

// Adds ENTRIES to WINDOW's context menu, after any added before.
void add_context_menu(Window& window, const std::vector<MenuEntry>& entries);

// The entries of WINDOW's context menu as captions and shortcuts, in order,
// and running one by caption (false when there is none): for tests.
std::vector<MenuEntry> context_menu_entries(const Window& window);
bool run_context_menu_entry(Window& window, const std::string& caption);

} // namespace vistel::ui
