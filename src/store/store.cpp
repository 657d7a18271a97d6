#include "store/store.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace vistel {
namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kStoreBytes = (sizeof(ResultStore) + kPage - 1) / kPage * kPage;

// Anonymous pages read as zero until written, and MADV_DONTNEED returns
// written ones to that state; the store relies on both.
void* reserve_zero_pages() {
    void* p = mmap(nullptr, kStoreBytes, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) {
        std::fputs("Vistel: cannot reserve the result store\n", stderr);
        std::abort();
    }
    return p;
}

void destroy_store_texts();

ResultStore& create_store() {
    void* p = reserve_zero_pages();
    // Default-initialisation constructs the texts and leaves the zero pages
    // of every number table as they are.
    auto* s = new (p) ResultStore;
    // The texts' heap blocks are reachable only through these pages, which
    // no leak checker scans; release them on the way out.
    std::atexit(destroy_store_texts);
    return *s;
}

} // namespace

ResultStore& store = create_store();

namespace {
void destroy_store_texts() {
    store.~ResultStore();
}
} // namespace

void reset_store() {
    store.~ResultStore();
    // The small state in front of the large tables is cleared in place: it is
    // resident anyway, and faulting a few megabytes back in after dropping
    // them costs more than clearing them. The large tables go back to zero
    // pages.
    auto* base = reinterpret_cast<char*>(&store);
    const auto large = static_cast<std::size_t>(reinterpret_cast<char*>(&store.FILEBUFFERS) - base);
    const std::size_t cut = large / kPage * kPage;
    std::memset(base, 0, cut);
    madvise(base + cut, kStoreBytes - cut, MADV_DONTNEED);
    new (&store) ResultStore;
}

} // namespace vistel
