#pragma once
// Reading one large file into the file store with several threads while
// the loader works through its bytes from the front.
//
// The file is cut into chunks of a few megabytes; the threads take them in
// order and read each one straight into its place, so the bytes cross
// memory once, from the page cache into the store. The loader asks for the
// bytes it needs next; a chunk no thread has taken yet it reads itself, so
// with no threads of its own the reading is simply done in turn.

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace vistel {

class FileStoreReads {
public:
    // Reads the open file `fd` from byte `from` on into `at`, at most
    // `room` bytes; `expected` is how many bytes the file has from `from`
    // on as far as its size tells. The calling thread and `threads` threads
    // of its own read. The file stays open until the reads are destroyed.
    FileStoreReads(int fd, int64_t from, uint8_t* at, int64_t room, int64_t expected, int threads);
    // Stops the threads after the chunk in hand and waits for them.
    ~FileStoreReads();
    FileStoreReads(const FileStoreReads&) = delete;
    FileStoreReads& operator=(const FileStoreReads&) = delete;

    // Stops the threads after the chunk in hand and waits for them: no byte
    // is written into the store after this returns.
    void stop();

    // Waits until the first `want` bytes are in, or the file ended or a read
    // failed before them; returns how many leading bytes are in.
    int64_t wait_for(int64_t want);
    // The I/O code of the read that ended the bytes in early, 0 when they
    // end where the file (or the room) does.
    int error() const { return m_error; }

private:
    struct Chunk;
    void serve();
    bool take(std::size_t chunk);
    void read_chunk(std::size_t chunk);
    void wait_done(std::size_t chunk);

    int m_fd;
    int64_t m_from;
    uint8_t* m_at;
    int64_t m_room;
    std::unique_ptr<Chunk[]> m_chunks;
    std::size_t m_chunk_count = 0;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_stop{false};
    // The loader's own: the leading bytes known to be in, the chunk it
    // waits on next, and whether the bytes ended there.
    int64_t m_have = 0;
    std::size_t m_cursor = 0;
    bool m_ended = false;
    int m_error = 0;
    std::vector<std::thread> m_threads;
};

} // namespace vistel
