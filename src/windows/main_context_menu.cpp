/*
 * Gives the main window a context menu made from the entries that analysis_menu_entries returns.
 */
#include "windows/main_context_menu.h"

#include "toolkit/context_menu.h"
#include "views/polar/polar_window.h"
#include "windows/analysis_entries.h"

namespace vistel {

void add_main_context_menu(TForm1& form) {
    ui::add_context_menu(form, analysis_menu_entries(form));
}

} // namespace vistel
