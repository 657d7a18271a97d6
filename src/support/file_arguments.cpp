/*
 * Builds the list of file names from the arguments, in their order, without looking at the disk.
 */
#include "support/file_arguments.h"

#include <filesystem>

namespace vistel {

std::vector<std::string> files_from_arguments(const std::vector<std::string>& args,
                                              const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (std::size_t k = 1; k < args.size(); ++k) {
        if (args[k].empty())
            continue;
        const fs::path name(args[k]);
        // Normalising is purely textual: ../b from /a/c becomes /a/b, with no link resolved.
        files.push_back(
            (name.is_absolute() ? name : fs::path(dir) / name).lexically_normal().string());
    }
    return files;
}

} // namespace vistel
