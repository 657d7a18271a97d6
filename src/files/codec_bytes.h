#pragma once
// The byte layout of one integer or real item, least significant byte first
// on every machine. Numbers are assembled from bytes by shifts and memcpy,
// never by reading one type through another. On a little-endian machine the
// bytes are already in that order and one memcpy does the work of the
// shifts, which the compiler does not merge on its own.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vistel::codec_bytes {

inline constexpr int kIntBytes = 4;
inline constexpr int kRealBytes = 8;

inline constexpr bool kLittleEndian = std::endian::native == std::endian::little;

inline void int_to_bytes(int32_t value, uint8_t (&out)[kIntBytes]) {
    const auto u = static_cast<uint32_t>(value);
    if constexpr (kLittleEndian)
        std::memcpy(out, &u, sizeof u);
    else
        for (int k = 0; k < kIntBytes; ++k)
            out[k] = static_cast<uint8_t>(u >> (8 * k));
}

inline int32_t int_from_bytes(const uint8_t (&in)[kIntBytes]) {
    uint32_t u = 0;
    if constexpr (kLittleEndian)
        std::memcpy(&u, in, sizeof u);
    else
        for (int k = 0; k < kIntBytes; ++k)
            u |= static_cast<uint32_t>(in[k]) << (8 * k);
    // Two's complement by definition since C++20.
    return static_cast<int32_t>(u);
}

inline void real_to_bytes(double value, uint8_t (&out)[kRealBytes]) {
    uint64_t u = 0;
    std::memcpy(&u, &value, sizeof u);
    if constexpr (kLittleEndian)
        std::memcpy(out, &u, sizeof u);
    else
        for (int k = 0; k < kRealBytes; ++k)
            out[k] = static_cast<uint8_t>(u >> (8 * k));
}

inline double real_from_bytes(const uint8_t (&in)[kRealBytes]) {
    uint64_t u = 0;
    if constexpr (kLittleEndian)
        std::memcpy(&u, in, sizeof u);
    else
        for (int k = 0; k < kRealBytes; ++k)
            u |= static_cast<uint64_t>(in[k]) << (8 * k);
    double value = 0.0;
    std::memcpy(&value, &u, sizeof value);
    return value;
}

// The nearest 32-bit real, or 0.0 when the value does not fit one. Below
// this bound a value still rounds to the largest finite float; at it the
// rounding goes to infinity. NaN fails the comparison and gives 0.0 too.
inline float narrow_real(double value) {
    constexpr double kFirstOverflow = 0x1.ffffffp127;
    if (!(std::fabs(value) < kFirstOverflow))
        return 0.0f;
    return static_cast<float>(value);
}

} // namespace vistel::codec_bytes
