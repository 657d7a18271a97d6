// The packed micro file reader: the input is the file, loaded twice in one
// set (the second copy is placed behind the first in the file store) by the
// loader's packed-file loop. A set that loads is then shown point by point
// (the hot-spot decoder) and packed again, into memory; the packed size
// worked out beforehand must be the size written.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "files/hotspot_section.h"
#include "files/packed_file.h"
#include "files/packed_size.h"
#include "fuzz_files.h"
#include "fuzz_support.h"
#include "load/loading.h"

using namespace vistel;

namespace {
constexpr int64_t kLargestPack = int64_t{16} << 20;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const fuzz::MemoryFile input;
    static std::vector<uint8_t> packed;
    input.fill(data, size);
    fuzz::run_on_empty_store([&] {
        constexpr int32_t kFiles = 2;
        for (int32_t k = 1; k <= kFiles; ++k)
            store.IMAGE_FILES[k] = input.name();
        store.PACKEDMICROFILES = true;
        if (!read_packed_files(kFiles).empty())
            std::abort(); // a memory file can always be read
        for (int32_t i = 1; i <= store.NUMBEROFFILES; ++i)
            decode_hotspot_section(i);
        // A few points can carry a large setup copy each; packing a
        // hundred megabytes per input would take the fuzzer's time.
        const PackedLayout layout = measure_packed_output();
        if (layout.bytes > kLargestPack)
            return;
        if (pack_into_memory(packed).ok != layout.refusal.empty() ||
            (layout.refusal.empty() && static_cast<int64_t>(packed.size()) != layout.bytes))
            std::abort();
    });
    return 0;
}
