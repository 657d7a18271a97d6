// The polar plot: clearing, the curve of the viewing points, the complete
// redraw with the radial line on the screen, and the default grid.

#include "views/polar/polar_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "store/store.h"
#include "support/frequency.h"
#include "support/parallel_policy.h"
#include "views/polar/plot_reuse.h"

namespace vistel {

namespace {

PolarUnit& make_unit() {
    static PolarUnit unit;
    return unit;
}

// The current display number may stand one beyond either end after a step
// button; there it is a point without data and in no elevation group.
bool current_in_tables() {
    return decltype(store.ENDOFDATA)::contains(store.SHOW_FIL);
}

bool current_has_data() {
    return current_in_tables() && store.ENDOFDATA[store.SHOW_FIL] > 0;
}

int32_t current_group() {
    return current_in_tables() ? store.ELEVATIONGROUPNUMBERS[store.SHOW_FIL] : 0;
}

} // namespace

PolarUnit& polar1 = make_unit();

void reset_polar_unit() {
    PolarScreen* screen = polar1.screen;
    polar1 = PolarUnit{};
    polar1.screen = screen;
}

void CLEAR_IMAGE(ui::Bitmap& BITM, int32_t WDTH, int32_t HGHT) {
    BITM.set_size(WDTH, HGHT);
    ui::Canvas& canvas = BITM.canvas();
    canvas.set_brush_color(ui::kWhite);
    canvas.set_brush_style(ui::BrushStyle::Solid);
    canvas.set_pen_color(ui::kBlack);
    canvas.rectangle(0, 0, WDTH, HGHT);
    polar1.MYRECT = {0, 0, WDTH, HGHT};
    polar1.SRECT = polar1.MYRECT;
}

// From one frame of the show to the next only the radial line on the
// picture moves: the copy writes, and reports for repainting, only the
// tiles where the picture differs from the plot (the old line among them).
ui::Area UPDATE_SCREEN(const ui::Bitmap& BITMAPP) {
    if (!polar1.screen)
        return {};
    ui::Bitmap& picture = polar1.screen->image2_picture();
    return picture.canvas().copy_rect_changes(polar1.MYRECT, BITMAPP.canvas(), polar1.MYRECT);
}

namespace {

// UPDATE_SCREEN's copy with the same pixels as its result: where only the
// last frame's line differs, only its rectangle is compared and copied,
// not the whole plot.
ui::Area copy_plot_to_screen(const ui::Bitmap& BTMP) {
    ui::Bitmap& picture = polar1.screen->image2_picture();
    const ShownLine& last = polar1.shown;
    const bool only_line = picture.unwritten_since(last.picture_mark) &&
                           BTMP.unwritten_since(last.plot_mark) && last.copied == polar1.MYRECT &&
                           picture.canvas().copy_mode() == ui::CopyMode::SRCCOPY;
    if (!only_line)
        return UPDATE_SCREEN(BTMP);
    const ui::Rect line = ui::intersection(last.line, polar1.MYRECT);
    if (line.empty())
        return {};
    return picture.canvas().copy_rect_changes(line, BTMP.canvas(), line);
}

} // namespace

PlotPointInput plot_point_input(int32_t i, float& along) {
    const auto k = static_cast<std::size_t>(i - 1);
    const float* table = angle_table();
    const PlotPointInput in{PlottedValues{}(k), table ? TableAngles{table}(k) : along};
    along += store.DNSTEP_ANGLE;
    return in;
}

ui::Color curve_colour(int32_t i) {
    return CrossPolar{}(static_cast<std::size_t>(i - 1)) ? ui::kGreen : ui::kRed;
}

DrawnPoints drawn_points() {
    if (store.RUNEVALUATION == 0)
        return {1, store.LINR};
    const int32_t group = current_group();
    return {store.MIN_ELEVATION[group], store.MAX_ELEVATION[group]};
}

void plot_points(THRRC& PDATA, int32_t WDTH, int32_t HGHT, int parts) {
    const int32_t n = store.LINR;
    if (n < 1)
        return;
    // The running angle is a sum in order; the rest is point by point.
    std::vector<PlotPointInput> inputs(static_cast<std::size_t>(n));
    float along = 0.0f;
    for (int32_t i = 1; i <= n; ++i)
        inputs[static_cast<std::size_t>(i - 1)] = plot_point_input(i, along);
    const auto run = [&](int first, int last) {
        for (int32_t i = first + 1; i <= last; ++i) {
            const PlotPointInput& in = inputs[static_cast<std::size_t>(i - 1)];
            PDATA[i] = PUT_VAL(in.value, in.angle, WDTH, HGHT);
        }
    };
    run_in_parts(parts, [&](int part) {
        const RowRange r = part_rows(n, parts, part);
        run(r.first, r.last);
    });
}

void SETPOLPLOT(THRRC& PDATA, ui::Bitmap& BTMP, int32_t WDTH, int32_t HGHT) {
    (void)BTMP;
    store.HFREQ = static_cast<float>(frequency_ghz(store.WAVE_LNGT[store.FREQNR]));
    plot_points(PDATA, WDTH, HGHT, split_parts(SplitPass::PlotPoints, store.LINR));
}

namespace {

// Draws the pixels of point i and of the segment from `previous` in the
// thin bands `part`, `part + parts`, ... that the segment's rows reach.
void draw_in_bands(ui::Bitmap& BTMP, const THRRI& previous, const THRRI& point, ui::Color colour,
                   int part, int parts) {
    const int height = BTMP.height();
    if (point[1] >= 0 && point[1] < height && (point[1] / kCurveBandRows) % parts == part)
        BTMP.set_pixel(point[2], point[1], colour);
    const int32_t top = std::max(std::min(previous[1], point[1]), 0);
    const int32_t bottom = std::min(std::max(previous[1], point[1]), height - 1);
    if (top > bottom)
        return;
    const int first_band = top / kCurveBandRows;
    const int last_band = bottom / kCurveBandRows;
    int band = first_band + ((part - first_band % parts) + parts) % parts;
    for (; band <= last_band; band += parts) {
        const RowRange rows{band * kCurveBandRows, std::min((band + 1) * kCurveBandRows, height)};
        draw_segment_rows(BTMP, previous, point, colour, rows);
    }
}

} // namespace

void draw_curve(const THRRC& PDATA, ui::Bitmap& BTMP, int parts) {
    const DrawnPoints drawn = drawn_points();
    const auto draw = [&](int part, int count) {
        THRRI previous = PDATA[1];
        for (int32_t i = 1; i <= store.LINR; ++i) {
            if (i < drawn.first || i > drawn.last)
                continue;
            draw_in_bands(BTMP, previous, PDATA[i], curve_colour(i), part, count);
            previous = PDATA[i];
        }
    };
    if (parts <= 1) {
        THRRI previous = PDATA[1];
        for (int32_t i = 1; i <= store.LINR; ++i) {
            if (i < drawn.first || i > drawn.last)
                continue;
            const ui::Color colour = curve_colour(i);
            BTMP.set_pixel(PDATA[i][2], PDATA[i][1], colour);
            draw_segment(BTMP, previous, PDATA[i], colour);
            previous = PDATA[i];
        }
        return;
    }
    run_in_parts(parts, [&](int part) { draw(part, parts); });
}

void PUTPOLAR(const THRRC& PDATA, ui::Bitmap& BTMP, int32_t WDTH, int32_t HGHT) {
    (void)WDTH;
    (void)HGHT;
    draw_curve(PDATA, BTMP, split_curve(store.LINR, BTMP.height()));
}

void BLUE_LINE(THRRC& PDATA, bool SETBLUE, ui::Bitmap& BTMP, int32_t WDTH, int32_t HGHT) {
    if (reuse_plot(WDTH, HGHT, PDATA, BTMP)) {
        store.HFREQ = static_cast<float>(frequency_ghz(store.WAVE_LNGT[store.FREQNR]));
    } else {
        PlotInputs inputs = current_plot_inputs(WDTH, HGHT);
        CLEAR_IMAGE(BTMP, WDTH, HGHT);
        POLCIRKLES(BTMP, WDTH, HGHT);
        GREEN_LINES(BTMP, WDTH, HGHT);
        SETPOLPLOT(PDATA, BTMP, WDTH, HGHT);
        PUTPOLAR(PDATA, BTMP, WDTH, HGHT);
        keep_plot(std::move(inputs), PDATA, BTMP);
    }
    BTMP.changed();
    if (!SETBLUE || !polar1.screen)
        return;
    ui::Area shown = copy_plot_to_screen(BTMP);
    const auto [from, to] = radial_line(PDATA);
    ui::Bitmap& picture = polar1.screen->image2_picture();
    draw_segment(picture, from, to, ui::kBlue);
    // The line lies inside the rectangle spanned by its ends.
    const ui::Rect line{std::min(from[2], to[2]), std::min(from[1], to[1]),
                        std::max(from[2], to[2]) + 1, std::max(from[1], to[1]) + 1};
    shown.rects.push_back(line);
    polar1.shown = {picture.write_mark(), BTMP.write_mark(), polar1.MYRECT, line};
    polar1.screen->refresh_image2(shown);
    polar1.screen->mark_full_analysis(store.SHOW_FIL);
}

RadialLine radial_line(const THRRC& PDATA) {
    const int32_t centre = nearest(polar1.CENT);
    RadialLine line{};
    line.from[1] = centre;
    line.from[2] = centre;
    line.to[1] = 1;
    line.to[2] = 1;
    if (current_has_data())
        line.to = PDATA[store.SHOW_FIL];
    return line;
}

void FINDDEFAULTGRIDS() {
    float lowest = store.TOTALRCS[1];
    float highest = store.TOTALRCS[1];
    for (int32_t i = 2; i <= store.LINR; ++i) {
        if (store.ENDOFDATA[i] < 1)
            continue;
        const float v = store.TOTALRCS[i];
        if (v < lowest)
            lowest = v;
        else if (v > highest)
            highest = v;
    }
    store.MINIMUMVAL = lowest;
    store.DEFAULTSTART =
        lowest > 0.0f
            ? static_cast<float>(10.0 * std::trunc(std::log10(static_cast<double>(lowest))))
            : -100.0f;
    store.DEFAULTSTOP =
        highest > 0.0f ? static_cast<float>(
                             10.0 * (std::trunc(std::log10(static_cast<double>(highest))) + 1.0))
                       : -90.0f;
    // A highest value below 1E-10 with a lowest at 0 or below gives an outer
    // value at or under the centre, where the ring scale would divide by
    // zero or turn negative.
    if (!(store.DEFAULTSTOP > store.DEFAULTSTART))
        store.DEFAULTSTOP = store.DEFAULTSTART + 10.0f;
}

void PUTPOLARONBITMAP(ui::Bitmap& BMF, int32_t BWDT, int32_t BHTH) {
    BLUE_LINE(store.CALCDATA, false, BMF, BWDT, BHTH);
}

} // namespace vistel
