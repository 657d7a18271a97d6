#pragma once
// The raster row of one profile line as the painter's loops make it, pixel
// by pixel: the plain form the faster painting is compared with.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vistel::testing {

// The colour indices of raster columns 0..end - 1 for a line of colour
// indices DATA, P pixels per profile column, a picture WIDTH wide and the
// column shift SHIFT.
inline std::vector<uint8_t> plain_band_row(int32_t p, int32_t width, int32_t shift,
                                           const uint8_t* data, int32_t& end) {
    std::vector<uint8_t> row(1024, 0);
    auto set = [&](int32_t x, int32_t q, int32_t top) {
        const int32_t c = q + shift;
        row[static_cast<std::size_t>(x)] = (x == 77 || x == 418)  ? uint8_t{98}
                                           : (c >= 0 && c <= top) ? data[c]
                                                                  : uint8_t{0};
    };
    int32_t x = 255;
    for (int32_t q = 255; x >= 0 && q >= 0; --q)
        for (int32_t r = 0; r < p && x >= 0; ++r, --x)
            set(x, q, 1022);
    x = 256;
    for (int32_t q = 256; x < width && q < width; ++q)
        for (int32_t r = 0; r < p && x < 1024; ++r, ++x)
            set(x, q, 1023);
    end = std::max(x, 256);
    return row;
}

} // namespace vistel::testing
