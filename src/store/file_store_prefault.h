#pragma once
// While a result set is read into the file store, a thread of its own makes
// the store's pages for the bytes still to come resident and writable, so
// that the reads copy into pages that are already there instead of taking
// a page fault every 4 kB on the reading thread. Only what the files will
// fill is touched: the sizes of the files, as the file system reports them,
// laid out as the loader lays them out.

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace vistel {

class FileStorePrefault {
public:
    // `gap` bytes lie between the regions of two files (2 for micro files;
    // a packed file is one region).
    FileStorePrefault(std::vector<std::string> files, int64_t gap);
    // Stops at the next step and waits for the thread.
    ~FileStorePrefault();
    FileStorePrefault(const FileStorePrefault&) = delete;
    FileStorePrefault& operator=(const FileStorePrefault&) = delete;

private:
    void run(const std::vector<std::string>& files, int64_t gap);

    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace vistel
