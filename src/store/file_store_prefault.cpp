#include "store/file_store_prefault.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "store/store.h"

namespace vistel {

namespace {

constexpr std::uintptr_t kPage = 4096;
// Pages are made resident in steps of this many bytes: large enough that
// the system call costs nothing beside the pages, small enough that a stop
// is seen within a fraction of a millisecond.
constexpr int64_t kStep = 2 * 1024 * 1024;

int64_t file_size(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return static_cast<int64_t>(st.st_size);
}

} // namespace

FileStorePrefault::FileStorePrefault(std::vector<std::string> files, int64_t gap)
    : m_thread([this, names = std::move(files), gap] { run(names, gap); }) {}

FileStorePrefault::~FileStorePrefault() {
    m_stop.store(true);
    m_thread.join();
}

void FileStorePrefault::run(const std::vector<std::string>& files, int64_t gap) {
    auto* const first = store.FILEBUFFERS.at_ptr(1);
    const int64_t room = TOTALNUMBEROFBYTES;
    // [done, wanted): bytes of the file store the files will fill that are
    // not yet resident.
    int64_t done = 0;
    int64_t wanted = 0;
    auto step = [&] {
        if (m_stop.load(std::memory_order_relaxed))
            return false;
        const int64_t to = std::min(wanted, done + kStep);
        const auto begin = reinterpret_cast<std::uintptr_t>(first + done) / kPage * kPage;
        const auto end = reinterpret_cast<std::uintptr_t>(first + to);
        done = to;
        // The pages keep what they hold, also where the reader has written
        // already; a kernel without this advice refuses it, and the reads
        // fault their pages in as before.
        return madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) == 0;
    };
    for (const std::string& name : files) {
        wanted = std::min(room, wanted + file_size(name) + gap);
        while (done + kStep <= wanted)
            if (!step())
                return;
    }
    while (done < wanted)
        if (!step())
            return;
}

} // namespace vistel
