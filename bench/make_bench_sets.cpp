// vistel_bench_sets [ROOT]: writes the loading benchmarks' result sets (see
// bench_data.h) under ROOT, or the default data directory, unless they are
// there already, and prints where they lie and how large they are.

#include <cstdio>
#include <string>

#include "bench_data.h"

int main(int argc, char** argv) {
    using namespace vistel::bench;
    const std::string root = argc > 1 ? argv[1] : data_root();
    for (const SetKind kind : {SetKind::Rotation, SetKind::Full}) {
        const BenchSet set = bench_set(kind, root);
        std::printf("%s: %zu micro files, %lld bytes; %s, %lld bytes\n", set.name.c_str(),
                    set.files.size(), static_cast<long long>(set.micro_bytes), set.packed.c_str(),
                    static_cast<long long>(set.packed_bytes));
    }
    return 0;
}
