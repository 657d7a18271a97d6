/*
 * Turns a costly conversion into a table and applies it to whole lines. The constructor bisects
 * for the bit pattern at which each index begins, then notes the lowest and highest index of every
 * bucket of patterns, for which the steps must already be complete. After that the conversion
 * itself is not called again.
 */
#include "views/profile/convert_table.h"

#include <bit>
#include <cstring>

namespace vistel {

namespace {

float real_of(uint32_t bits) {
    return std::bit_cast<float>(bits);
}

} // namespace

ConvertTable::ConvertTable(const std::function<uint8_t(float)>& exact) {
    const uint8_t at_infinity = exact(real_of(kInfinityBits));
    for (int k = 1; k <= kSteps; ++k) {
        if (at_infinity < k) {
            // No real reaches index k, so its step lies above every positive pattern and
            // comparisons with it fail.
            m_step[k] = kInfinityBits + 1;
            continue;
        }
        // The smallest positive pattern whose index is k or more.
        uint32_t lo = 1;
        // Infinity is known to reach k, so the search always ends on a pattern that does.
        uint32_t hi = kInfinityBits;
        while (lo < hi) {
            const uint32_t mid = lo + (hi - lo) / 2;
            if (exact(real_of(mid)) >= k)
                hi = mid;
            else
                lo = mid + 1;
        }
        m_step[k] = lo;
    }
    const uint32_t buckets = (kInfinityBits >> kBucketShift) + 1;
    m_buckets.resize(buckets);
    for (uint32_t b = 0; b < buckets; ++b) {
        // Pattern 0 is the real zero, which is not positive, so bucket 0 starts at 1. The last
        // bucket is cut at infinity to leave out the NaN patterns.
        const uint32_t first = b == 0 ? 1u : b << kBucketShift;
        uint32_t last = (b << kBucketShift) | ((1u << kBucketShift) - 1);
        if (last > kInfinityBits)
            last = kInfinityBits;
        m_buckets[b] = {index_of_bits(first), index_of_bits(last)};
    }
    m_zero_bucket = buckets;
    m_buckets.push_back({0, 0});
}

void ConvertTable::convert(const float* in, uint8_t* out, int32_t count) const {
    // A pattern b has an index above 0 exactly when b - m_step[1] is below
    // `above` (unsigned): 0, negative reals and NaN wrap round to the top.
    const uint32_t first_step = m_step[1];
    // When no real reaches index 1 this is 0, and every full block is cleared.
    const uint32_t above = kInfinityBits + 1 - first_step;
    constexpr int32_t kBlock = 8;
    int32_t c = 0;
    for (; c + kBlock <= count; c += kBlock) {
        uint32_t bits[kBlock];
        std::memcpy(bits, in + c, sizeof bits);
        bool indexed = false;
        for (uint32_t b : bits)
            indexed |= b - first_step < above;
        if (!indexed) {
            std::memset(out + c, 0, kBlock);
            continue;
        }
        for (int32_t k = 0; k < kBlock; ++k)
            out[c + k] = (*this)(in[c + k]);
    }
    // The rest of a count that is not a multiple of 8: of 20 values, the last 4.
    for (; c < count; ++c)
        out[c] = (*this)(in[c]);
}

uint8_t ConvertTable::index_of_bits(uint32_t bits) const {
    int lo = 0;
    int hi = kSteps;
    while (lo < hi) {
        // Rounding up lets lo advance when the two are neighbours: 4 and 5 give 5, where rounding
        // down would give 4 for ever. It also keeps m_step[0] from being read.
        const int mid = (lo + hi + 1) / 2;
        if (m_step[mid] <= bits)
            lo = mid;
        else
            hi = mid - 1;
    }
    return static_cast<uint8_t>(lo);
}

} // namespace vistel
