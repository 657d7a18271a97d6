// A redraw that puts back the kept plot leaves exactly what drawing it
// afresh leaves: pixels, canvas, plot points and the plot unit, whatever
// input changed since the plot was kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "polar_fixture.h"
#include "views/polar/plot_reuse.h"

namespace vistel::polar_test {
namespace {

struct Outcome {
    std::vector<ui::Color> pixels;
    int width = 0, height = 0;
    ui::Color brush = 0, pen = 0;
    std::vector<std::pair<int32_t, int32_t>> points;
    PolarUnit unit;
    float hfreq = 0.0f;
};

void expect_same(const Outcome& a, const Outcome& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_TRUE(a.pixels == b.pixels);
    EXPECT_EQ(a.brush, b.brush);
    EXPECT_EQ(a.pen, b.pen);
    EXPECT_TRUE(a.points == b.points);
    EXPECT_EQ(a.unit.CENT, b.unit.CENT);
    EXPECT_EQ(a.unit.DBPRPIX, b.unit.DBPRPIX);
    EXPECT_EQ(a.unit.MYRECT, b.unit.MYRECT);
    EXPECT_EQ(a.unit.SRECT, b.unit.SRECT);
    EXPECT_EQ(std::vector<int32_t>({a.unit.XMIN, a.unit.XMAX, a.unit.YMIN, a.unit.YMAX}),
              std::vector<int32_t>({b.unit.XMIN, b.unit.XMAX, b.unit.YMIN, b.unit.YMAX}));
    EXPECT_EQ(a.hfreq, b.hfreq);
}

class PlotReuse : public PolarStore {
protected:
    void SetUp() override {
        PolarStore::SetUp();
        points(40);
        for (int32_t i = 1; i <= 40; ++i) {
            store.TOTALRCS[i] = static_cast<float>(1 + (i * 37) % 90);
            store.ANGLE[i] = static_cast<float>(i * 9);
            store.ELEVATION[i] = static_cast<float>(i % 5);
            store.ELEVATIONGROUPNUMBERS[i] = i <= 20 ? 1 : 2;
        }
        store.MIN_ELEVATION[1] = 1, store.MAX_ELEVATION[1] = 20;
        store.MIN_ELEVATION[2] = 21, store.MAX_ELEVATION[2] = 40;
        store.POL[10] = "HV";
        store.MINIMUMVAL = 2.0f;
        store.DNSTEP_ANGLE = 9.0f;
    }

    Outcome draw(int size) {
        ui::Bitmap bitmap(size / 2, 3);
        bitmap.canvas().set_pen_color(ui::kYellow);
        BLUE_LINE(store.CALCDATA, false, bitmap, size, size);
        Outcome o;
        o.width = bitmap.width();
        o.height = bitmap.height();
        o.pixels.assign(bitmap.row(0), bitmap.row(0) + o.width * o.height);
        o.brush = bitmap.canvas().brush_color();
        o.pen = bitmap.canvas().pen_color();
        for (int32_t i = 1; i <= store.LINR; ++i)
            o.points.emplace_back(store.CALCDATA[i][1], store.CALCDATA[i][2]);
        o.unit = polar1;
        o.hfreq = store.HFREQ;
        return o;
    }
};

TEST_F(PlotReuse, APlotPutBackEqualsThePlotDrawnAfreshWhateverChanged) {
    const struct {
        const char* what;
        std::function<void()> change;
        int size;
    } cases[] = {
        {"nothing", [] {}, 448},
        {"size", [] {}, 300},
        {"centre value", [] { store.STARTGRID = 10.0f; }, 448},
        {"outer value", [] { store.STOPGRID = 45.0f; }, 448},
        {"one value", [] { store.TOTALRCS[5] = 500.0f; }, 448},
        {"a point loses its data", [] { store.ENDOFDATA[7] = 0; }, 448},
        {"lowest value", [] { store.MINIMUMVAL = 30.0f; }, 448},
        {"angle step", [] { store.DNSTEP_ANGLE = 4.0f; }, 448},
        {"azimuths", [] { store.SELECTANG = 2.0f; }, 448},
        {"elevations", [] { store.SELECTANG = 3.0f; }, 448},
        {"a label", [] { store.POL[3] = "VH"; }, 448},
        {"fewer points", [] { store.LINR = 25; }, 448},
        {"full analysis", [] { store.RUNEVALUATION = 1; }, 448},
        {"full analysis, other group",
         [] {
             store.RUNEVALUATION = 1;
             store.SHOW_FIL = 30;
         },
         448},
        {"axis ends kept from before", [] { polar1.XMIN = 3; }, 448},
        {"frequency", [] { store.WAVE_LNGT[1] = 0.1f; }, 448},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        draw(448);
        c.change();
        const PolarUnit before = polar1;
        const Outcome reused = draw(c.size);
        forget_plot();
        polar1 = before;
        const Outcome fresh = draw(c.size);
        expect_same(reused, fresh);
    }
}

TEST_F(PlotReuse, AnUnchangedPlotIsPutBackAndAChangedOneIsNot) {
    draw(448);
    PlotInputs inputs = current_plot_inputs(448, 448);
    ui::Bitmap bitmap;
    EXPECT_TRUE(reuse_plot(inputs, store.CALCDATA, bitmap));
    inputs.values[0] += 1.0f;
    EXPECT_FALSE(reuse_plot(inputs, store.CALCDATA, bitmap));
}

} // namespace
} // namespace vistel::polar_test
