#pragma once
// The packed micro file the writer would make of the loaded set, worked out
// before anything is written: its size, and whether the loader could take
// it back into the file store. The one setup copy of the store is written
// for every point, so a set of a few megabytes can pack into gigabytes that
// no load accepts.

#include <cstdint>
#include <string>

namespace vistel {

struct PackedLayout {
    int64_t bytes = 0; // the size of the whole file, when it loads back
    // Why the file would not load back, "" when it would: the first point
    // the loader would refuse and the cause.
    std::string refusal;
};

PackedLayout measure_packed_output();

} // namespace vistel
