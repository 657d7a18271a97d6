/*
 * Has the kernel fault in a byte range for writing with one madvise call.
 */
#include "store/resident_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace vistel {

void populate_pages(const void* begin, const void* end) {
    constexpr std::uintptr_t kPage = 4096;
    // madvise needs a page-aligned start, so address 5000 rounds down to 4096.
    const auto first = reinterpret_cast<std::uintptr_t>(begin) / kPage * kPage;
    const auto last = reinterpret_cast<std::uintptr_t>(end);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
}

} // namespace vistel
