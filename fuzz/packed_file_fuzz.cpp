// The packed micro file reader: the input is the file, loaded twice in one
// set (the second copy is placed behind the first in the file store) by the
// loader's packed-file loop, once read into the file store by threads and
// once through the codec's buffer: the two must end the same way and leave
// the same points. A set that loads is then shown point by point (the
// hot-spot decoder) and packed again, into memory; the packed size worked
// out beforehand must be the size written.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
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
constexpr int32_t kFiles = 2;

// What a load leaves where the views and the writer read it.
struct Loaded {
    std::string message;
    std::vector<int64_t> frames;
    std::vector<uint8_t> images;
    std::string working_dir;
    bool operator==(const Loaded&) const = default;
};

Loaded load(const std::string& name, PackedReading reading) {
    Loaded loaded;
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    reset_store();
    for (int32_t k = 1; k <= kFiles; ++k)
        store.IMAGE_FILES[k] = name;
    store.PACKEDMICROFILES = true;
    try {
        if (!read_packed_files(kFiles, reading).empty())
            std::abort(); // a memory file can always be read
    } catch (const ui::ProgramEnded&) {
        loaded.message = seam.messages.empty() ? "ended" : seam.messages.back().text;
        return loaded;
    }
    for (int32_t i = 1; i <= store.NUMBEROFFILES; ++i) {
        loaded.frames.insert(loaded.frames.end(),
                             {store.STARTOFDATA[i], store.FILEPTRS[i], store.ENDOFDATA[i]});
        for (int32_t p = store.FILEPTRS[i]; p <= store.ENDOFDATA[i]; ++p) {
            const int64_t element = static_cast<int64_t>(store.STARTOFDATA[i]) + p;
            loaded.images.push_back(element >= 1 ? store.FILEBUFFERS[static_cast<long>(element)]
                                                 : uint8_t{0});
        }
    }
    loaded.working_dir = store.WORKING_DIR;
    return loaded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const fuzz::MemoryFile input;
    static std::vector<uint8_t> packed;
    input.fill(data, size);
    if (load(input.name(), PackedReading::ThroughBuffer) !=
        load(input.name(), PackedReading::AsFits))
        std::abort();
    fuzz::release_texts();
    fuzz::run_on_empty_store([&] {
        for (int32_t k = 1; k <= kFiles; ++k)
            store.IMAGE_FILES[k] = input.name();
        store.PACKEDMICROFILES = true;
        if (!read_packed_files(kFiles).empty())
            std::abort();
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
