#include "support/fill_words.h"

#include <algorithm>

namespace vistel {

// A fill loop compiled for the baseline x86-64 stores 16 bytes at a time;
// with AVX2 it stores 32, which pays for the runs of up to a few hundred
// cells that make up a hot-spot image. Which one runs is chosen once, when
// the program is loaded.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
__attribute__((target_clones("avx2", "default")))
#endif
#endif
void fill_words(std::uint32_t* __restrict p, std::size_t n, std::uint32_t v) {
    std::fill_n(p, n, v);
}

} // namespace vistel
