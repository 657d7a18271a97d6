#pragma once
// Clearing rows of the store's large tables without touching the rows that
// were never written: those are still the zero pages the store starts in,
// and writing zeros into them would make the whole table resident.

#include <cstddef>
#include <cstring>

namespace vistel {

inline bool all_zero(const void* data, std::size_t bytes) {
    static const unsigned char kZeros[4096] = {};
    const auto* p = static_cast<const unsigned char*>(data);
    while (bytes > 0) {
        const std::size_t n = bytes < sizeof kZeros ? bytes : sizeof kZeros;
        if (std::memcmp(p, kZeros, n) != 0)
            return false;
        p += n;
        bytes -= n;
    }
    return true;
}

inline void clear_if_written(void* data, std::size_t bytes) {
    if (!all_zero(data, bytes))
        std::memset(data, 0, bytes);
}

} // namespace vistel
