#pragma once
// State of the polar plot unit that lives as long as the program: what the
// drawing leaves (scale, centre, axis ends, rectangles), where the plot is
// shown, and the two caches of the redraw, all reset together by
// reset_polar_unit.

#include <cstdint>
#include <optional>
#include <vector>

#include "raster/bitmap.h"
#include "store/store_types.h"
#include "views/polar/plot_inputs.h"

namespace vistel {

// Where the window's plot appears: the picture of the image control Image2,
// and the full analysis window's marker. The main window registers one;
// without one the plot is drawn off screen only.
class PolarScreen {
public:
    virtual ~PolarScreen() = default;
    // The picture of Image2; drawing on it shows on the screen.
    virtual ui::Bitmap& image2_picture() = 0;
    // Repaints `area` of Image2 from its picture; the rectangles may
    // overlap, the union is repainted.
    virtual void refresh_image2(const ui::Area& area) = 0;
    // SETIMAGE2POS of the full analysis window for the current point.
    virtual void mark_full_analysis(int32_t display_number) = 0;
};

// What a drawing of the plot leaves in the unit.
struct PolarDrawing {
    // (0, 0, width, height) of the last bitmap cleared.
    ui::Rect MYRECT;
    ui::Rect SRECT;
    // Pixel coordinate of the centre, row and column alike.
    double CENT = 0.0;
    // First the width of one ring in pixels, then pixels per dB.
    double DBPRPIX = 0.0;
    // Rows of the vertical axis ends and columns of the horizontal axis
    // ends, found on the outer ring; kept when a redraw finds none.
    int32_t XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;
};

// The last plot drawn off screen, kept with everything it was drawn from.
// Every frame of the show redraws the whole plot although only the radial
// line on the screen moves, and the preparation after loading redraws it
// several times over the same grid: when nothing the drawing reads has
// changed, the pixels and the state the drawing leaves are put back
// instead of drawing a few hundred thousand pixels again (plot_reuse.h).
struct KeptPlot {
    bool valid = false;
    PlotInputs inputs;
    // The step the angles were summed with, when they were: the same step
    // gives the same sums again.
    std::optional<float> summed_step;
    std::vector<THRRI> points; // PDATA[1..LINR]
    PolarDrawing drawing;
    std::vector<ui::Color> pixels;
    // The write mark of the bitmap the pixels were last kept from or put
    // back into: while that bitmap is unwritten it still holds them, and
    // putting them back needs no comparing (marks are never shared).
    std::uint64_t holder_mark = 0;
};

// After a frame the picture on screen differs from the plot it was copied
// from only in the radial line drawn on it, for as long as neither of the
// two is written (their write marks) and the same rectangle is copied.
struct ShownLine {
    std::uint64_t picture_mark = 0;
    std::uint64_t plot_mark = 0;
    ui::Rect copied;
    ui::Rect line;
};

struct PolarUnit : PolarDrawing {
    PolarScreen* screen = nullptr;
    KeptPlot kept;
    ShownLine shown;
};

// The one plot unit of the process.
extern PolarUnit& polar1;

// The unit as at program start, with its caches empty; the screen stays
// registered.
void reset_polar_unit();

} // namespace vistel
