#pragma once
// Reading the runs of a hot-spot image section one by one, shared by the
// reader that writes the cells and the checker that only counts them.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "files/codec.h"
#include "files/hotspot_section.h"

namespace vistel::hotspot_runs {

// A count byte of 0 says that an integer item with the count follows.
constexpr uint8_t kLongCount = 0;

// One run: `length` cells (at least one, whatever the count says) of
// colour index v.
struct Run {
    int32_t length;
    uint8_t v;
};

// Every byte is taken only after checking that it lies in the region, so a
// short section never reaches into the next point's bytes.
class RunReader {
public:
    RunReader(const HotspotRuns& runs, int32_t pos)
        : m_buf(*runs.buf), m_base(runs.base), m_last(runs.last), m_pos(pos),
          // The single bytes of the runs are taken straight from the
          // region, as GETMICBYTE would take them: a frame has some hundred
          // thousand runs.
          m_bytes(m_buf.at_ptr(runs.base + 1)) {}

    int32_t pos() const { return m_pos; }

    // False at the end of the region or of its bytes.
    [[gnu::always_inline]] bool next(Run& run) {
        if (m_pos > m_last)
            return false;
        const uint8_t count = byte(m_pos++);
        int32_t length = count;
        if (count == kLongCount)
            MICININT(length, m_buf, m_pos, m_err, m_base, m_last);
        if (m_err != 0 || m_pos > m_last)
            return false;
        run = {length, byte(m_pos++)};
        return true;
    }

    // Passes over the runs of a short count that end at or before cell
    // `until`, `at` being the cell the next run starts at. Passing every run
    // above a band of rows, one at a time, costs a good part of a frame;
    // with SSE2 eight runs at once are summed while no count among them is 0
    // (a long count follows) and they end before `until`. Only bytes of the
    // region are read.
    void skip_short_runs(int64_t until, int64_t& at) {
        int32_t pos = m_pos;
        int64_t cell = at;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i count_bytes = _mm_set1_epi16(0x00FF);
        while (pos + 15 <= m_last) {
            const __m128i runs =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_bytes + (pos - 1)));
            // Counts are the even bytes; a 0 among them starts a long count.
            if ((_mm_movemask_epi8(_mm_cmpeq_epi8(runs, zero)) & 0x5555) != 0)
                break;
            const __m128i sums = _mm_sad_epu8(_mm_and_si128(runs, count_bytes), zero);
            const int64_t cells = _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
            if (cell + cells > until)
                break;
            cell += cells;
            pos += 16;
        }
#endif
        while (pos < m_last) {
            const uint8_t count = byte(pos);
            if (count == kLongCount || cell + count > until)
                break;
            cell += count;
            pos += 2;
        }
        m_pos = pos;
        at = cell;
    }

private:
    // The region's byte at relative position p.
    uint8_t byte(int32_t p) const {
        return m_bytes[p - 1];
    }

    const PTRT_FILEBUFFERS& m_buf;
    int32_t m_base;
    int32_t m_last;
    int32_t m_pos;
    int32_t m_err = 0;
    const uint8_t* m_bytes;
};

} // namespace vistel::hotspot_runs
