#pragma once
// A small generator whose sequence is fixed by its seed on every platform
// (the standard distributions are not), so a synthetic set can be made
// again byte for byte.

#include <cstdint>

namespace vistel::synth {

class SynthRandom {
public:
    explicit SynthRandom(uint64_t seed) : m_state(seed) {}

    // splitmix64.
    uint64_t next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [lo, hi).
    double uniform(double lo, double hi) {
        const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
        return lo + (hi - lo) * unit;
    }

    // Uniform in lo..hi, both included.
    int32_t between(int32_t lo, int32_t hi) {
        const auto span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo + 1);
        return static_cast<int32_t>(lo + static_cast<int64_t>(next() % span));
    }

private:
    uint64_t m_state;
};

} // namespace vistel::synth
