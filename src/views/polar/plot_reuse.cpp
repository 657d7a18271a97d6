#include "views/polar/plot_reuse.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "store/store.h"
#include "support/parallel_policy.h"
#include "views/polar/plot_input_walk.h"
#include "views/polar/polar_plot.h"

namespace vistel {

namespace {

constexpr std::size_t kLargestKeptPlot = 1024 * 1024;

using plot_input::PointRun;

std::size_t pixel_count(const ui::Bitmap& bitmap) {
    return static_cast<std::size_t>(bitmap.width()) * static_cast<std::size_t>(bitmap.height());
}

AxisEnds axis_ends_left(const KeptPlot& plot) {
    const PolarDrawing& d = plot.drawing;
    return {d.XMIN, d.XMAX, d.YMIN, d.YMAX};
}

// Records every input as the walk meets it.
struct BuildInputs {
    static bool point_count(const char*, PlotInputs& in, std::size_t n) {
        in.values.resize(n);
        in.angles.resize(n);
        in.cross.resize(n);
        return true;
    }
    template <class T> static bool scalar(const char*, T& kept, T now) {
        kept = now;
        return true;
    }
    static bool axis_ends(const char*, AxisEnds& kept, const AxisEnds& now) {
        kept = now;
        return true;
    }
    static bool summed_angles(const char*, std::vector<float>& kept, float step) {
        float along = 0.0f;
        for (float& a : kept) {
            a = along;
            along += step;
        }
        return true;
    }
    template <class T, class Entry>
    static bool entries(const char*, std::vector<T>& kept, PointRun run, Entry entry) {
        for (std::size_t k = run.first; k < run.last; ++k)
            kept[k] = entry(k);
        return true;
    }
};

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

// Compares every input of the kept plot with what the store holds now.
class CheckInputs {
public:
    explicit CheckInputs(const KeptPlot& plot) : m_plot(plot) {}

    static bool point_count(const char*, const PlotInputs& in, std::size_t n) {
        return in.values.size() == n;
    }
    template <class T> static bool scalar(const char*, const T& kept, T now) { return kept == now; }
    // The axis ends the drawing starts from only survive where the outer
    // ring finds none, and there the drawing leaves them as they were:
    // starting from the ends it left gives the same plot as starting from
    // the ends it started from. So the redraw after a redraw matches too.
    bool axis_ends(const char*, const AxisEnds& kept, const AxisEnds& now) const {
        return now == kept || now == axis_ends_left(m_plot);
    }
    // The sums along the curve only the point before can continue; the
    // same step as the kept plot's gives the same sums again.
    bool summed_angles(const char*, const std::vector<float>& kept, float step) const {
        if (m_plot.summed_step && *m_plot.summed_step == step)
            return true;
        float along = 0.0f;
        for (const float a : kept) {
            if (!(along == a))
                return false;
            along += step;
        }
        return true;
    }
    template <class T, class Entry>
    static bool entries(const char*, const std::vector<T>& kept, PointRun run, Entry entry) {
        const T* at = kept.data() + run.first;
        return none_differ(run.last - run.first,
                           [&](std::size_t k) { return !(entry(run.first + k) == at[k]); });
    }

private:
    const KeptPlot& m_plot;
};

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
    BuildInputs build;
    plot_input::walk_frame(build, in, WDTH, HGHT);
    plot_input::walk_points(build, in, PointRun{0, in.values.size()});
    return in;
}

bool kept_plot_drawn_from(const PlotInputs& inputs) {
    const KeptPlot& plot = polar1.kept;
    if (!plot.valid)
        return false;
    if (inputs.axis_ends != axis_ends_left(plot))
        return plot.inputs == inputs;
    PlotInputs probe = inputs;
    probe.axis_ends = plot.inputs.axis_ends;
    return plot.inputs == probe;
}

bool kept_plot_matches_store(int32_t WDTH, int32_t HGHT, int parts) {
    const KeptPlot& plot = polar1.kept;
    CheckInputs check(plot);
    if (!plot.valid || !plot_input::walk_frame(check, plot.inputs, WDTH, HGHT))
        return false;
    const std::size_t n = plot.inputs.values.size();
    if (parts <= 0)
        parts = split_parts(SplitPass::PlotCheck, static_cast<std::int64_t>(n));
    parts =
        static_cast<int>(std::min(static_cast<std::size_t>(parts), std::max<std::size_t>(n, 1)));
    if (parts == 1)
        return plot_input::walk_points(check, plot.inputs, PointRun{0, n});
    std::vector<uint8_t> same(static_cast<std::size_t>(parts), 0);
    run_in_parts(parts, [&](int part) {
        const RowRange r = part_rows(static_cast<int>(n), parts, part);
        same[static_cast<std::size_t>(part)] = plot_input::walk_points(
            check, plot.inputs,
            PointRun{static_cast<std::size_t>(r.first), static_cast<std::size_t>(r.last)});
    });
    return std::all_of(same.begin(), same.end(), [](uint8_t s) { return s != 0; });
}

namespace {

void put_back(KeptPlot& plot, THRRC& PDATA, ui::Bitmap& BTMP) {
    // As CLEAR_IMAGE leaves the bitmap and its canvas.
    BTMP.set_size(plot.inputs.width, plot.inputs.height);
    ui::Canvas& canvas = BTMP.canvas();
    canvas.set_brush_color(ui::kWhite);
    canvas.set_brush_style(ui::BrushStyle::Solid);
    canvas.set_pen_color(ui::kBlack);
    if (!BTMP.unwritten_since(plot.holder_mark)) {
        const auto pixels = static_cast<std::int64_t>(plot.pixels.size());
        put_back_pixels(plot.pixels, BTMP, split_parts(SplitPass::PlotPutBack, pixels));
        plot.holder_mark = BTMP.write_mark();
    }
    for (std::size_t k = 0; k < plot.points.size(); ++k)
        PDATA[static_cast<long>(k) + 1] = plot.points[k];
    static_cast<PolarDrawing&>(polar1) = plot.drawing;
}

} // namespace

bool reuse_plot(const PlotInputs& inputs, THRRC& PDATA, ui::Bitmap& BTMP) {
    if (!kept_plot_drawn_from(inputs))
        return false;
    put_back(polar1.kept, PDATA, BTMP);
    return true;
}

bool reuse_plot(int32_t WDTH, int32_t HGHT, THRRC& PDATA, ui::Bitmap& BTMP) {
    if (!kept_plot_matches_store(WDTH, HGHT))
        return false;
    put_back(polar1.kept, PDATA, BTMP);
    return true;
}

void keep_plot(PlotInputs inputs, const THRRC& PDATA, const ui::Bitmap& BTMP) {
    KeptPlot& plot = polar1.kept;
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
    plot.drawing = polar1;
    plot.summed_step = summed_angle_step();
    plot.inputs = std::move(inputs);
    plot.holder_mark = BTMP.write_mark();
    plot.valid = true;
}

void forget_plot() {
    polar1.kept = KeptPlot{};
}

} // namespace vistel
