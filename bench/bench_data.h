#pragma once
// The result sets the loading and packing benchmarks measure: as many micro
// files as the store admits, about 40 kB each, of a rotation and of a full
// analysis, and the packed micro file of each. They are written once, with
// the synthetic generator's model, into a data directory outside the tree.

#include <cstdint>
#include <string>
#include <vector>

namespace vistel::bench {

enum class SetKind { Rotation, Full };

struct BenchSet {
    std::string name;               // "rotation" or "full"
    std::vector<std::string> files; // the micro files, in display order
    std::string packed;             // the packed micro file of the same points
    int64_t micro_bytes = 0;        // all micro files together
    int64_t packed_bytes = 0;
};

// $VISTEL_BENCH_DATA, else vistel-bench-data in the system's temporary
// directory.
std::string data_root();

// The set under ROOT, written first when it is missing or incomplete.
// Ends the process with a message when it cannot be written.
BenchSet bench_set(SetKind kind, const std::string& root = data_root());

// The set as it lies under ROOT: the micro files and the packed file; the
// lists are empty when the set has not been written completely.
BenchSet find_bench_set(SetKind kind, const std::string& root);

const char* set_name(SetKind kind);

} // namespace vistel::bench
