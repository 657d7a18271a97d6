#include "views/polar/plot_reuse.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

#include "store/store.h"
#include "support/parallel_parts.h"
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
    // The step between the angles, when they were summed along the curve.
    std::optional<float> along_step;
    // The write mark of the bitmap the pixels were last kept from or put
    // back into: while that bitmap is unwritten it still holds them, and
    // putting them back needs no comparing (marks are never shared).
    std::uint64_t holder_mark = 0;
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

void put_back_pixels(const std::vector<ui::Color>& pixels, ui::Bitmap& BTMP, int parts) {
    const int width = BTMP.width();
    const int height = BTMP.height();
    if (width <= 0 || height <= 0 || pixels.size() != pixel_count(BTMP))
        return;
    const auto bytes = static_cast<std::size_t>(width) * sizeof(ui::Color);
    const auto rows = [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const ui::Color* from =
                pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            ui::Color* to = BTMP.row(y);
            if (std::memcmp(to, from, bytes) != 0)
                std::memcpy(to, from, bytes);
        }
    };
    run_in_parts(parts, [&](int part) {
        const RowRange r = part_rows(height, parts, part);
        rows(r.first, r.last);
    });
}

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

bool kept_plot_drawn_from(const PlotInputs& inputs) {
    const KeptPlot& plot = kept();
    // Values compare as numbers: a NaN never equals itself, so a plot of a
    // NaN is simply drawn again.
    return plot.valid && drawn_from(plot, inputs);
}

namespace {

// The scalars of the inputs, the axis ends as drawn_from takes them.
bool same_frame(const KeptPlot& plot, int32_t WDTH, int32_t HGHT) {
    const PlotInputs& k = plot.inputs;
    if (k.width != WDTH || k.height != HGHT || !(k.start_grid == store.STARTGRID) ||
        !(k.stop_grid == store.STOPGRID))
        return false;
    const int32_t now[4] = {polar1.XMIN, polar1.XMAX, polar1.YMIN, polar1.YMAX};
    const int32_t left[4] = {plot.unit.XMIN, plot.unit.XMAX, plot.unit.YMIN, plot.unit.YMAX};
    if (!std::equal(std::begin(now), std::end(now), std::begin(k.axis_ends)) &&
        !std::equal(std::begin(now), std::end(now), std::begin(left)))
        return false;
    const DrawnPoints drawn = drawn_points();
    return k.first_drawn == drawn.first && k.last_drawn == drawn.last;
}

// Whether differs(k) is false for every k below n. Every frame of a show
// checks some ten thousand entries that are all the same: the entries are
// taken a block at a time without a branch each, which the compiler turns
// into vector code, and only a block that differs ends the check.
template <typename Differs> bool none_differ(std::size_t n, Differs differs) {
    constexpr std::size_t kBlock = 256;
    for (std::size_t first = 0; first < n; first += kBlock) {
        const std::size_t last = std::min(n, first + kBlock);
        bool any = false;
        for (std::size_t k = first; k < last; ++k)
            any |= differs(k);
        if (any)
            return false;
    }
    return true;
}

// plot_point_input's value, angle and curve_colour's choice for the points
// first + 1 .. last, one table at a time, compared as the vectors compare.
struct Entries {
    std::size_t first;
    std::size_t last;
};

bool same_values(const std::vector<float>& values, Entries e) {
    const float lowest = store.MINIMUMVAL;
    const int32_t* ends = store.ENDOFDATA.at_ptr(1) + e.first;
    const float* rcs = store.TOTALRCS.at_ptr(1) + e.first;
    const float* kept = values.data() + e.first;
    return none_differ(e.last - e.first, [&](std::size_t k) {
        const float v = ends[k] > 0 ? rcs[k] : lowest;
        return !(v == kept[k]);
    });
}

// The angles along the curve are a sum, one step per point, that only the
// point before can continue: the kept plot notes the step it added, and the
// same step gives the same sums again.
bool same_steps(const KeptPlot& plot) {
    if (plot.along_step && *plot.along_step == store.DNSTEP_ANGLE)
        return true;
    const float step = store.DNSTEP_ANGLE;
    float along = 0.0f;
    for (const float a : plot.inputs.angles) {
        if (!(along == a))
            return false;
        along += step;
    }
    return true;
}

bool same_table_angles(const std::vector<float>& angles, Entries e) {
    const THRRD& table = store.SELECTANG == 2.0f ? store.ANGLE : store.ELEVATION;
    const float* now = table.at_ptr(1) + e.first;
    const float* kept = angles.data() + e.first;
    return none_differ(e.last - e.first, [&](std::size_t k) { return !(now[k] == kept[k]); });
}

bool same_colours(const std::vector<uint8_t>& cross, Entries e) {
    const std::string* labels = store.POL.at_ptr(1) + e.first;
    const uint8_t* kept = cross.data() + e.first;
    return none_differ(e.last - e.first,
                       [&](std::size_t k) { return is_cross_polar(labels[k]) != (kept[k] != 0); });
}

bool same_entries(const KeptPlot& plot, Entries e) {
    const PlotInputs& in = plot.inputs;
    const bool along = store.SELECTANG == 1.0f;
    return same_values(in.values, e) && (along || same_table_angles(in.angles, e)) &&
           same_colours(in.cross, e);
}

// Sets of at least this many points are checked in parts at the same time:
// the check of a set of thousands of points is most of what putting the
// plot back costs a frame.
constexpr std::size_t kSplitEntries = 2048;

bool same_entries_in_parts(const KeptPlot& plot, int parts) {
    const std::size_t n = plot.inputs.values.size();
    if (parts <= 0)
        parts = n >= kSplitEntries ? parallel_parts() : 1;
    parts =
        static_cast<int>(std::min(static_cast<std::size_t>(parts), std::max<std::size_t>(n, 1)));
    if (parts == 1)
        return same_entries(plot, {0, n});
    std::vector<uint8_t> same(static_cast<std::size_t>(parts), 0);
    run_in_parts(parts, [&](int part) {
        const RowRange r = part_rows(static_cast<int>(n), parts, part);
        same[static_cast<std::size_t>(part)] = same_entries(
            plot, {static_cast<std::size_t>(r.first), static_cast<std::size_t>(r.last)});
    });
    return std::all_of(same.begin(), same.end(), [](uint8_t s) { return s != 0; });
}

} // namespace

