// A redraw that puts back the kept plot leaves exactly what drawing it
// afresh leaves: pixels, canvas, plot points and the plot unit, whatever
// input changed since the plot was kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "polar_fixture.h"
#include "views/polar/plot_input_walk.h"
#include "views/polar/plot_reuse.h"

namespace vistel::polar_test {
namespace {

// Compares what a redraw leaves when a kept plot is at hand with what it leaves after forget_plot.
// BLUE_LINE draws from the globals store and polar1 and keeps the result in polar1.kept;
// kept_plot_matches_store then answers whether that plot still fits the store. Further tests hold
// this answer against the inputs the walk names and against a comparison of fully built inputs,
// with the points taken whole or in parts. All of it works on global state, so tests that run many
// cases call SetUp again between them.
struct Outcome {
    std::vector<ui::Color> pixels;
    int width = 0, height = 0;
    ui::Color brush = 0, pen = 0;
    std::vector<std::pair<int32_t, int32_t>> points;
    // Held by value, because the next draw changes polar1.
    PolarDrawing unit;
    // Compared because the frequency case changes WAVE_LNGT alone, which is not among the walked
    // inputs: a plot put back must still leave the HFREQ that a fresh drawing leaves.
    float hfreq = 0.0f;
};

void expect_same(const Outcome& a, const Outcome& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    // Compared as a plain truth value, since a failing EXPECT_EQ would try to print the contents
    // of two vectors of 448 * 448 = 200704 pixels.
    EXPECT_TRUE(a.pixels == b.pixels);
    EXPECT_EQ(a.brush, b.brush);
    EXPECT_EQ(a.pen, b.pen);
    EXPECT_TRUE(a.points == b.points);
    EXPECT_EQ(a.unit.CENT, b.unit.CENT);
    EXPECT_EQ(a.unit.DBPRPIX, b.unit.DBPRPIX);
    EXPECT_EQ(a.unit.MYRECT, b.unit.MYRECT);
    EXPECT_EQ(a.unit.SRECT, b.unit.SRECT);
    // Gathered into one vector so that a failure prints the four axis ends together.
    EXPECT_EQ(std::vector<int32_t>({a.unit.XMIN, a.unit.XMAX, a.unit.YMIN, a.unit.YMAX}),
              std::vector<int32_t>({b.unit.XMIN, b.unit.XMAX, b.unit.YMIN, b.unit.YMAX}));
    EXPECT_EQ(a.hfreq, b.hfreq);
}

class PlotReuse : public PolarStore {
protected:
    // Also called by the tests themselves to get back to this state, so whatever a case changes
    // and the next one relies on has to be restored here.
    void SetUp() override {
        PolarStore::SetUp();
        points(40);
        for (int32_t i = 1; i <= 40; ++i) {
            // Gives 40 different values between 1 and 90, as 37 and 90 share no factor: point 1
            // gets 1 + 37 = 38, point 5 gets 1 + 185 % 90 = 6. The lowest is 4, at point 39, so
            // none lies under the MINIMUMVAL of 2.
            store.TOTALRCS[i] = static_cast<float>(1 + (i * 37) % 90);
            store.ANGLE[i] = static_cast<float>(i * 9);
            store.ELEVATION[i] = static_cast<float>(i % 5);
            store.ELEVATIONGROUPNUMBERS[i] = i <= 20 ? 1 : 2;
        }
        // The bounds repeat the split made in the loop: points 1 to 20 are group 1, points 21 to
        // 40 group 2. They must be changed together.
        store.MIN_ELEVATION[1] = 1, store.MAX_ELEVATION[1] = 20;
        store.MIN_ELEVATION[2] = 21, store.MAX_ELEVATION[2] = 40;
        store.POL[10] = "HV";
        store.MINIMUMVAL = 2.0f;
        store.DNSTEP_ANGLE = 9.0f;
    }

