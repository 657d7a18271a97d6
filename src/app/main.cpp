// The viewer: one result set per run, chosen in the open dialog at start.

#include <filesystem>
#include <string>
#include <vector>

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
    vistel::TForm1 form1;
    return app.run(form1);
}
