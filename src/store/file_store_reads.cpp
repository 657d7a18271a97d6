#include "store/file_store_reads.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vistel {

namespace {

// Large enough that the threads fill pages far apart (two threads faulting
// in pages of the same 2 MB block wait for the same page-table lock),
// small enough that the loader, which follows the chunks in order, does not
// wait long for the first.
constexpr int64_t kChunkBytes = 2 * 1024 * 1024;

enum ChunkState : int { kFree = 0, kTaken = 1, kDone = 2 };

} // namespace

struct FileStoreReads::Chunk {
    int64_t count = 0; // bytes read; less than the chunk's length where the bytes end
    int error = 0;
    std::atomic<int> state{kFree};
};

FileStoreReads::FileStoreReads(int fd, int64_t from, uint8_t* at, int64_t room, int64_t expected,
                               int threads)
    : m_fd(fd), m_from(from), m_at(at), m_room(std::max<int64_t>(room, 0)) {
    // One chunk beyond the size finds a file that grew since it was sized.
    const int64_t span = std::min(m_room, std::max<int64_t>(expected, 0) + kChunkBytes);
    m_chunk_count = static_cast<std::size_t>((span + kChunkBytes - 1) / kChunkBytes);
    m_chunks = std::make_unique<Chunk[]>(m_chunk_count);
    const int helpers = std::min<int>(std::max(threads, 0), static_cast<int>(m_chunk_count) - 1);
    for (int t = 0; t < helpers; ++t)
        m_threads.emplace_back([this] { serve(); });
}

FileStoreReads::~FileStoreReads() {
    stop();
}

void FileStoreReads::stop() {
    m_stop.store(true);
    for (std::thread& t : m_threads)
        t.join();
    m_threads.clear();
}

void FileStoreReads::serve() {
    while (!m_stop.load(std::memory_order_relaxed)) {
        const std::size_t chunk = m_next.fetch_add(1);
        if (chunk >= m_chunk_count)
            return;
        if (take(chunk))
            read_chunk(chunk);
    }
}

bool FileStoreReads::take(std::size_t chunk) {
    int expected = kFree;
    return m_chunks[chunk].state.compare_exchange_strong(expected, kTaken);
}

void FileStoreReads::read_chunk(std::size_t chunk) {
    Chunk& c = m_chunks[chunk];
    const int64_t first = static_cast<int64_t>(chunk) * kChunkBytes;
    const int64_t length = std::min(kChunkBytes, m_room - first);
    while (c.count < length) {
        const ssize_t got =
            ::pread(m_fd, m_at + first + c.count, static_cast<std::size_t>(length - c.count),
                    static_cast<off_t>(m_from + first + c.count));
        if (got > 0) {
            c.count += got;
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            c.error = errno;
            break;
        }
    }
    c.state.store(kDone);
    c.state.notify_all();
}

// While a thread still reads the chunk wanted, the caller reads the next
// free one: with few threads the reading, not the caller, sets the pace.
void FileStoreReads::wait_done(std::size_t chunk) {
    Chunk& c = m_chunks[chunk];
    if (take(chunk))
        read_chunk(chunk);
    while (c.state.load() != kDone) {
        const std::size_t ahead = m_next.fetch_add(1);
        if (ahead >= m_chunk_count)
            break;
        if (take(ahead))
            read_chunk(ahead);
    }
    for (int state = c.state.load(); state != kDone; state = c.state.load())
        c.state.wait(state);
}

int64_t FileStoreReads::wait_for(int64_t want) {
    while (m_have < want && !m_ended && m_cursor < m_chunk_count) {
        wait_done(m_cursor);
        const Chunk& c = m_chunks[m_cursor];
        const int64_t length =
            std::min(kChunkBytes, m_room - static_cast<int64_t>(m_cursor) * kChunkBytes);
        m_have += c.count;
        ++m_cursor;
        if (c.count < length) {
            m_ended = true;
            m_error = c.error;
        }
    }
    return m_have;
}

} // namespace vistel