    Outcome draw(int size) {
        // Starts at the wrong size, 224 by 3 for a plot of 448, so the drawing and the putting
        // back both have to set the size themselves.
        ui::Bitmap bitmap(size / 2, 3);
        // A known pen colour to start from, so a plot put back without setting the pen is told
        // from one drawn afresh.
        bitmap.canvas().set_pen_color(ui::kYellow);
        BLUE_LINE(store.CALCDATA, false, bitmap, size, size);
        Outcome o;
        o.width = bitmap.width();
        o.height = bitmap.height();
        // Copies the whole picture as one block, which relies on the rows lying directly behind
        // one another in memory.
        o.pixels.assign(bitmap.row(0), bitmap.row(0) + o.width * o.height);
        o.brush = bitmap.canvas().brush_color();
        o.pen = bitmap.canvas().pen_color();
        // The points start at index 1, and LINR is read after the drawing, so the case with fewer
        // points collects 25 of them.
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
        // Undoes the change of the case before; the framework's own call covers only the first.
        SetUp();
        // Keeps a plot of the unchanged state for the redraw below to find.
        draw(448);
        c.change();
        // Taken after the change and before the redraw. The axis ends are an input as well as a
        // result, so both draws have to start from the same ones.
        const PolarDrawing before = polar1;
        const Outcome reused = draw(c.size);
        // Otherwise the second draw could put back a kept plot too, and the two outcomes would
        // agree without proving anything.
        forget_plot();
        // Restores the PolarDrawing part alone, so that the plot just forgotten stays forgotten.
        static_cast<PolarDrawing&>(polar1) = before;
        const Outcome fresh = draw(c.size);
        expect_same(reused, fresh);
    }
}

// Names every input the walk lists, in both angle modes.
struct ListInputs {
    std::set<std::string> names;

