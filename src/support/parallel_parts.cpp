#include "support/parallel_parts.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace vistel {

namespace {

void cpu_relax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// The split passes are bound by memory: past some ten threads the bandwidth
// is used up, and each further thread only adds one more that can come late
// to its part.
constexpr unsigned kMaxThreads = 10;

// A frame of the show splits three or four passes, a few hundred
// microseconds apart; a thread that has finished a part waits this long,
// awake, for the next one before it sleeps, so that the next split does not
// pay the time the system takes to wake a sleeping thread, paid by the
// thread that splits. A time, not a number of rounds: a pause instruction
// takes ten times as long on some processors as on others.
constexpr auto kSpinTime = std::chrono::microseconds(1000);

// One split: lives on the caller's stack until every part has ended and no
// kept thread holds it any more.
//
// Parts 0 .. kHomeParts - 1 have a home thread, part p thread p modulo the
// number of threads (the caller is thread 0): passes over the same picture
// cut the same way then give each thread the same rows every time, and the
// rows stay in that core's cache from one pass to the next. A home part its
// thread has not claimed when the others run out of work is taken by
// whoever gets there first; parts beyond go to whoever asks.
constexpr int kHomeParts = 64;

struct Split {
    const std::function<void(int)>* work = nullptr;
    int parts = 0;
    int threads = 1;
    int homes = 0;
    std::array<std::atomic<bool>, kHomeParts> claimed{};
    std::atomic<int> next{0};
    std::atomic<int> unfinished{0};
    std::mutex error_mutex;
    std::exception_ptr error;

    void run(int part) {
        try {
            (*work)(part);
        } catch (...) {
            std::lock_guard lock(error_mutex);
            if (!error)
                error = std::current_exception();
        }
        unfinished.fetch_sub(1, std::memory_order_acq_rel);
    }

    bool claim(int home) {
        return !claimed[static_cast<std::size_t>(home)].exchange(true, std::memory_order_acq_rel);
    }

    void take_parts(int thread) {
        for (int home = thread; home < homes; home += threads)
            if (claim(home))
                run(home);
        for (;;) {
            const int part = next.fetch_add(1);
            if (part >= parts)
                break;
            run(part);
        }
        for (int home = 0; home < homes; ++home)
            if (claim(home))
                run(home);
    }
};

class Pool {
public:
    Pool() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const unsigned threads = std::min(cores - 1, kMaxThreads);
        for (unsigned i = 0; i < threads; ++i)
            m_threads.emplace_back([this, i] { serve(static_cast<int>(i) + 1); });
    }

    ~Pool() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping.store(true);
            m_generation.fetch_add(1);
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
        Split split;
        split.work = &work;
        split.parts = parts;
        split.threads = size();
        split.homes = std::min(parts, kHomeParts);
        split.next.store(split.homes);
        split.unfinished.store(parts);
        {
            std::lock_guard lock(m_mutex);
            m_split.store(&split);
            m_generation.fetch_add(1);
        }
        m_wake.notify_all();
        split.take_parts(0);
        while (split.unfinished.load(std::memory_order_acquire) != 0)
            cpu_relax();
        // A kept thread counts itself in m_taking before it looks for the
        // split: one that has not counted itself by now finds no split.
        m_split.store(nullptr);
        while (m_taking.load() != 0)
            cpu_relax();
        m_running.store(false);
        if (split.error)
            std::rethrow_exception(split.error);
        return true;
    }

private:
    // True when the generation changed within the spin time.
    bool spin_while_unchanged(std::uint64_t seen) const {
        const auto until = std::chrono::steady_clock::now() + kSpinTime;
        while (m_generation.load() == seen) {
            for (int i = 0; i < 64; ++i)
                cpu_relax();
            if (std::chrono::steady_clock::now() > until)
                return false;
        }
        return true;
    }

    // A thread that sees the next split while it spins takes it up without
    // the mutex: the threads that wake to the same split would otherwise
    // queue on it, and on a contended mutex all but the first sleep in the
    // kernel, so the last of them comes late to its part.
    void serve(int thread) {
        std::uint64_t seen = 0;
        for (;;) {
            if (!spin_while_unchanged(seen)) {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return m_generation.load() != seen; });
            }
            seen = m_generation.load();
            if (m_stopping.load())
                return;
            m_taking.fetch_add(1);
            if (Split* split = m_split.load())
                split->take_parts(thread);
            m_taking.fetch_sub(1);
        }
    }

    std::atomic<bool> m_running{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::thread> m_threads;
    std::atomic<std::uint64_t> m_generation{0};
    std::atomic<Split*> m_split{nullptr};
    // Kept threads between looking for the split and leaving it.
    std::atomic<int> m_taking{0};
    std::atomic<bool> m_stopping{false};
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
    for (int part = 0; part < parts; ++part)
        work(part);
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
