/*
 * Turns a pixel of the full analysis picture into the point that owns it, and that point into its
 * readout lines.
 */
#include "views/readout/full_readout.h"

#include "store/store.h"
#include "views/chart/chart_points.h"
#include "views/readout/point_readout.h"

namespace vistel {

int32_t full_owner_at(int x, int y) {
    if (!store.FULLIMAGEDONE || !T_FULLIMAGE::contains(x) || !T_FULLIMAGE_LINE::contains(y))
        return 0;
    const int32_t owner = store.FULLIMAGE[x][y];
    // An owner without data becomes 0, for which the text function returns an empty string.
    return point_has_data(owner) ? owner : 0;
}

std::string full_readout_text(int32_t owner, const std::vector<std::string>& files) {
    if (owner < 1)
        return {};
    const auto i = static_cast<std::size_t>(owner);
    return point_readout_text(owner, i < files.size() ? files[i] : std::string(),
                              store.TOTALRCS[owner]);
}

} // namespace vistel
