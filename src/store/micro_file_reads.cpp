#include "store/micro_file_reads.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "support/file_open.h"

namespace vistel {

namespace {

// The sizes are asked for in batches of this many files.
constexpr std::size_t kSizeBatch = 256;

// A thread reads a run of files at a time: large enough that the threads
// fill pages far apart (two threads faulting in pages of the same 2 MB
// block wait for the same page-table lock), short enough that the loader,
// which follows the runs in order, does not wait long for the first.
constexpr int64_t kRunBytes = 2 * 1024 * 1024;
constexpr std::size_t kRunFiles = 64;
// The first runs are shorter, doubling up to kRunBytes: all threads start
// at once and share the kernel's free pages, so the loader, which needs
// the first run whole before it can begin, has it sooner.
constexpr int64_t kFirstRunBytes = 128 * 1024;

enum RunState : int { kFree = 0, kTaken = 1, kDone = 2 };

int64_t regular_file_size(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return static_cast<int64_t>(st.st_size);
}

MicroFileRead read_file(const std::string& name, uint8_t* at, int32_t limit) {
    ByteFile file;
    const int opened = A_RESET(file, name);
    MicroFileRead got;
    if (file.is_open())
        got.count = file.read(at, limit);
    got.error = opened != 0 ? opened : file.last_error();
    return got;
}

} // namespace

struct MicroFileReads::Run {
    std::size_t first = 0;
    std::size_t last = 0; // one behind
    std::atomic<int> state{kFree};
};

MicroFileReads::MicroFileReads(std::vector<std::string> files, uint8_t* first, int64_t gap,
                               int32_t limit, int threads)
    : m_files(std::move(files)), m_first(first), m_gap(std::max<int64_t>(gap, 1)), m_limit(limit) {
    const std::size_t n = m_files.size();
    if (threads <= 1 || n < 2) {
        m_in_turn = true;
        return;
    }
    m_size.assign(n, 0);
    m_place.assign(n, 0);
    m_count.assign(n, 0);
    m_error.assign(n, 0);
    m_runs = std::make_unique<Run[]>(n);
    m_batches = (n + kSizeBatch - 1) / kSizeBatch;
    m_batch_in = std::make_unique<std::atomic<bool>[]>(m_batches);
    m_run_limit = kFirstRunBytes;
    for (int t = 1; t < threads; ++t)
        m_threads.emplace_back([this] { serve(); });
}

MicroFileReads::~MicroFileReads() {
    stop_threads();
}

void MicroFileReads::stop_threads() {
    m_stop.store(true);
    m_signal.fetch_add(1);
    m_signal.notify_all();
    for (std::thread& t : m_threads)
        t.join();
    m_threads.clear();
}

// A run laid out and not yet taken comes first, as the loader waits for the
// runs in order and needs only the places of the files it has come to.
void MicroFileReads::serve() {
    while (!m_stop.load(std::memory_order_relaxed)) {
        const uint32_t signal = m_signal.load();
        std::size_t run = m_next_run.load();
        if (run < m_runs_ready.load()) {
            if (m_next_run.compare_exchange_strong(run, run + 1) && take_run(run))
                read_run(run);
            continue;
        }
        if (ask_size_batch())
            continue;
        if (m_laid_out.load()) {
            if (m_next_run.load() >= m_run_count)
                break;
            continue;
        }
        // Every batch of sizes is taken and another thread's is not in yet.
        m_signal.wait(signal);
    }
}

bool MicroFileReads::ask_size_batch() {
    if (m_next_batch.load() >= m_batches)
        return false;
    const std::size_t b = m_next_batch.fetch_add(1);
    if (b >= m_batches)
        return false;
    for (std::size_t i = b * kSizeBatch; i < std::min(m_files.size(), (b + 1) * kSizeBatch); ++i)
        m_size[i] = std::min<int64_t>(regular_file_size(m_files[i]), m_limit);
    m_batch_in[b].store(true);
    extend_layout();
    return true;
}

// Lays out the batches that are in, in order from the last laid out; a
// batch that comes in meanwhile is laid out by its own thread's call.
void MicroFileReads::extend_layout() {
    std::lock_guard lock(m_layout_mutex);
    const std::size_t before = m_laid_batches;
    while (m_laid_batches < m_batches && m_batch_in[m_laid_batches].load())
        lay_out_batch(m_laid_batches++);
    if (m_laid_batches == before)
        return;
    const bool whole = m_laid_batches == m_batches;
    m_runs_ready.store(whole ? m_run_count : m_run_count - 1);
    if (whole)
        m_laid_out.store(true);
    m_signal.fetch_add(1);
    m_signal.notify_all();
}

void MicroFileReads::lay_out_batch(std::size_t batch) {
    const std::size_t end = std::min(m_files.size(), (batch + 1) * kSizeBatch);
    for (std::size_t i = batch * kSizeBatch; i < end; ++i) {
        m_place[i] = m_next_place;
        m_next_place += m_size[i] + m_gap;
        if (i == 0 || m_run_bytes >= m_run_limit ||
            i - m_runs[m_run_count - 1].first >= kRunFiles) {
            if (i > 0)
                m_run_limit = std::min(kRunBytes, 2 * m_run_limit);
            m_runs[m_run_count].first = i;
            ++m_run_count;
            m_run_bytes = 0;
        }
        m_runs[m_run_count - 1].last = i + 1;
        m_run_bytes += m_size[i];
    }
}

// The run that holds file `index`, once it is laid out whole.
std::size_t MicroFileReads::run_of(std::size_t index) {
    for (;;) {
        const uint32_t signal = m_signal.load();
        const std::size_t ready = m_runs_ready.load();
        while (m_run_cursor < ready && m_runs[m_run_cursor].last <= index)
            ++m_run_cursor;
        if (m_run_cursor < ready)
            return m_run_cursor;
        m_signal.wait(signal);
    }
}

bool MicroFileReads::take_run(std::size_t run) {
    int expected = kFree;
    return m_runs[run].state.compare_exchange_strong(expected, kTaken);
}

// One byte more than the size said shows a file that grew since; it lands
// in the gap behind the file's place, which no other file's bytes take.
void MicroFileReads::read_run(std::size_t run) {
    Run& r = m_runs[run];
    for (std::size_t i = r.first; i < r.last && !m_stop.load(std::memory_order_relaxed); ++i) {
        const auto ahead = static_cast<int32_t>(std::min<int64_t>(m_size[i] + 1, m_limit));
        const MicroFileRead got = read_file(m_files[i], m_first + m_place[i], ahead);
        m_count[i] = got.count;
        m_error[i] = got.error;
    }
    r.state.store(kDone);
    r.state.notify_all();
}

MicroFileRead MicroFileReads::read(std::size_t index, uint8_t* at) {
    if (!m_in_turn) {
        const std::size_t run = run_of(index);
        if (at != m_first + m_place[index]) {
            read_in_turn_from(std::min(at, m_first + m_place[index]));
        } else {
            Run& r = m_runs[run];
            if (take_run(run))
                read_run(run);
            for (int state = r.state.load(); state != kDone; state = r.state.load())
                r.state.wait(state);
            if (m_count[index] <= m_size[index])
                return {m_count[index], m_error[index]};
            read_in_turn_from(at);
        }
    }
    return read_file(m_files[index], at, m_limit);
}

// `from` is the lower of the place asked for and the place laid out: the
// files before have been taken as read ahead, so their bytes lie below it.
void MicroFileReads::read_in_turn_from(uint8_t* from) {
    stop_threads();
    m_in_turn = true;
    // Files from here on may have been read ahead to places that are
    // wrong now; the store reads as zero wherever the loader has not put a
    // file, so their bytes go.
    uint8_t* end = from;
    for (std::size_t i = 0; i < m_files.size(); ++i)
        end = std::max(end, m_first + m_place[i] + m_count[i]);
    std::memset(from, 0, static_cast<std::size_t>(end - from));
}

} // namespace vistel
