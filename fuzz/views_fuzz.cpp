// Every view drawn for a loaded hostile set, without a display: the input
// is a packed micro file. After the viewer's start-up steps (the range
// profiles, their distance scale, the default grid, the polar plot and the
// first hot-spot image) come frames for a spread of points in every angle
// mode and both profile kinds, a saved plot, the full analysis picture and
// a pick in it. The drawing code takes derived values (angles, distances,
// dBsm) that a hostile set makes extreme.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "fuzz_files.h"
#include "fuzz_support.h"
#include "load/loading.h"
#include "views/full/full_pick.h"
#include "views/full/full_picture.h"
#include "views/full/full_unit.h"
#include "views/full/full_view.h"
#include "views/hotspot/film_unit.h"
#include "views/hotspot/hotspot_drawing.h"
#include "views/polar/polar_plot.h"
#include "views/polar/polar_settings.h"
#include "testing/fake_profile_face.h"
#include "views/profile/profile_display.h"

using namespace vistel;

namespace {

constexpr int32_t kPlotSize = 448;
constexpr int32_t kSavedPlotSize = 96;
constexpr int32_t kFramesDrawn = 5;

class FullFace : public fulla::FullView {
public:
    ui::Bitmap picture{fulla::kPictureSize, fulla::kPictureSize};
    fulla::DataType type = fulla::DataType::SumOfRangegates;
    int marker_x = 0, marker_y = 0;

    void set_lower_text(const std::string&) override {}
    void set_upper_text(const std::string&) override {}
    void set_frequency_text(const std::string&) override {}
    fulla::DataType data_type() const override { return type; }
    ui::Canvas& picture_canvas() override { return picture.canvas(); }
    void refresh_picture() override {}
    void move_marker(int x, int y) override {
        marker_x = x;
        marker_y = y;
    }
};

class Screen : public PolarScreen {
public:
    ui::Bitmap picture{kPlotSize, kPlotSize};
    ui::Bitmap& image2_picture() override { return picture; }
    void refresh_image2(const ui::Area&) override {}
    void mark_full_analysis(int32_t display_number) override {
        if (full != nullptr)
            fulla::SETIMAGE2POS(display_number, *full);
    }
    FullFace* full = nullptr;
};

// The first and the last point and some between them.
std::set<int32_t> points_drawn(int32_t n) {
    std::set<int32_t> points;
    for (int32_t k = 0; k < kFramesDrawn && n > 0; ++k)
        points.insert(1 +
                      static_cast<int32_t>(static_cast<int64_t>(n - 1) * k / (kFramesDrawn - 1)));
    return points;
}

void draw_everything(testing::FakeProfileFace& face, FullFace& full) {
    store.DNSTEP_ANGLE = loaded_dnstep_angle();
    store.STARTGRID = 0.0f;
    store.STOPGRID = 50.0f;
    face.display.PROCMICFILES();
    face.display.SETDISTANCE();
    FINDDEFAULTGRIDS();
    store.STARTGRID = store.DEFAULTSTART;
    store.STOPGRID = store.DEFAULTSTOP;
    store.PLOTSIZE = kSavedPlotSize;
    film1.NUMB_OF_FILES = store.NUMBEROFFILES;
    store.FILMZOOM = 1;
    ui::Bitmap plot;
    // A new angle mode redraws the whole plot; a frame of the show then
    // puts the kept plot back and draws the radial line to its point.
    for (const float mode : {1.0f, 2.0f, 3.0f}) {
        store.SELECTANG = mode;
        for (const int32_t i : points_drawn(store.NUMBEROFFILES)) {
            store.SHOW_FIL = i;
            BLUE_LINE(store.CALCDATA, true, plot, kPlotSize, kPlotSize);
        }
    }
    for (const int32_t i : points_drawn(store.NUMBEROFFILES)) {
        store.SHOW_FIL = i;
        LOADMICROFILE(i);
        face.display.NYLINIE();
    }
    face.display.RadioButton2Click();
    face.display.NYLINIE();
    face.display.RadioButton1Click();
    (void)saved_plot_picture();
    if (store.RUNEVALUATION > 0) {
        for (const fulla::DataType type :
             {fulla::DataType::SumOfRangegates, fulla::DataType::PolarPlotData}) {
            full.type = type;
            fulla::SETFULLPICTURE(full);
        }
        for (const int32_t i : points_drawn(store.NUMBEROFFILES))
            fulla::SETIMAGE2POS(i, full);
        fulla::IMAGE1CLICK(full.marker_x, full.marker_y);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const fuzz::MemoryFile input;
    input.fill(data, size);
    fuzz::run_on_empty_store([&] {
        reset_polar_unit();
        fulla::reset_unit();
        start_film_unit();
        testing::FakeProfileFace face;
        face.prepare();
        FullFace full;
        Screen screen;
        screen.full = &full;
        polar1.screen = &screen;
        fulla::TRF();
        fulla::IMAGEDEVICE(full);

        store.SHOW_FIL = 1;
        store.SELECTANG = 1.0f;
        store.SELECTPRO = 1;
        store.FREQNR = 1;
        store.IMAGE_FILES[1] = input.name();
        store.PACKEDMICROFILES = true;
        read_packed_files(1);
        draw_everything(face, full);
        polar1.screen = nullptr;
    });
    polar1.screen = nullptr;
    return 0;
}
