#pragma once
// While a packed micro file is read into the file store, threads of their
// own make the store's pages for the bytes still to come resident and
// writable, in steps taken in order from the front, so that the reading
// copies into pages that are already there instead of taking a page fault
// every 4 kB on the reading thread (one thread making them resident fell
// behind the reading). Only what the files will fill is touched: the sizes
// of the files, as the file system reports them, laid out as the loader
// lays them out.

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace vistel {

class FileStorePrefault {
public:
    // `gap` bytes lie between the regions of two files (a packed file is
    // one region); `threads` threads of its own, none does nothing.
    FileStorePrefault(const std::vector<std::string>& files, int64_t gap, int threads);
    // Stops at the next step and waits for the threads.
    ~FileStorePrefault();
    FileStorePrefault(const FileStorePrefault&) = delete;
    FileStorePrefault& operator=(const FileStorePrefault&) = delete;

private:
    void run();

    int64_t m_wanted = 0;
    std::atomic<int64_t> m_next_step{0};
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

} // namespace vistel
