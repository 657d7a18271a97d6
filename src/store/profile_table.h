#pragma once
// The entries of the points' range and height profiles (PTRPRODATA and
// RCSPRODATA): entry j of point i's profile p (1 range, 2 height) at
// wavelength w.
//
// A point fills a few hundred of the 4096 entries its profiles may hold.
// Rows of the full size gave every point two or three pages of memory of
// its own in each table, most of the memory a load took beside the files.
// Here each profile of each wavelength is one run of entries, placed
// behind the runs placed before as the loader reads its count: the entries
// lie as densely as in the file, and the loader fills their pages in turn.
// An entry no run holds reads as 0, as an entry of an unfilled row did.
//
// Trivial and zero in its zero state, like every table of the store: a
// reset of the store's pages empties it.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/resident_pages.h"
#include "store/store_types.h"

namespace vistel {

template <typename T> class ProfileTable {
public:
    static constexpr int32_t kProfiles = 2;
    static constexpr int64_t kCapacity =
        int64_t{MAX_LINES} * kProfiles * MAX_NO_OF_WAVELENGTHS * MAX_HRR_NUMBERS;

    template <typename E> struct RunOf {
        E* entries = nullptr; // entry j at entries[j - 1]
        int32_t count = 0;
    };
    using Run = RunOf<T>;
    using ConstRun = RunOf<const T>;

    // Room for entries 1..n of point i's profile p at wavelength w, all 0,
    // in place of the run it had. n lies within 0..MAX_HRR_NUMBERS.
    Run place(int32_t i, int32_t p, int32_t w, int32_t n) {
        Place& at = m_places[i][p][w];
        m_places_ahead.reach(&at + 1, kPlacesStep);
        if (n > at.count) {
            // A run is placed once per load; placing one again (a test
            // filling a point twice) takes new room.
            if (n > kCapacity - m_used) {
                std::fputs("profile table full\n", stderr);
                std::abort();
            }
            at.first = static_cast<int32_t>(m_used);
            m_used += n;
            m_entries_ahead.reach(m_entries + m_used, kEntriesStep);
        } else {
            std::memset(m_entries + at.first + n, 0,
                        sizeof(T) * static_cast<std::size_t>(at.count - n));
        }
        at.count = n;
        return {m_entries + at.first, n};
    }

    // The run of point i's profile p at wavelength w; none when no count
    // was placed.
    ConstRun run(int32_t i, int32_t p, int32_t w) const {
        const Place& at = m_places[i][p][w];
        return {m_entries + at.first, at.count};
    }

    // Entry j, 0 where the run holds none.
    T at(int32_t i, int32_t j, int32_t p, int32_t w) const {
        const ConstRun r = run(i, p, w);
        return j >= 1 && j <= r.count ? r.entries[j - 1] : T{};
    }

private:
    struct Place {
        int32_t first; // in m_entries
        int32_t count;
    };
    static_assert(kCapacity <= INT32_MAX);
    // The entries of a few thousand profiles and the places of 1024 points.
    static constexpr std::size_t kEntriesStep = std::size_t{1} << 20;
    static constexpr std::size_t kPlacesStep = std::size_t{64} << 10;
    Table<Table<Table<Place, 1, MAX_NO_OF_WAVELENGTHS>, 1, kProfiles>, 1, MAX_LINES> m_places;
    int64_t m_used;
    ResidentAhead m_entries_ahead;
    ResidentAhead m_places_ahead;
    T m_entries[kCapacity];
};

} // namespace vistel
