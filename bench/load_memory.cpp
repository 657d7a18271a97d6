// vistel_load_memory FILE...: loads the files as the viewer does and prints
// the bytes of the files (B) and the process's peak resident memory, which
// must stay below B + 250 MB.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "load/loading.h"
#include "raster/ui_seam.h"

namespace {

// A figure of /proc/self/status in kB ("VmHWM", "VmRSS"), -1 when missing.
long status_kb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(status, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':')
            return std::stol(line.substr(n + 1));
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace vistel;
    if (argc < 2) {
        std::fprintf(stderr, "usage: vistel_load_memory FILE...\n");
        return 2;
    }
    std::vector<std::string> files;
    long long bytes = 0;
    for (int k = 1; k < argc; ++k) {
        files.emplace_back(argv[k]);
        std::error_code ec;
        bytes += static_cast<long long>(std::filesystem::file_size(argv[k], ec));
    }
    const ui::OpenDialogResult chosen = ui::OpenDialogResult::chosen(std::move(files));
    const long before_kb = status_kb("VmHWM");
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    try {
        load_chosen_files(chosen);
    } catch (const ui::ProgramEnded& ended) {
        std::fprintf(stderr, "the files do not load (exit code %d)\n", ended.exit_code);
        return 1;
    }
    const long peak_kb = status_kb("VmHWM");
    const double mb = 1024.0 * 1024.0;
    const double b = static_cast<double>(bytes) / mb;
    const double peak = static_cast<double>(peak_kb) * 1024.0 / mb;
    std::printf("files %.1f MB, peak resident %.1f MB (%.1f MB at start), B + %.1f MB\n", b, peak,
                static_cast<double>(before_kb) * 1024.0 / mb, peak - b);
    return peak - b <= 250.0 ? 0 : 1;
}
