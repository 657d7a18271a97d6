// The viewer: one result set per run, chosen in the open dialog at start,
// or named on the command line.

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_arguments.h"
#include "support/program_path.h"
#include "toolkit/application.h"
#include "windows/polar_window.h"

namespace {

// Argument 0 as the full path of the program file, so that the program's
// directory is found however it was started.
std::vector<std::string> program_arguments(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !args.empty())
        args[0] = self.string();
    return args;
}

} // namespace

int main(int argc, char** argv) {
    vistel::set_program_arguments(program_arguments(argc, argv));
    vistel::ui::Application app(argc, argv);
    app.set_title("Show results from Korvex");
    app.set_icon(":/icons/vistel.svg", "vistel");
    app.keep_dialog_folders();
    vistel::TForm1 form1;
    // Qt has taken its own options out of the arguments by now; the rest
    // name the files to open instead of asking for them.
    std::error_code ec;
    form1.open_files_at_start(vistel::files_from_arguments(
        std::vector<std::string>(argv, argv + argc), std::filesystem::current_path(ec).string()));
    return app.run(form1);
}
