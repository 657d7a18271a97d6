#include "support/program_path.h"

#include <cstddef>
#include <utility>

namespace vistel {

namespace {

std::vector<std::string>& program_arguments() {
    static std::vector<std::string> args;
    return args;
}

} // namespace

void set_program_arguments(std::vector<std::string> args) {
    program_arguments() = std::move(args);
}

int32_t PAS_SPARAMETERS(int32_t POSITION, std::string& PARAM) {
    const std::vector<std::string>& args = program_arguments();
    PARAM.clear();
    if (POSITION == -1) {
        for (const std::string& arg : args) {
            PARAM += arg;
            PARAM += ' ';
        }
    } else if (POSITION >= 0 && static_cast<std::size_t>(POSITION) < args.size()) {
        PARAM = args[static_cast<std::size_t>(POSITION)];
    }
    return static_cast<int32_t>(PARAM.size());
}

// The directory keeps its trailing separator. Both separators count, so the
// directory is found from a Linux path as well as from a Windows one.
std::string GET_WORK_DIR() {
    std::string program;
    PAS_SPARAMETERS(0, program);
    const std::size_t last = program.find_last_of("/\\");
    if (last == std::string::npos)
        return {};
    return program.substr(0, last + 1);
}

} // namespace vistel