bool kept_plot_matches_store(int32_t WDTH, int32_t HGHT, int parts) {
    const KeptPlot& plot = kept();
    if (!plot.valid ||
        plot.inputs.values.size() != static_cast<std::size_t>(std::max(store.LINR, 0)))
        return false;
    if (!same_frame(plot, WDTH, HGHT))
        return false;
    if (store.SELECTANG == 1.0f && !same_steps(plot))
        return false;
    return same_entries_in_parts(plot, parts);
}

namespace {

// A restore of at least this many pixels is split over threads.
constexpr std::size_t kSplitPixels = 64 * 1024;
constexpr int kMostParts = 4;

void put_back(KeptPlot& plot, THRRC& PDATA, ui::Bitmap& BTMP) {
    // As CLEAR_IMAGE leaves the bitmap and its canvas.
    BTMP.set_size(plot.inputs.width, plot.inputs.height);
    ui::Canvas& canvas = BTMP.canvas();
    canvas.set_brush_color(ui::kWhite);
    canvas.set_brush_style(ui::BrushStyle::Solid);
    canvas.set_pen_color(ui::kBlack);
    if (!BTMP.unwritten_since(plot.holder_mark)) {
        const int parts =
            plot.pixels.size() >= kSplitPixels ? std::min(parallel_parts(), kMostParts) : 1;
        put_back_pixels(plot.pixels, BTMP, parts);
        plot.holder_mark = BTMP.write_mark();
    }
    for (std::size_t k = 0; k < plot.points.size(); ++k)
        PDATA[static_cast<long>(k) + 1] = plot.points[k];
    PolarScreen* screen = polar1.screen;
    polar1 = plot.unit;
    polar1.screen = screen;
}

} // namespace

bool reuse_plot(const PlotInputs& inputs, THRRC& PDATA, ui::Bitmap& BTMP) {
    if (!kept_plot_drawn_from(inputs))
        return false;
    put_back(kept(), PDATA, BTMP);
    return true;
}

bool reuse_plot(int32_t WDTH, int32_t HGHT, THRRC& PDATA, ui::Bitmap& BTMP) {
    if (!kept_plot_matches_store(WDTH, HGHT))
        return false;
    put_back(kept(), PDATA, BTMP);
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
    plot.along_step.reset();
    if (store.SELECTANG == 1.0f)
        plot.along_step = store.DNSTEP_ANGLE;
    plot.inputs = std::move(inputs);
    plot.holder_mark = BTMP.write_mark();
    plot.valid = true;
}

void forget_plot() {
    kept() = KeptPlot{};
}

} // namespace vistel