    // Answers true, as for an input that still matches, so a walk that ends at the first false
    // goes through to its last input.
    bool note(const char* name) {
        names.insert(name);
        return true;
    }
    bool point_count(const char* name, const PlotInputs&, std::size_t) { return note(name); }
    template <class K, class V> bool scalar(const char* name, const K&, V) { return note(name); }
    bool axis_ends(const char* name, const AxisEnds&, const AxisEnds&) { return note(name); }
    bool summed_angles(const char* name, const std::vector<float>&, float) { return note(name); }
    template <class K, class Entry>
    bool entries(const char* name, const K&, plot_input::PointRun, Entry) {
        return note(name);
    }
};

std::set<std::string> walked_inputs() {
    ListInputs list;
    // Empty inputs will do, because ListInputs looks at the names and ignores the values handed to
    // it.
    const PlotInputs none;
    for (const float mode : {1.0f, 2.0f}) {
        // Overwrites the store's mode and does not put it back, so the caller asks for this list
        // after its cases are done. Mode 3 can be left out: its elevations go by the same name as
        // the azimuths of mode 2, "table angles".
        store.SELECTANG = mode;
        plot_input::walk_frame(list, none, 448, 448);
        plot_input::walk_points(list, none, {});
    }
    return list.names;
}

// A change of any input the walk lists, alone, keeps the kept plot from
// being put back; the table must change every input the walk names, so an
// input added to the drawing without a change here fails.
TEST_F(PlotReuse, EveryInputTheWalkListsInvalidatesTheKeptPlot) {
    const auto none = [] {};
    const struct {
        const char* input;
        // Needed where the change would otherwise reach nothing that is drawn. ANGLE counts in
        // mode 2 and ELEVATION in mode 3, and SHOW_FIL is changed with the full analysis on. A
        // MINIMUMVAL of 3 is still below the lowest value, 4, so point 7 has to be without data
        // for it to matter.
        std::function<void()> before; // the state the plot is kept in
        std::function<void()> change;
        // The size asked for in the check; the plot is always kept at 448 by 448, so the width and
        // height cases need no change to the store.
        int width, height;
    } cases[] = {
        {"LINR", none, [] { store.LINR = 39; }, 448, 448},
        {"width", none, none, 447, 448},
        {"height", none, none, 448, 447},
        {"STARTGRID", none, [] { store.STARTGRID = 0.5f; }, 448, 448},
        {"STOPGRID", none, [] { store.STOPGRID = 59.5f; }, 448, 448},
        {"axis ends", none, [] { polar1.XMIN += 1; }, 448, 448},
        {"first drawn", [] { store.RUNEVALUATION = 1; }, [] { store.SHOW_FIL = 30; }, 448, 448},
        {"last drawn", none, [] { store.RUNEVALUATION = 1; }, 448, 448},
        {"DNSTEP_ANGLE", none, [] { store.DNSTEP_ANGLE = 9.5f; }, 448, 448},
        {"values", none, [] { store.TOTALRCS[40] += 1.0f; }, 448, 448},
        {"values", none, [] { store.ENDOFDATA[7] = 0; }, 448, 448},
        {"values", [] { store.ENDOFDATA[7] = 0; }, [] { store.MINIMUMVAL = 3.0f; }, 448, 448},
        {"table angles", [] { store.SELECTANG = 2.0f; }, [] { store.ANGLE[33] += 1.0f; }, 448, 448},
        {"table angles", [] { store.SELECTANG = 3.0f; }, [] { store.ELEVATION[2] += 1.0f; }, 448,
         448},
        {"table angles", none, [] { store.SELECTANG = 2.0f; }, 448, 448},
        {"POL", none, [] { store.POL[40] = "HV"; }, 448, 448},
        {"POL", none, [] { store.POL[10] = "HH"; }, 448, 448},
    };
    std::set<std::string> changed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        SetUp();
        c.before();
        draw(448);
        // Shows that the plot fitted before the change, so the refusals below are due to the
        // change and not to a plot that was never kept.
        ASSERT_TRUE(kept_plot_matches_store(448, 448)) << "kept as drawn";
        c.change();
        EXPECT_FALSE(kept_plot_matches_store(c.width, c.height));
        for (const int parts : {1, 3})
            EXPECT_FALSE(kept_plot_matches_store(c.width, c.height, parts)) << parts << " parts";
        EXPECT_FALSE(kept_plot_drawn_from(current_plot_inputs(c.width, c.height)));
        changed.insert(c.input);
    }
    // Equality works both ways: a walked input without a case fails, and so does a case whose name
    // the walk no longer gives.
    EXPECT_EQ(changed, walked_inputs());
}

// The unit's reset leaves no cache behind: no kept plot, no shown line, and
// the screen still registered.
TEST_F(PlotReuse, TheUnitsResetClearsItsCaches) {
    FakeScreen screen;
    polar1.screen = &screen;
    ui::Bitmap bitmap;
    // Passes true where draw() passes false, so that there is a shown line to clear as well as a
    // kept plot. The two assertions after it make sure that the reset has something to do.
    BLUE_LINE(store.CALCDATA, true, bitmap, 448, 448);
    ASSERT_TRUE(polar1.kept.valid);
    ASSERT_NE(polar1.shown.picture_mark, 0u);
    reset_polar_unit();
    EXPECT_FALSE(polar1.kept.valid);
    EXPECT_TRUE(polar1.kept.pixels.empty());
    EXPECT_FALSE(kept_plot_matches_store(448, 448));
    EXPECT_EQ(polar1.shown.picture_mark, 0u);
    EXPECT_EQ(polar1.shown.plot_mark, 0u);
    EXPECT_TRUE(polar1.shown.line.empty());
    EXPECT_EQ(polar1.XMIN, 0);
    EXPECT_EQ(polar1.screen, &screen);
    // screen is a local while polar1 is global, so the pointer must not stay behind when the test
    // ends.
    polar1.screen = nullptr;
}

TEST_F(PlotReuse, AnUnchangedPlotIsPutBackAndAChangedOneIsNot) {
    draw(448);
    PlotInputs inputs = current_plot_inputs(448, 448);
    ui::Bitmap bitmap;
    EXPECT_TRUE(reuse_plot(inputs, store.CALCDATA, bitmap));
    // One value that differs by 1 is enough to refuse the plot, with the other inputs equal.
    inputs.values[0] += 1.0f;
    EXPECT_FALSE(reuse_plot(inputs, store.CALCDATA, bitmap));
}

// Put back into the bitmap it is still in, the plot is not compared again;
// a bitmap written since, even with the same pixel count, gets it back.
TEST_F(PlotReuse, APlotPutBackIntoItsBitmapIsWholeAfterTheBitmapWasWritten) {
    ui::Bitmap bitmap;
    BLUE_LINE(store.CALCDATA, false, bitmap, 448, 448);
    // The reference copy, taken from the first drawing; the later redraws into this bitmap must
    // end with the same pixels.
    const std::vector<ui::Color> kept(bitmap.row(0), bitmap.row(0) + 448 * 448);
    const auto shown = [&] {
        return std::vector<ui::Color>(bitmap.row(0), bitmap.row(0) + 448 * 448);
    };
    BLUE_LINE(store.CALCDATA, false, bitmap, 448, 448);
    EXPECT_TRUE(shown() == kept);
    bitmap.set_pixel(100, 200, ui::kAqua);
    BLUE_LINE(store.CALCDATA, false, bitmap, 448, 448);
    EXPECT_TRUE(shown() == kept);
    // This write goes through the pointer that row() hands out instead of set_pixel, and it has to
    // be made good just the same.
    bitmap.row(7)[9] = ui::kAqua;
    BLUE_LINE(store.CALCDATA, false, bitmap, 448, 448);
    EXPECT_TRUE(shown() == kept);
}

// The check each frame makes against the store gives the answer of
// building every input and comparing, over a seeded sweep of changes to
// every table and scalar the inputs read, a change undone included, and
// whether the points are checked in one run or in several.
TEST_F(PlotReuse, TheStoreCheckAnswersAsComparingTheBuiltInputs) {
    // A fixed seed makes the rounds repeat from run to run, so the round number in a failure
    // message leads back to the same state.
    std::mt19937 random(8125);
    const auto pick = [&](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(random);
    };
    // The narrow ranges bring old values back often, which gives changes that undo each other.
    // Some entries need not alter the plot at all: one label that is not cross-polar may replace
    // another, for instance. The two checks must agree in those cases too.
    const std::function<void()> changes[] = {
        [&] { store.TOTALRCS[pick(1, 40)] = static_cast<float>(pick(1, 90)); },
        [&] { store.TOTALRCS[pick(1, 40)] = std::numeric_limits<float>::quiet_NaN(); },
        [&] { store.TOTALRCS[41] = 7.0f; }, // beyond the points: no change
        [&] { store.ENDOFDATA[pick(1, 40)] = pick(-1, 1); },
        [&] { store.MINIMUMVAL = static_cast<float>(pick(1, 3)); },
        [&] { store.SELECTANG = static_cast<float>(pick(1, 3)); },
        [&] { store.DNSTEP_ANGLE = static_cast<float>(pick(8, 9)); },
        [&] { store.ANGLE[pick(1, 40)] = static_cast<float>(pick(0, 3)); },
        [&] { store.ELEVATION[pick(1, 40)] = static_cast<float>(pick(0, 3)); },
        [&] { store.POL[pick(1, 40)] = pick(0, 1) ? "VH" : "HVV"; },
        [&] { store.POL[pick(1, 40)] = pick(0, 1) ? "HV" : "VV"; },
        [&] { store.LINR = pick(38, 40); },
        [&] { store.STARTGRID = static_cast<float>(pick(0, 1)); },
        [&] { store.STOPGRID = static_cast<float>(pick(59, 60)); },
        [&] { store.RUNEVALUATION = pick(0, 1); },
        [&] { store.SHOW_FIL = pick(0, 41); },
        [&] { polar1.XMIN = pick(2, 4); },
        [&] { polar1.YMAX = polar1.YMAX + pick(-1, 1); },
    };
    int hits = 0;
    int misses = 0;
    for (int round = 0; round < 600; ++round) {
        // Fifteen fresh starts in 600 rounds keep the NaN values and the drifting YMAX from piling
        // up until nothing matches any more.
        if (round % 40 == 0)
            SetUp();
        // Redraws in about one round in three; in the others the changes add up against an older
        // kept plot.
        if (pick(0, 2) == 0)
            draw(pick(0, 4) == 0 ? 300 : 448);
        changes[pick(0, static_cast<int32_t>(std::size(changes)) - 1)]();
        const int size = pick(0, 9) == 0 ? 300 : 448;
        // The slow way, building all inputs and comparing them, serves as the reference for the
        // quick checks below.
        const bool plain = kept_plot_drawn_from(current_plot_inputs(size, size));
        ASSERT_EQ(kept_plot_matches_store(size, size), plain) << "round " << round;
        // Cut into runs of points checked at once, each run on its own.
        for (const int parts : {1, 3, 64})
            ASSERT_EQ(kept_plot_matches_store(size, size, parts), plain)
                << "round " << round << " in " << parts;
        (plain ? hits : misses) += 1;
    }
    // Both answers must turn up often enough, or the sweep could pass with a check that gives the
    // same answer each time.
    EXPECT_GT(hits, 40);
    EXPECT_GT(misses, 50);
}

TEST_F(PlotReuse, PuttingBackPixelsInBandsWritesThePictureWholeAndOnlyThat) {
    std::mt19937 random(448);
    // Besides the usual size there are pictures with fewer rows than the 9 parts asked for, and
    // one of width 0 that has rows but no pixels.
    for (const auto& [width, height] : {std::pair{448, 448}, {5, 3}, {1, 1}, {64, 7}, {0, 4}}) {
        std::vector<ui::Color> kept(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
        for (ui::Color& c : kept)
            c = random() & 0xFFFFFF;
        for (int parts : {1, 2, 3, 4, 9}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << " in " << parts);
            ui::Bitmap bitmap(width, height);
            // About one pixel in seven already holds its final colour, so the bands meet pixels
            // that are right among pixels that have to be written.
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if ((x + y * 3) % 7 == 0)
                        bitmap.set_pixel(x, y, kept[static_cast<std::size_t>(y * width + x)]);
            put_back_pixels(kept, bitmap, parts);
            ASSERT_TRUE(std::equal(kept.begin(), kept.end(), bitmap.row(0)));
        }
    }
    ui::Bitmap other(3, 3);
    other.fill(ui::kRed);
    // Eight pixels for a bitmap of nine: the counts differ, so the red must stay.
    put_back_pixels(std::vector<ui::Color>(8, ui::kWhite), other, 2);
    EXPECT_EQ(other.pixel(2, 2), ui::kRed) << "pixels of another size are not put back";
}

TEST(CrossPolar, OnlyTheTwoCrossLabelsCount) {
    // The near misses differ from the two labels in case, in length or by a trailing space, so the
    // comparison has to be exact.
    for (const std::string label :
         {"HV", "VH", "VV", "HH", "H", "V", "", "HVV", "hv", "VHH", "HV "})
        EXPECT_EQ(is_cross_polar(label), label == "HV" || label == "VH") << label;
    // The length is given because a string built from the literal alone would end at the zero
    // character and be just "H". All three characters have to take part in the comparison.
    EXPECT_FALSE(is_cross_polar(std::string("H\0V", 3)));
}

} // namespace
} // namespace vistel::polar_test
