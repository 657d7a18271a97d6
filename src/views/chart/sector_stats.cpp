/*
 * Gathers the figures of a sector in two stages. The first pass picks the member points once,
 * since membership does not depend on the wavelength; the second collects their RCS per wavelength
 * and hands the values to rcs_stats.
 */
#include "views/chart/sector_stats.h"

#include <algorithm>
#include <map>

#include "store/store.h"
#include "support/frequency.h"

namespace vistel {

namespace {

std::vector<int32_t> reported_wavelengths(const StatsRequest& request) {
    std::vector<int32_t> ws;
    for (int32_t w : request.wavelengths)
        if (w >= 1 && w <= loaded_wavelengths())
            ws.push_back(w);
    if (request.wavelengths.empty())
        for (int32_t w = 1; w <= loaded_wavelengths(); ++w)
            ws.push_back(w);
    return ws;
}

} // namespace

SectorReport sector_statistics(const StatsRequest& request) {
    SectorReport report;
    report.sector = request.sector;
    const int32_t first = std::max(request.first, 1);
    const int32_t last =
        request.last < 1 ? store.NUMBEROFFILES : std::min(request.last, store.NUMBEROFFILES);
    std::vector<int32_t> members;
    for (int32_t i = first; i <= last; ++i) {
        const bool data = point_has_data(i);
        // Without data a display number can still be tested against the sector, but an angle
        // cannot. For a sector 5..8 by number, an empty point 12 is not counted; by azimuth it is.
        if (!data &&
            (request.by != AngleMode::Number || in_sector(request.sector, request.by, i))) {
            ++report.without_data;
            continue;
        }
        if (data && in_sector(request.sector, request.by, point_abscissa(i, request.by)))
            members.push_back(i);
    }
    for (int32_t w : reported_wavelengths(request)) {
        std::vector<float> all;
        // The map keeps its labels sorted, which gives the rows their order.
        std::map<std::string, std::vector<float>> by_label;
        for (int32_t i : members) {
            const float v = point_rcs(i, w, request.data);
            all.push_back(v);
            by_label[point_polarization_label(i)].push_back(v);
        }
        const double ghz = frequency_ghz(store.WAVE_LNGT[w]);
        // Without members this row is still written, with a count of 0.
        report.rows.push_back({w, ghz, true, "", rcs_stats(std::move(all))});
        for (auto& [label, values] : by_label)
            report.rows.push_back({w, ghz, false, label, rcs_stats(std::move(values))});
    }
    return report;
}

} // namespace vistel
