#pragma once
// Putting back the kept plot (polar1.kept, polar_unit.h) instead of
// drawing it again, when nothing the drawing reads has changed since it was
// kept. What it reads is listed once, in plot_input_walk.h.

#include <cstdint>
#include <vector>

#include "raster/bitmap.h"
#include "store/store_types.h"
#include "views/polar/plot_inputs.h"

namespace vistel {

// The inputs as the store and the plot unit hold them now.
PlotInputs current_plot_inputs(int32_t WDTH, int32_t HGHT);

// Whether the kept plot was drawn from `inputs` (false when none is kept).
bool kept_plot_drawn_from(const PlotInputs& inputs);

// The same answer as kept_plot_drawn_from(current_plot_inputs(WDTH, HGHT)),
// read straight from the store and stopping at the first difference: every
// frame of the show asks, and building the inputs of every point only to
// find them equal costs more than putting the plot back. The points are
// checked in `parts` runs at once (0: as the split policy has it).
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
