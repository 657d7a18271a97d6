/*
 * Reads the polar plot back from the state its drawing left behind: centre and scale in polar1,
 * point positions in CALCDATA. The ring value and the nearest point are found independently, so
 * either may be present without the other.
 */
#include "views/readout/polar_readout.h"

#include <cmath>

#include "store/store.h"
#include "views/chart/chart_points.h"
#include "views/polar/polar_plot.h"
#include "views/readout/nearest_point.h"
#include "views/readout/point_readout.h"

namespace vistel {

bool polar_plot_is_for(int32_t height) {
    return polar1.CENT == height * 0.5;
}

PolarReadout polar_readout_at(int x, int y) {
    PolarReadout r;
    if (polar1.DBPRPIX > 0.0) {
        r.on_scale = true;
        // The distance from the centre in pixels, divided by pixels per dB, counts up from
        // STARTGRID: 50 pixels at 5 per dB from -30 gives -20 dBsm.
        r.ring_dbsm = static_cast<double>(store.STARTGRID) +
                      std::hypot(x - polar1.CENT, y - polar1.CENT) / polar1.DBPRPIX;
    }
    if (store.NUMBEROFFILES < 1)
        return r;
    const DrawnPoints drawn = drawn_points();
    std::vector<PlottedPoint> plotted;
    for (int32_t i = std::max(drawn.first, 1); i <= drawn.last && i <= store.LINR; ++i)
        if (point_has_data(i))
            plotted.push_back({static_cast<double>(store.CALCDATA[i][2]),
                               static_cast<double>(store.CALCDATA[i][1]), i});
    if (const auto k = nearest_within(plotted, x, y, kReadoutRadius))
        r.point = plotted[*k].point;
    return r;
}

std::string polar_readout_text(const PolarReadout& readout, const std::vector<std::string>& files) {
    std::string text;
    if (readout.point > 0) {
        const auto i = static_cast<std::size_t>(readout.point);
        text = point_readout_text(readout.point, i < files.size() ? files[i] : std::string(),
                                  store.TOTALRCS[readout.point]);
    }
    if (readout.on_scale)
        text += (text.empty() ? "" : "\n") + std::string("Ring under the pointer: ") +
                two_decimals(readout.ring_dbsm) + " dBsm";
    return text;
}

} // namespace vistel
