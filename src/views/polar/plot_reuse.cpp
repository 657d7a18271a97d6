#include "views/polar/plot_reuse.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "shell/store.h"
#include "views/polar/polar_plot.h"

namespace vistel {

namespace {

// What the drawing leaves besides the pixels: the plot points and the
// plot unit's scale, centre, axis ends and rectangles.
struct KeptPlot {
    bool valid = false;
    PlotInputs inputs;
    std::vector<THRRI> points; // PDATA[1..LINR]
    PolarUnit unit;
    std::vector<ui::Color> pixels;
};

KeptPlot& kept() {
    static KeptPlot plot;
    return plot;
}

constexpr std::size_t kLargestKeptPlot = 1024 * 1024;

std::size_t pixel_count(const ui::Bitmap& bitmap) {
    return static_cast<std::size_t>(bitmap.width()) * static_cast<std::size_t>(bitmap.height());
}

// The axis ends the drawing starts from only survive where the outer ring
// finds none, and there the drawing leaves them as they were: starting
// from the ends it left gives the same plot as starting from the ends it
// started from. So the redraw after a redraw matches too.
bool drawn_from(const KeptPlot& plot, const PlotInputs& inputs) {
    const int32_t left[4] = {plot.unit.XMIN, plot.unit.XMAX, plot.unit.YMIN, plot.unit.YMAX};
    if (!std::equal(std::begin(left), std::end(left), std::begin(inputs.axis_ends)))
        return plot.inputs == inputs;
    PlotInputs probe = inputs;
    std::copy(std::begin(plot.inputs.axis_ends), std::end(plot.inputs.axis_ends),
              std::begin(probe.axis_ends));
    return plot.inputs == probe;
}

} // namespace

PlotInputs current_plot_inputs(int32_t WDTH, int32_t HGHT) {
    PlotInputs in;
    in.width = WDTH;
    in.height = HGHT;
    in.start_grid = store.STARTGRID;
    in.stop_grid = store.STOPGRID;
    in.axis_ends[0] = polar1.XMIN;
    in.axis_ends[1] = polar1.XMAX;
    in.axis_ends[2] = polar1.YMIN;
    in.axis_ends[3] = polar1.YMAX;
    const DrawnPoints drawn = drawn_points();
    in.first_drawn = drawn.first;
    in.last_drawn = drawn.last;
    const auto n = static_cast<std::size_t>(std::max(store.LINR, 0));
    in.values.resize(n);
    in.angles.resize(n);
    in.cross.resize(n);
    float along = 0.0f;
    for (int32_t i = 1; i <= store.LINR; ++i) {
        const PlotPointInput p = plot_point_input(i, along);
        const auto k = static_cast<std::size_t>(i - 1);
        in.values[k] = p.value;
        in.angles[k] = p.angle;
        in.cross[k] = curve_colour(i) == ui::kGreen;
    }
    return in;
}

bool reuse_plot(const PlotInputs& inputs, THRRC& PDATA, ui::Bitmap& BTMP) {
    const KeptPlot& plot = kept();
    // Values compare as numbers: a NaN never equals itself, so a plot of a
    // NaN is simply drawn again.
    if (!plot.valid || !drawn_from(plot, inputs))
        return false;
    // As CLEAR_IMAGE leaves the bitmap and its canvas.
    BTMP.set_size(inputs.width, inputs.height);
    ui::Canvas& canvas = BTMP.canvas();
    canvas.set_brush_color(ui::kWhite);
    canvas.set_brush_style(ui::BrushStyle::Solid);
    canvas.set_pen_color(ui::kBlack);
    std::copy(plot.pixels.begin(), plot.pixels.end(), BTMP.row(0));
    for (std::size_t k = 0; k < plot.points.size(); ++k)
        PDATA[static_cast<long>(k) + 1] = plot.points[k];
    PolarScreen* screen = polar1.SCREEN;
    polar1 = plot.unit;
    polar1.SCREEN = screen;
    return true;
}

void keep_plot(PlotInputs inputs, const THRRC& PDATA, const ui::Bitmap& BTMP) {
    KeptPlot& plot = kept();
    plot.valid = false;
    const std::size_t count = pixel_count(BTMP);
    if (BTMP.width() != inputs.width || BTMP.height() != inputs.height)
        return;
    // The plots redrawn again and again are the window's; a large saved
    // picture (up to 4096 x 4096) is drawn once, and keeping it would hold
    // tens of megabytes for nothing.
    if (count > kLargestKeptPlot) {
        forget_plot();
        return;
    }
    plot.pixels.assign(BTMP.row(0), BTMP.row(0) + count);
    plot.points.assign(inputs.values.size(), THRRI{});
    for (std::size_t k = 0; k < plot.points.size(); ++k)
        plot.points[k] = PDATA[static_cast<long>(k) + 1];
    plot.unit = polar1;
    plot.inputs = std::move(inputs);
    plot.valid = true;
}

void forget_plot() {
    kept() = KeptPlot{};
}

} // namespace vistel
