#include "files/packed_size.h"

#include <algorithm>

#include "files/codec.h"
#include "files/setup_block.h"
#include "store/store.h"

namespace vistel {
namespace {

// Count, image start, length and the three markers of the stream.
constexpr int64_t kCountBytes = 4;
constexpr int64_t kHeadBytes = 12; // s, e and 997
constexpr int64_t kMarkerBytes = 4;

std::string point_text(int32_t i) {
    return "point " + std::to_string(i);
}

} // namespace

// The loader places point i at the stream position behind its 997 marker
// and refuses a point whose bytes would reach the end of the file store, or
// reach back into the point before, and reads a longer text than it takes
// as empty, which puts the stream out of step.
PackedLayout measure_packed_output() {
    PackedLayout layout;
    int64_t pos = kCountBytes;
    int64_t previous_end = 0;
    for (int32_t i = 1; i <= store.NUMBEROFFILES; ++i) {
        const int32_t s = store.FILEPTRS[i];
        const int32_t e = store.ENDOFDATA[i];
        pos += kHeadBytes;
        const int64_t base = pos;
        if (e < 0 || e > MAXGRCBUF || s < 0 || s > e + 1) {
            layout.refusal = point_text(i) + "'s image lies at positions " + std::to_string(s) +
                             ".." + std::to_string(e) + " of a point of at most " +
                             std::to_string(MAXGRCBUF) + " bytes";
            return layout;
        }
        const SetupBlockSize block = written_setup_block_size(i);
        if (block.longest_text > kMaxStringItem) {
            layout.refusal = point_text(i) + "'s setup block holds a text of " +
                             std::to_string(block.longest_text) + " characters, and a reader " +
                             "takes at most " + std::to_string(kMaxStringItem);
            return layout;
        }
        if (base + e >= TOTALNUMBEROFBYTES) {
            layout.refusal = point_text(i) + " would end at byte " + std::to_string(base + e) +
                             " of the file store, which holds " +
                             std::to_string(TOTALNUMBEROFBYTES) + " bytes (the setup block " +
                             "written for each point takes " + std::to_string(block.bytes) +
                             " bytes)";
            return layout;
        }
        if (i > 1 && base + s <= previous_end) {
            layout.refusal = point_text(i) + "'s image bytes would overlap those of point " +
                             std::to_string(i - 1);
            return layout;
        }
        previous_end = base + e;
        pos += block.bytes + kMarkerBytes + std::max<int64_t>(0, int64_t{e} - s + 1) + kMarkerBytes;
    }
    layout.bytes = pos;
    return layout;
}

} // namespace vistel
