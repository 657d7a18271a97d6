#pragma once
// The figures RCS is reported with, over a collection of values in m2.
//
// The median and the percentiles are nearest-rank values: of the n values
// in ascending order, the p-th percentile is the one at rank ceil(p/100 * n)
// (at least rank 1), so each is one of the values itself, and the same
// whether the values are taken in m2 or in dBsm. The median is the 50th.

#include <cstdint>
#include <vector>

namespace vistel {

struct RcsStats {
    int32_t count = 0;
    // Mean of the values in m2 (not of their dBsm); the others are order
    // statistics. All 0 when count is 0.
    double mean = 0.0;
    double median = 0.0;
    double min = 0.0;
    double max = 0.0;
    double p10 = 0.0;
    double p90 = 0.0;
};

// The value at rank ceil(PERCENT/100 * n) of SORTED (ascending, not empty).
double nearest_rank(const std::vector<float>& sorted, int32_t percent);

// The figures of VALUES, which it sorts.
RcsStats rcs_stats(std::vector<float> values);

} // namespace vistel
