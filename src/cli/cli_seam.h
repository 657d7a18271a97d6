#pragma once
// The seam of the command-line tool: no dialogs (each is cancelled, each
// question answered No), every message on standard error, and the end of the
// program thrown as ui::ProgramEnded so that main returns its exit code.

#include "raster/ui_seam.h"

namespace vistel::cli {

class CliSeam : public ui::Seam {
public:
    ui::OpenDialogResult run_open_dialog(const ui::OpenDialogRequest&) override { return {}; }
    ui::SaveDialogResult run_save_dialog(const ui::SaveDialogRequest&) override { return {}; }
    int message_box(ui::MessageKind kind, ui::MessageButtons buttons, const std::string& text,
                    const std::string& caption) override;
    void show_message(const std::string& text) override;
    void process_events() override {}

protected:
    void do_end_program(int exit_code) override;
};

} // namespace vistel::cli
