// The setup block of a micro file as the loader reads it: the input is the
// file, copied into two neighbouring regions of the file store (so that the
// second point runs the paths of every later point), each decoded by
// ADD_START_DATA and followed by its hot-spot image section.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "files/hotspot_section.h"
#include "files/setup_block.h"
#include "fuzz_support.h"

using namespace vistel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The loader takes at most one stream buffer of a micro file, and skips
    // an empty one.
    if (size == 0 || size > static_cast<std::size_t>(MAXGRCBUF))
        return 0;
    const auto length = static_cast<int32_t>(size);
    fuzz::run_on_empty_store([&] {
        constexpr int32_t kPoints = 2;
        store.NUMBEROFFILES = kPoints;
        for (int32_t i = 1; i <= kPoints; ++i) {
            store.STARTOFDATA[i] =
                i == 1 ? 0 : store.STARTOFDATA[i - 1] + store.ENDOFDATA[i - 1] + 2;
            store.ENDOFDATA[i] = length;
            std::memcpy(store.FILEBUFFERS.at_ptr(store.STARTOFDATA[i] + 1), data, size);
        }
        for (int32_t i = 1; i <= kPoints; ++i) {
            store.FILEPTRS[i] = 1;
            int32_t err = 0;
            const LoadStatus refused = ADD_START_DATA(i, store.FILEBUFFERS, store.FILEPTRS[i], err,
                                                      store.STARTOFDATA[i], store.ENDOFDATA[i]);
            if (refused || err < 0)
                return; // a fatal message for bad data: the load ends here
        }
        // The hot-spot image sections behind the blocks, as the hot-spot
        // window decodes them when it shows a point.
        for (int32_t i = 1; i <= kPoints; ++i)
            decode_hotspot_section(i);
    });
    return 0;
}
