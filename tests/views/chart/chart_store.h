#pragma once
// A hand-made result set in the store for the analysis views' tests: each
// point at an azimuth and elevation, with a polarization and an RCS per
// wavelength, or without data.

#include <cmath>
#include <string>
#include <vector>

#include "store/store.h"

namespace vistel::test {

struct HandPoint {
    double azimuth = 0.0;   // degrees
    double elevation = 0.0; // degrees
    std::string pol = "HH";
    std::vector<float> rcs; // m2 per wavelength; empty: no data
};

// Writes POINTS as a loaded set of len(wavelengths) wavelengths; the sums
// and class 1 (added in phase) both hold the point's RCS, class 5 (direct)
// half of it.
inline void put_hand_set(const std::vector<HandPoint>& points,
                         const std::vector<float>& wavelengths = {0.03f}) {
    reset_store();
    store.NUMBEROFFILES = static_cast<int32_t>(points.size());
    store.LINR = store.NUMBEROFFILES;
    store.USEMICFILES = true;
    store.NUMBER_OF_WAVE_LENGTHS = static_cast<int32_t>(wavelengths.size());
    for (std::size_t w = 0; w < wavelengths.size(); ++w)
        store.WAVE_LNGT[static_cast<long>(w + 1)] = wavelengths[w];
    for (std::size_t k = 0; k < points.size(); ++k) {
        const auto i = static_cast<int32_t>(k + 1);
        const HandPoint& p = points[k];
        store.IMAGE_FILES[i] = "/set/point" + std::to_string(i) + ".mic";
        store.POL[i] = p.pol;
        const double a = p.azimuth * M_PI / 180.0;
        const double e = p.elevation * M_PI / 180.0;
        store.VIEWING_POINT[i][1] = static_cast<float>(100.0 * std::cos(e) * std::cos(a));
        store.VIEWING_POINT[i][2] = static_cast<float>(100.0 * std::cos(e) * std::sin(a));
        store.VIEWING_POINT[i][3] = static_cast<float>(100.0 * std::sin(e));
        if (p.rcs.empty())
            continue;
        store.ENDOFDATA[i] = 1000;
        for (std::size_t w = 0; w < p.rcs.size(); ++w) {
            const auto wl = static_cast<long>(w + 1);
            store.SUMOFRGDATA[i][wl] = p.rcs[w];
            store.RCSDATA[i][wl][1] = p.rcs[w];
            store.RCSDATA[i][wl][5] = p.rcs[w] / 2.0f;
        }
    }
}

} // namespace vistel::test
