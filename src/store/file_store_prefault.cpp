#include "store/file_store_prefault.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>

#include "store/store.h"

namespace vistel {

namespace {

constexpr std::uintptr_t kPage = 4096;
// Pages are made resident in steps of this many bytes: large enough that
// the system call costs nothing beside the pages and that two threads work
// on pages of different page tables, small enough that a stop is seen
// within a fraction of a millisecond.
constexpr int64_t kStep = 2 * 1024 * 1024;

int64_t file_size(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return static_cast<int64_t>(st.st_size);
}

} // namespace

FileStorePrefault::FileStorePrefault(const std::vector<std::string>& files, int64_t gap,
                                     int threads) {
    if (threads <= 0)
        return;
    for (const std::string& name : files)
        m_wanted += file_size(name) + gap;
    m_wanted = std::min<int64_t>(m_wanted, TOTALNUMBEROFBYTES);
    for (int t = 0; t < threads; ++t)
        m_threads.emplace_back([this] { run(); });
}

FileStorePrefault::~FileStorePrefault() {
    m_stop.store(true);
    for (std::thread& t : m_threads)
        t.join();
}

void FileStorePrefault::run() {
    auto* const first = store.FILEBUFFERS.at_ptr(1);
    while (!m_stop.load(std::memory_order_relaxed)) {
        const int64_t from = m_next_step.fetch_add(kStep);
        if (from >= m_wanted)
            return;
        const int64_t to = std::min(m_wanted, from + kStep);
        const auto begin = reinterpret_cast<std::uintptr_t>(first + from) / kPage * kPage;
        const auto end = reinterpret_cast<std::uintptr_t>(first + to);
        // The pages keep what they hold, also where the reader has written
        // already; a kernel without this advice refuses it, and the reads
        // fault their pages in as before.
        if (madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) != 0)
            return;
    }
}

} // namespace vistel
