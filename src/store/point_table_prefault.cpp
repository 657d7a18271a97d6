#include "store/point_table_prefault.h"

#include <sys/mman.h>

#include <algorithm>

#include "store/store.h"

namespace vistel {

namespace {

constexpr std::uintptr_t kPage = 4096;
// A thread takes this many points at a time.
constexpr int32_t kBatch = 16;
// The loader says every point it read; the threads are woken every this
// many, as a wake-up costs the loader a system call.
constexpr int32_t kWakeEvery = 32;
constexpr int32_t kRecent = 4;

// The bytes [begin, end) made resident; they keep what they hold, also
// where the loader writes them at the same time.
void populate(const void* begin, const void* end) {
    const auto first = reinterpret_cast<std::uintptr_t>(begin) / kPage * kPage;
    const auto last = reinterpret_cast<std::uintptr_t>(end);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
}

// The profile rows point i fills: as many as its longest profile.
int32_t filled_entries(int32_t i) {
    int32_t most = 0;
    for (int32_t p = 1; p <= 2; ++p)
        for (int32_t w = 1; w <= MAX_NO_OF_WAVELENGTHS; ++w)
            most = std::max(most, store.NOHRRDATA[i][p][w]);
    return std::min(most, MAX_HRR_NUMBERS);
}

} // namespace

PointTablePrefault::PointTablePrefault(int threads) {
    for (int t = 0; t < threads; ++t)
        m_threads.emplace_back([this] { serve(); });
}

PointTablePrefault::~PointTablePrefault() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

void PointTablePrefault::points(int32_t last) {
    std::lock_guard lock(m_mutex);
    m_last_point = std::clamp(last, 0, MAX_LINES);
}

void PointTablePrefault::read_up_to(int32_t point) {
    if (m_threads.empty() || point < kRecent || point - m_published < kWakeEvery)
        return;
    m_published = point;
    int32_t entries = MAX_HRR_NUMBERS;
    for (int32_t i = point - kRecent + 1; i <= point; ++i)
        entries = std::min(entries, filled_entries(i));
    {
        std::lock_guard lock(m_mutex);
        m_read = point;
        m_entries = entries;
        m_wavelengths = std::clamp(store.NUMBER_OF_WAVE_LENGTHS, 0, MAX_NO_OF_WAVELENGTHS);
        m_next = std::max(m_next, point + 1);
    }
    m_wake.notify_all();
}

void PointTablePrefault::serve() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        const auto limit = [&] { return std::min(m_last_point, m_read + kAhead); };
        m_wake.wait(lock, [&] { return m_stop || (m_read > 0 && m_next <= limit()); });
        if (m_stop)
            return;
        const int32_t first = m_next;
        const int32_t last = std::min(first + kBatch - 1, limit());
        m_next = last + 1;
        const int32_t entries = m_entries;
        const int32_t wavelengths = m_wavelengths;
        lock.unlock();
        for (int32_t i = first; i <= last; ++i)
            make_resident(i, entries, wavelengths);
        lock.lock();
    }
}

void PointTablePrefault::make_resident(int32_t point, int32_t entries, int32_t wavelengths) const {
    if (wavelengths > 0)
        populate(&store.RCSDATA[point][1][1], &store.RCSDATA[point][wavelengths][5] + 1);
    if (entries > 0) {
        populate(&store.PTRPRODATA[point][1], &store.PTRPRODATA[point][entries] + 1);
        populate(&store.RCSPRODATA[point][1], &store.RCSPRODATA[point][entries] + 1);
    }
}

} // namespace vistel
