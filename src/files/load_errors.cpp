#include "files/load_errors.h"

#include "shell/store.h"
#include "toolkit/ui_seam.h"

namespace vistel {

void LOAD_FATAL(const std::string& text) {
    ui::seam().message_box(ui::MessageKind::Information, ui::MessageButtons::Ok, text, "");
    // Bad data is a failure of the run, so the exit code says so.
    ui::seam().end_program(1);
}

void LOAD_LIMIT(const std::string& what) {
    LOAD_FATAL("Exiting the Vistel application, the data in file " + store.LOADING_FILE +
               " exceed the limits of this version: " + what + ".");
}

} // namespace vistel
