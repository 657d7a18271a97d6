#pragma once
// A store prepared for drawing the polar plot by hand: N points with data,
// a grid, angle mode and step, and the unit as at program start.

#include <gtest/gtest.h>

#include "raster/bitmap.h"
#include "store/store.h"
#include "views/hotspot/film_unit.h"
#include "views/polar/polar_plot.h"

namespace vistel::polar_test {

// The screen of a test: Image2's picture and the marks the plot asked for.
class FakeScreen : public PolarScreen {
public:
    FakeScreen() : picture(448, 448) {}
    ui::Bitmap& image2_picture() override { return picture; }
    void refresh_image2(const ui::Area& area) override {
        ++refreshes;
        refreshed = area;
    }
    void mark_full_analysis(int32_t display_number) override { marked = display_number; }

    ui::Bitmap picture;
    int refreshes = 0;
    ui::Area refreshed;
    int32_t marked = 0;
};

class PolarStore : public ::testing::Test {
protected:
    void SetUp() override {
        reset_store();
        reset_polar_unit();
        polar1.screen = nullptr;
        store.FREQNR = 1;
        store.WAVE_LNGT[1] = 0.03f;
        store.SELECTANG = 1.0f;
        store.DNSTEP_ANGLE = 1.0f;
        store.STARTGRID = 0.0f;
        store.STOPGRID = 60.0f;
        store.SHOW_FIL = 1;
    }
    void TearDown() override {
        polar1.screen = nullptr;
        film1.NUMB_OF_FILES = 0;
    }

    // Points 1..n with data, RCS `rcs` m2 each, label "VV".
    void points(int32_t n, float rcs = 100.0f) {
        store.NUMBEROFFILES = n;
        store.LINR = n;
        film1.NUMB_OF_FILES = n;
        for (int32_t i = 1; i <= n; ++i) {
            store.ENDOFDATA[i] = 100;
            store.TOTALRCS[i] = rcs;
            store.POL[i] = "VV";
        }
    }

    static int centre_of(int size) { return size / 2; }
};

inline bool is_blue(ui::Color c) {
    return c == ui::kBlue;
}

} // namespace vistel::polar_test
