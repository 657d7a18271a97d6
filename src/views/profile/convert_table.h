#pragma once
// Colour indices of RCS values by table lookup. The conversion of a value to
// its colour index is monotone in the value, so it is fixed by the 220
// values at which the index steps up; those are found once per redraw by
// bisection over the bit patterns of 32-bit reals (which order positive
// reals as integers), and every profile column then costs a lookup instead
// of a logarithm. The lookup gives exactly what the conversion gives.

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace vistel {

class ConvertTable {
public:
    // `exact` is the conversion; it must be non-decreasing over the positive
    // reals and give 0 for values that are not positive.
    explicit ConvertTable(const std::function<uint8_t(float)>& exact);

    uint8_t operator()(float value) const {
        const uint32_t bits = std::bit_cast<uint32_t>(value);
        // 0, negative reals (sign bit set) and NaN patterns give 0, through
        // a bucket of their own: a line mixes zeros and values at random, and
        // a select costs less than a branch that is mispredicted.
        const bool positive = bits - 1u < kInfinityBits;
        const Bucket bucket = m_buckets[positive ? bits >> kBucketShift : m_zero_bucket];
        int index = bucket.low;
        // Most buckets hold no step.
        if (bucket.low != bucket.high) {
            while (index < bucket.high && m_step[index + 1] <= bits)
                ++index;
        }
        return static_cast<uint8_t>(index);
    }

    // OUT[c] := the index of IN[c] for c = 0..count - 1. Runs of values
    // below the scale, zeros above all, are found eight at a time and get 0
    // without a lookup each.
    void convert(const float* in, uint8_t* out, int32_t count) const;

private:
    static constexpr int kSteps = 220;
    static constexpr int kBucketShift = 16;
    static constexpr uint32_t kInfinityBits = 0x7F800000u;

    uint8_t index_of_bits(uint32_t bits) const;

    // m_step[k]: the bit pattern of the smallest real with index k or more
    // (k = 1..220); beyond infinity when no real reaches k.
    uint32_t m_step[kSteps + 1] = {};
    // The indices of the first and the last pattern of each bucket of 2^16
    // patterns; a bucket whose two are equal needs no search. The last
    // bucket, {0, 0}, is the one of the patterns that are not positive.
    struct Bucket {
        uint8_t low, high;
    };
    std::vector<Bucket> m_buckets;
    uint32_t m_zero_bucket = 0;
};

} // namespace vistel
