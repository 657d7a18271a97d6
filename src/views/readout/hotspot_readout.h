#pragma once
// The value under the mouse in the hot-spot image: the cell of the pixel
// (before the zoom) and its colour index.

#include <cstdint>
#include <optional>
#include <string>

namespace vistel {

struct HotspotCell {
    int32_t column = 0; // 1..MAX_COL
    int32_t row = 0;    // 1..MAX_ROW
    int32_t value = 0;  // colour index
};

// The cell under pixel (X, Y) of the picture, when the picture shows a
// decoded cell there: not beyond the image, not for a point without data,
// not in the part of an image cut short.
std::optional<HotspotCell> hotspot_cell_at(int x, int y);

// "Column 12, row 30: 117".
std::string hotspot_readout_text(const HotspotCell& cell);

} // namespace vistel
