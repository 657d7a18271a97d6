#pragma once
// The main window's context menu on its free area, with a shortcut for each
// entry.

namespace vistel {

class TForm1;

void add_main_context_menu(TForm1& form);

} // namespace vistel
