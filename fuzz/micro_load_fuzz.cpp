// The micro-file loading loop as a whole, as vistel-cli info loads a set:
// the input is cut into up to eight micro files at each "#VSPLIT#", which
// are chosen in reverse order (the loader sorts them), loaded into one file
// store, and then every point's hot-spot image is decoded.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_files.h"
#include "fuzz_support.h"
#include "load/loading.h"
#include "files/hotspot_section.h"

using namespace vistel;

namespace {

constexpr std::size_t kMostFiles = 8;
constexpr char kSplit[] = "#VSPLIT#";

std::vector<std::string> split_input(const uint8_t* data, std::size_t size) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (parts.size() + 1 < kMostFiles) {
        const std::size_t next = all.find(kSplit, at);
        if (next == std::string::npos)
            break;
        parts.push_back(all.substr(at, next - at));
        at = next + std::strlen(kSplit);
    }
    parts.push_back(all.substr(at));
    return parts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = split_input(data, size);
    const fuzz::InputFolder folder;
    std::vector<std::string> names;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        names.push_back((folder.path() / ("point" + std::to_string(k + 1) + ".mic")).string());
        std::ofstream(names.back(), std::ios::binary)
            .write(parts[k].data(), static_cast<std::streamsize>(parts[k].size()));
    }
    std::reverse(names.begin(), names.end());
    fuzz::run_on_empty_store([&] {
        const LoadOutcome loaded = load_chosen_files(ui::OpenDialogResult::chosen(names));
        if (!loaded.unreadable.empty())
            std::abort(); // every file was just written
        for (int32_t i = 1; i <= store.NUMBEROFFILES; ++i)
            if (store.ENDOFDATA[i] > 0)
                decode_hotspot_section(i);
    });
    return 0;
}
