#include "cli/cli_seam.h"

#include <cstdio>

namespace vistel::cli {

int CliSeam::message_box(ui::MessageKind, ui::MessageButtons buttons, const std::string& text,
                         const std::string&) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return buttons == ui::MessageButtons::Ok ? ui::kIdOk : ui::kIdNo;
}

void CliSeam::show_message(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

void CliSeam::do_end_program(int exit_code) {
    throw ui::ProgramEnded{exit_code};
}

} // namespace vistel::cli
