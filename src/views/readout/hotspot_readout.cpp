/*
 * Maps a mouse pixel back through the zoom to a cell of the hot-spot image and words the result.
 */
#include "views/readout/hotspot_readout.h"

#include "store/store.h"
#include "views/hotspot/film_unit.h"

namespace vistel {

std::optional<HotspotCell> hotspot_cell_at(int x, int y) {
    const int32_t zoom = store.FILMZOOM >= 1 ? store.FILMZOOM : 1;
    if (x < 0 || y < 0)
        return std::nullopt;
    // Pixels count from 0 and cells from 1: at zoom 4, pixel 9 gives 9 / 4 + 1 = column 3.
    const HotspotCell cell{x / zoom + 1, y / zoom + 1, 0};
    if (cell.column > store.MAX_COL || cell.row > store.MAX_ROW)
        return std::nullopt;
    // The decoded cells are counted row by row, so with 100 columns, row 2, column 3 has index
    // 102.
    const int64_t index = static_cast<int64_t>(cell.row - 1) * store.MAX_COL + (cell.column - 1);
    if (film1.shown_point < 1 || index >= film1.shown_cells)
        return std::nullopt;
    return HotspotCell{cell.column, cell.row, store.FILMIMAGE[cell.row][cell.column]};
}

std::string hotspot_readout_text(const HotspotCell& cell) {
    return "Column " + std::to_string(cell.column) + ", row " + std::to_string(cell.row) + ": " +
           std::to_string(cell.value);
}

} // namespace vistel
