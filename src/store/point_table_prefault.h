#pragma once
// While the loader reads the points' setup blocks in turn, threads of their
// own make the pages of the large per-point tables that the next points
// fill resident and writable: RCSDATA, PTRPRODATA and RCSPRODATA give each
// point a row of 10 to 24 kB, of which a point fills the first few kB, and
// the loader took some five page faults per point for them, a third of a
// load. How much of its rows a point fills is known only once it has been
// read: the threads make resident, for the points up to kAhead beyond the
// last one read, as much as the fewest of the last four points read filled,
// so the pages they make resident are the ones the points of an even set
// fill, and a set whose points differ gets fewer of them.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace vistel {

class PointTablePrefault {
public:
    // `threads` threads of its own; none does nothing.
    explicit PointTablePrefault(int threads);
    // Stops the threads after the point in hand and waits for them.
    ~PointTablePrefault();
    PointTablePrefault(const PointTablePrefault&) = delete;
    PointTablePrefault& operator=(const PointTablePrefault&) = delete;

    // The last point the set holds: none beyond is made resident.
    void points(int32_t last);
    // Points up to `point` have been read into the store.
    void read_up_to(int32_t point);

    static constexpr int32_t kAhead = 512;

private:
    void serve();
    void make_resident(int32_t point, int32_t entries, int32_t wavelengths) const;

    int32_t m_published = 0; // the last point read_up_to passed on; the loader's own

    std::mutex m_mutex;
    std::condition_variable m_wake;
    int32_t m_last_point = 0;
    int32_t m_read = 0;    // the last point read
    int32_t m_next = 1;    // the next point to make resident
    int32_t m_entries = 0; // profile entries per point made resident
    int32_t m_wavelengths = 0;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

} // namespace vistel
