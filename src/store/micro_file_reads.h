#pragma once
// Reading a set of micro files into the file store with several threads
// while the loader reads their setup blocks in turn.
//
// The loader places file i `gap` bytes behind the bytes of file i-1, so the
// places follow from the sizes: the threads lay the files out from the
// sizes the file system reports and read them ahead into those places, in
// runs of files taken in order, so that the loader finds the files it asks
// for next read already. The loader still works out each place itself and
// asks for the file there: a file read ahead to that place is taken as it
// was read. Where a file turned out other than its size said (it changed
// since), the threads stop, whatever they wrote from there on is cleared,
// and that file and the rest are read in turn, as one thread reads them.
//
// The sizes are asked for by the threads, in batches in order, and the
// files are laid out batch by batch as the sizes come in, so that the
// first runs are read while the later sizes are still asked for (the
// loader asks for none).

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vistel {

// What reading one file gave: its count of bytes, and 0 or the I/O result
// code of opening or reading it.
struct MicroFileRead {
    int32_t count = 0;
    int error = 0;
};

class MicroFileReads {
public:
    // Reads ahead into `first` + place, each file up to `limit` bytes; the
    // calling thread and threads - 1 of its own read. `gap` is at least 1.
    MicroFileReads(std::vector<std::string> files, uint8_t* first, int64_t gap, int32_t limit,
                   int threads);
    // Stops the threads at the next file and waits for them.
    ~MicroFileReads();
    MicroFileReads(const MicroFileReads&) = delete;
    MicroFileReads& operator=(const MicroFileReads&) = delete;

    // File `index` of the list read into `at` as A_RESET and one
    // ByteFile::read of `limit` bytes read it: the count (0 when it cannot
    // be opened) and the result code. Asked for in the order of the list.
    MicroFileRead read(std::size_t index, uint8_t* at);

private:
    struct Run;
    void serve();
    bool ask_size_batch();
    void extend_layout();
    void lay_out_batch(std::size_t batch);
    std::size_t run_of(std::size_t index);
    bool take_run(std::size_t run);
    void read_run(std::size_t run);
    void stop_threads();
    void read_in_turn_from(uint8_t* from);

    std::vector<std::string> m_files;
    uint8_t* m_first;
    int64_t m_gap;
    int32_t m_limit;
    // Size and place of each file, and what its read ahead gave.
    std::vector<int64_t> m_size;
    std::vector<int64_t> m_place;
    std::vector<int32_t> m_count;
    std::vector<int> m_error;
    std::unique_ptr<Run[]> m_runs;
    std::size_t m_run_cursor = 0; // the run of the file asked for last; the loader's own
    // Batches of sizes: the next to ask for, and which are in.
    std::size_t m_batches = 0;
    std::atomic<std::size_t> m_next_batch{0};
    std::unique_ptr<std::atomic<bool>[]> m_batch_in;
    // The layout so far, extended under the mutex: the batches laid out,
    // the next place, the bytes of the last run and its limit.
    std::mutex m_layout_mutex;
    std::size_t m_laid_batches = 0;
    int64_t m_next_place = 0;
    int64_t m_run_bytes = 0;
    int64_t m_run_limit = 0;
    std::size_t m_run_count = 0; // final once m_laid_out
    // Runs 0 up to m_runs_ready - 1 are laid out whole; the last run laid
    // out may still grow until the next batch is in.
    std::atomic<std::size_t> m_runs_ready{0};
    std::atomic<bool> m_laid_out{false};
    // Changed, and waited on, whenever runs become ready or the threads stop.
    std::atomic<uint32_t> m_signal{0};
    std::atomic<std::size_t> m_next_run{0};
    std::atomic<bool> m_stop{false};
    bool m_in_turn = false;
    std::vector<std::thread> m_threads;
};

} // namespace vistel
