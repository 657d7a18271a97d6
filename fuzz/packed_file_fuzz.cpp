// The packed micro file reader: the input is the file, loaded twice in one
// set (the second copy is placed behind the first in the file store) by the
// loader's packed-file loop. A set that loads is then shown point by point
// (the hot-spot decoder) and packed again.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "files/hotspot_section.h"
#include "files/packed_file.h"
#include "fuzz_support.h"
#include "load/loading.h"

using namespace vistel;

namespace {

std::string scratch_name(const char* what) {
    return "/tmp/vistel-fuzz-" + std::to_string(getpid()) + "-" + what + ".pmi";
}

bool write_input(const std::string& name, const uint8_t* data, std::size_t size) {
    std::FILE* fp = std::fopen(name.c_str(), "wb");
    if (!fp)
        return false;
    const bool ok = std::fwrite(data, 1, size, fp) == size;
    return std::fclose(fp) == 0 && ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string input = scratch_name("input");
    static const std::string output = scratch_name("output");
    if (!write_input(input, data, size))
        return 0;
    fuzz::run_on_empty_store([&] {
        constexpr int32_t kFiles = 2;
        for (int32_t k = 1; k <= kFiles; ++k)
            store.IMAGE_FILES[k] = input;
        store.PACKEDMICROFILES = true;
        read_packed_files(kFiles);
        for (int32_t i = 1; i <= store.NUMBEROFFILES; ++i)
            decode_hotspot_section(i);
        SAVEMICRO(output);
    });
    return 0;
}
