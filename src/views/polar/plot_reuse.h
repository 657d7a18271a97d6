#pragma once
// The last plot drawn off screen, kept with everything it was drawn from.
// Every frame of the show redraws the whole plot although only the radial
// line on the screen moves, and the preparation after loading redraws it
// several times over the same grid: when nothing the drawing reads has
// changed, the pixels and the state the drawing leaves are put back
// instead of drawing a few hundred thousand pixels again.

#include <cstdint>
#include <vector>

#include "raster/bitmap.h"
#include "store/store_types.h"

namespace vistel {

// What the clearing, the rings, the axes, the plot points and the curve
// read: sizes, grid, the axis ends kept from the previous redraw, each
// point's value, angle and colour, and which points are drawn.
struct PlotInputs {
    int32_t width = 0;
    int32_t height = 0;
    float start_grid = 0.0f;
    float stop_grid = 0.0f;
    int32_t axis_ends[4] = {};
    int32_t first_drawn = 0; // points outside first..last are left out
    int32_t last_drawn = 0;
    std::vector<float> values;  // per point 1..LINR, as given to PUT_VAL
    std::vector<float> angles;  // likewise
    std::vector<uint8_t> cross; // per point: cross-polar (green)

    friend bool operator==(const PlotInputs&, const PlotInputs&) = default;
};

// The inputs as the store and the plot unit hold them now.
PlotInputs current_plot_inputs(int32_t WDTH, int32_t HGHT);

// Whether the kept plot was drawn from `inputs` (false when none is kept).
bool kept_plot_drawn_from(const PlotInputs& inputs);

// The same answer as kept_plot_drawn_from(current_plot_inputs(WDTH, HGHT)),
// read straight from the store and stopping at the first difference: every
// frame of the show asks, and building the inputs of every point only to
// find them equal costs more than putting the plot back. The points are
// checked in `parts` runs at once (0: as many as pay for a set that large).
bool kept_plot_matches_store(int32_t WDTH, int32_t HGHT, int parts = 0);

// Puts the kept plot into BTMP, PDATA and the plot unit when it was drawn
// from `inputs`; false (nothing changed) otherwise.
bool reuse_plot(const PlotInputs& inputs, THRRC& PDATA, ui::Bitmap& BTMP);

// The same, for the inputs the store and the plot unit hold now.
bool reuse_plot(int32_t WDTH, int32_t HGHT, THRRC& PDATA, ui::Bitmap& BTMP);

// Keeps the plot just drawn from `inputs`.
void keep_plot(PlotInputs inputs, const THRRC& PDATA, const ui::Bitmap& BTMP);

// Writes `pixels` (a whole picture of BTMP's size, row after row) into
// BTMP, in `parts` bands of rows at once. The bitmap the show redraws
// still holds them from the frame before: each row is compared first and
// written only where it differs, as reading costs less than writing (the
// copy to the screen has just read the bitmap on other cores). Pixels of
// another count than BTMP's leave it as it is.
void put_back_pixels(const std::vector<ui::Color>& pixels, ui::Bitmap& BTMP, int parts);

// Drops the kept plot.
void forget_plot();

} // namespace vistel
