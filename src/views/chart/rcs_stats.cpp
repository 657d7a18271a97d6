#include "views/chart/rcs_stats.h"

#include <algorithm>

namespace vistel {

double nearest_rank(const std::vector<float>& sorted, int32_t percent) {
    // In whole numbers: ceil(p * n / 100) without a rounding error at the
    // ranks that come out exact.
    const auto n = static_cast<int64_t>(sorted.size());
    const int64_t rank = std::clamp<int64_t>((percent * n + 99) / 100, 1, n);
    return sorted[static_cast<std::size_t>(rank - 1)];
}

RcsStats rcs_stats(std::vector<float> values) {
    RcsStats s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    s.count = static_cast<int32_t>(values.size());
    double sum = 0.0;
    for (float v : values)
        sum += v;
    s.mean = sum / static_cast<double>(values.size());
    s.min = values.front();
    s.max = values.back();
    s.median = nearest_rank(values, 50);
    s.p10 = nearest_rank(values, 10);
    s.p90 = nearest_rank(values, 90);
    return s;
}

} // namespace vistel
