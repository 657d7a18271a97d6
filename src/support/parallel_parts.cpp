#include "support/parallel_parts.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "support/usable_cpus.h"

namespace vistel {

namespace {

// Building the range profiles gains from up to eleven parts on a 15-core
// machine; with more, the memory bandwidth is used up and the parts only
// wait for each other.
constexpr int kMaxKeptThreads = 10;

// Threads kept for the whole run. Between splits they sleep on a condition
// variable and cost nothing: a thread that stayed awake for the next split
// saved its wake-up (tens of microseconds on a virtual machine) but burnt a
// core for as long as it waited, which made a show at an interval of 100 ms
// cost nine times the CPU of one thread.
class Pool {
public:
    Pool() {
        const int threads = std::min(usable_cpus() - 1, kMaxKeptThreads);
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this] { serve(); });
    }

    ~Pool() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }

    int size() const { return static_cast<int>(m_threads.size()) + 1; }

    // False when the pool is already running a split.
    bool try_run(int parts, const std::function<void(int)>& work) {
        // Not a mutex: a part that splits again runs on a thread that
        // already holds it.
        bool expected = false;
        if (!m_running.compare_exchange_strong(expected, true))
            return false;
        {
            std::lock_guard lock(m_mutex);
            m_work = &work;
            m_parts = parts;
            m_next.store(0);
            m_error = nullptr;
            ++m_generation;
        }
        // One thread per part beyond the caller's: a thread woken for
        // nothing costs its wake-up and the mutex.
        const int helpers = std::min(parts - 1, static_cast<int>(m_threads.size()));
        for (int i = 0; i < helpers; ++i)
            m_wake.notify_one();
        take_parts();
        std::exception_ptr error;
        {
            // Every part has been taken; the kept threads still inside run
            // the last ones. Once none is inside, none can enter any more.
            std::unique_lock lock(m_mutex);
            m_left.wait(lock, [&] { return m_inside == 0; });
            m_work = nullptr;
            error = m_error;
        }
        m_running.store(false);
        if (error)
            std::rethrow_exception(error);
        return true;
    }

private:
    void take_parts() {
        for (;;) {
            const int part = m_next.fetch_add(1);
            if (part >= m_parts)
                return;
            try {
                (*m_work)(part);
            } catch (...) {
                std::lock_guard lock(m_mutex);
                if (!m_error)
                    m_error = std::current_exception();
            }
        }
    }

    void serve() {
        std::unique_lock lock(m_mutex);
        std::uint64_t seen = m_generation;
        for (;;) {
            m_wake.wait(lock,
                        [&] { return m_stopping || (m_work != nullptr && m_generation != seen); });
            if (m_stopping)
                return;
            seen = m_generation;
            ++m_inside;
            lock.unlock();
            take_parts();
            lock.lock();
            if (--m_inside == 0)
                m_left.notify_one();
        }
    }

    std::atomic<bool> m_running{false};
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_left;
    // The split, set and withdrawn under the mutex; parts are taken from
    // m_next without it.
    const std::function<void(int)>* m_work = nullptr;
    int m_parts = 0;
    std::atomic<int> m_next{0};
    std::exception_ptr m_error;
    std::uint64_t m_generation = 0;
    // Kept threads between entering the split and leaving it.
    int m_inside = 0;
    bool m_stopping = false;
};

Pool& pool() {
    static Pool kept;
    return kept;
}

} // namespace

int parallel_parts() {
    return pool().size();
}

void run_in_parts(int parts, const std::function<void(int part)>& work) {
    if (parts <= 0)
        return;
    if (parts > 1 && pool().size() > 1 && pool().try_run(parts, work))
        return;
    // One after the other, with the same promise: every part runs, then the
    // first error is thrown.
    std::exception_ptr error;
    for (int part = 0; part < parts; ++part) {
        try {
            work(part);
        } catch (...) {
            if (!error)
                error = std::current_exception();
        }
    }
    if (error)
        std::rethrow_exception(error);
}

RowRange part_rows(int rows, int parts, int part) {
    const auto cut = [&](int p) {
        return static_cast<int>(static_cast<std::int64_t>(rows) * p / parts);
    };
    return {cut(part), cut(part + 1)};
}

int row_blocks(int rows, int block) {
    return rows / block + (rows % block != 0 ? 1 : 0);
}

RowRange part_rows_in_blocks(int rows, int parts, int part, int block) {
    const RowRange run = part_rows(row_blocks(rows, block), parts, part);
    return {std::min(rows, run.first * block), std::min(rows, run.last * block)};
}

} // namespace vistel
