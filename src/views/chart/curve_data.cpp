/*
 * Turns the loaded points into chart curves. For each wavelength one pass over the display numbers
 * sorts the points into a co-polar and a cross-polar curve, and only curves that received points
 * are returned.
 */
#include "views/chart/curve_data.h"

#include <algorithm>
#include <cstdio>

#include "store/store.h"
#include "support/frequency.h"

namespace vistel {

namespace {

// What the polar plot adds to every value (see fill_totalrcs).
constexpr float kSmallestRcs = 1E-10f;

} // namespace

std::vector<ChartCurve> chart_curves(const CurveRequest& request) {
    std::vector<int32_t> ws = request.wavelengths;
    if (ws.empty())
        for (int32_t w = 1; w <= loaded_wavelengths(); ++w)
            ws.push_back(w);
    const int32_t first = std::max(request.first, 1);
    // The default last of 0 leaves an empty range and so no curves, whereas sector_statistics
    // takes 0 as the whole set.
    const int32_t last = std::min(request.last, store.NUMBEROFFILES);
    std::vector<ChartCurve> curves;
    for (int32_t w : ws) {
        if (w < 1 || w > loaded_wavelengths())
            continue;
        ChartCurve co{w, frequency_ghz(store.WAVE_LNGT[w]), false, {}};
        ChartCurve cross{w, co.frequency_ghz, true, {}};
        for (int32_t i = first; i <= last; ++i) {
            if (!point_has_data(i))
                continue;
            const float rcs = point_rcs(i, w, request.data);
            // The offset goes into the dBsm only; rcs keeps the plain value. An RCS of 0 becomes
            // 10 log10(1E-10) = -100 instead of minus infinity.
            const CurvePoint p{point_abscissa(i, request.angle), to_dbsm(rcs + kSmallestRcs), rcs,
                               i};
            (point_is_cross_polar(i) ? cross : co).points.push_back(p);
        }
        for (ChartCurve* c : {&co, &cross})
            if (!c->points.empty())
                curves.push_back(std::move(*c));
    }
    return curves;
}

std::string curve_legend(const ChartCurve& curve) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f GHz %s", curve.frequency_ghz,
                  curve.cross_polar ? "cross-polar" : "co-polar");
    return text;
}

} // namespace vistel
