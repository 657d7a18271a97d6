#pragma once
// Viewing points with range profiles, put into the store by hand.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "raster/bitmap.h"
#include "raster/colour_table.h"
#include "store/store.h"

namespace vistel::testing {

using Cells = std::vector<std::pair<int32_t, float>>;

inline ui::Color colour_of(int index) {
    return static_cast<ui::Color>(LOOK_TABLE()[index]);
}

// One viewing point with data at the first wavelength: the viewing point
// `distance` metres along x from the aiming point, its total RCS and the
// cells of one of its profiles.
inline void add_point(int32_t i, float distance, float total, const Cells& cells,
                      int32_t profile = 1) {
    store.ENDOFDATA[i] = 100;
    store.VIEWING_POINT[i][1] = distance;
    store.SUMOFRGDATA[i][1] = total;
    const auto n = static_cast<int32_t>(cells.size());
    store.NOHRRDATA[i][profile][1] = n;
    int32_t* at = store.PTRPRODATA.place(i, profile, 1, n).entries;
    float* value = store.RCSPRODATA.place(i, profile, 1, n).entries;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        at[k] = cells[k].first;
        value[k] = cells[k].second;
    }
    store.IMAGE_FILES[i] = "point" + std::to_string(i) + ".mic";
    store.POL[i] = "HV";
    store.NUMBEROFFILES = std::max(store.NUMBEROFFILES, i);
}

// The start state the main window and the loading sequence give the store.
inline void start_state() {
    reset_store();
    store.FREQNR = 1;
    store.SELECTPRO = 1;
    store.SHOW_FIL = 1;
    store.WAVE_LNGT[1] = 0.03f;
}

} // namespace vistel::testing
