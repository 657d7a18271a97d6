// The hot-spot window on Qt's offscreen platform: its layout, the black
// copy mode and the aqua window before the first image, showing a point
// with and without fitting, and what is on screen.

#include "windows/hotspot_window.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include "raster/ui_seam.h"
#include "store/store.h"
#include "testing/hotspot_section_bytes.h"
#include "toolkit/application.h"
#include "views/hotspot/film_unit.h"

namespace vistel {
namespace {

using test::place_point;
using test::Section;
using test::set_image_size;

class HotspotWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::ensure_qt_application(); }
    void SetUp() override { reset_store(); }

    ui::ScriptedSeam seam;
    ui::SeamGuard guard{seam};
};

TEST_F(HotspotWindow, LayoutAndStartState) {
    store.SOVETID = 7;
    store.STOPSHOW = false;
    store.FILMZOOM = 0;
    film1.NUMB_OF_FILES = 5;
    TFletform form;
    EXPECT_EQ(form.caption(), "Vistel \"HOT SPOTS\"");
    EXPECT_EQ(form.left(), 471);
    EXPECT_EQ(form.top(), 99);
    EXPECT_EQ(form.client_width(), 1280);
    EXPECT_EQ(form.client_height(), 746);
    EXPECT_EQ(form.color(), ui::kAqua);
    EXPECT_EQ(form.font().name(), "MS Sans Serif");
    EXPECT_EQ(form.font().height(), -11);
    EXPECT_EQ(form.Image1.left(), 0);
    EXPECT_EQ(form.Image1.top(), 0);
    EXPECT_EQ(form.Image1.width(), 1280);
    EXPECT_EQ(form.Image1.height(), 746);
    // FormCreate ran.
    EXPECT_EQ(store.SOVETID, 0);
    EXPECT_TRUE(store.STOPSHOW);
    EXPECT_EQ(store.FILMZOOM, 1);
    EXPECT_EQ(film1.NUMB_OF_FILES, 0);
}

TEST_F(HotspotWindow, BlackUntilTheFirstUpdate) {
    TFletform form;
    BEGIN_SCREEN(form);
    EXPECT_EQ(form.Image1.canvas().copy_mode(), ui::CopyMode::BLACKNESS);
    set_image_size(4, 2);
    place_point(1, 0, Section().long_run(8, 255));
    SHOW_ONE_FILE(1, false, form);
    EXPECT_EQ(form.Image1.canvas().copy_mode(), ui::CopyMode::SRCCOPY);
    EXPECT_EQ(form.Image1.picture().pixel(3, 1), ui::kBlue);
}

// How many of the pixels of the window's client area, as it paints itself,
// are not `colour`.
int pixels_other_than(TFletform& form, QColor colour) {
    const QImage shown = form.widget()->grab().toImage();
    int other = 0;
    for (int y = 0; y < shown.height(); y += 7)
        for (int x = 0; x < shown.width(); x += 7)
            other += QColor(shown.pixel(x, y)) != colour ? 1 : 0;
    return other;
}

TEST_F(HotspotWindow, AquaUntilTheFirstImageWithPixels) {
    const QColor aqua(0, 255, 255);
    TFletform form;
    form.show();
    BEGIN_SCREEN(form);
    EXPECT_EQ(pixels_other_than(form, aqua), 0) << "before a set is loaded";
    form.set_client_size(1500, 900); // a user's resize shows no black either
    EXPECT_EQ(pixels_other_than(form, aqua), 0);

    SHOW_ONE_FILE(1, false, form); // a set of no points: an image of no pixels
    EXPECT_EQ(pixels_other_than(form, aqua), 0);

    set_image_size(64, 48);
    place_point(1, 0, Section().long_run(64 * 48, 255));
    SHOW_ONE_FILE(1, false, form);
    EXPECT_TRUE(form.Image1.visible());
    const QImage shown = form.widget()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(63, 47)), QColor(0, 0, 255));
}

TEST_F(HotspotWindow, TheFirstPointFitsTheWindowAndIsShown) {
    TFletform form;
    form.show();
    BEGIN_SCREEN(form);
    set_image_size(64, 48);
    // The top half 255, the bottom half 254.
    place_point(1, 0, Section().long_run(64 * 24, 255).long_run(64 * 24, 254));
    store.SOVETID = 0;
    seam.events_processed = 0;
    SHOW_ONE_FILE(1, true, form);
    EXPECT_EQ(form.client_width(), 64);
    EXPECT_EQ(form.client_height(), 48);
    EXPECT_EQ(form.Image1.width(), 64);
    EXPECT_EQ(form.Image1.height(), 48);
    // Once while fitting, once after the frame.
    EXPECT_EQ(seam.events_processed, 2);

    const QImage shown = form.Image1.widget()->grab().toImage();
    ASSERT_GE(shown.width(), 64);
    ASSERT_GE(shown.height(), 48);
    EXPECT_EQ(QColor(shown.pixel(10, 5)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(shown.pixel(63, 47)), QColor(20, 100, 100));
}

TEST_F(HotspotWindow, EachFrameIsOnScreenWhereverItDiffersFromTheOneBefore) {
    TFletform form;
    form.show();
    BEGIN_SCREEN(form);
    set_image_size(300, 40);
    // Point 1 all blue; point 2 the same but for a band of rows and a spot;
    // point 3 the same as point 2.
    const Section banded = Section()
                               .long_run(300 * 10, 255)
                               .long_run(300 * 5, 254)
                               .long_run(300 * 10 + 250, 255)
                               .run(3, 100)
                               .long_run(300 * 15 - 253, 255);
    const int32_t p2 = place_point(1, 0, Section().long_run(300 * 40, 255));
    const int32_t p3 = place_point(2, p2, banded);
    place_point(3, p3, banded);
    // The scripted seam does not run Qt's events: the window is exposed and
    // fitted here, as the viewer's own pump would do it.
    ui::Application::process_events();
    SHOW_ONE_FILE(1, true, form);
    ui::Application::process_events();
    for (int32_t point : {2, 3}) {
        SHOW_ONE_FILE(point, false, form);
        QWidget* top = form.Image1.widget()->window();
        const auto* shown = dynamic_cast<const QImage*>(top->backingStore()->paintDevice());
        ASSERT_NE(shown, nullptr);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 300; ++x) {
                const ui::Color c = film1.MYBITMAP.pixel(x, y);
                ASSERT_EQ(form.Image1.picture().pixel(x, y), c);
                const QPoint p = form.Image1.widget()->mapTo(top, QPoint(x, y));
                ASSERT_EQ(shown->pixel(p), qRgb(ui::red_of(c), ui::green_of(c), ui::blue_of(c)))
                    << "point " << point << " at " << x << "," << y;
            }
    }
}

TEST_F(HotspotWindow, FramesOfTheShowKeepTheWindowSize) {
    TFletform form;
    set_image_size(32, 16);
    const int32_t behind = place_point(1, 0, Section().long_run(512, 255));
    place_point(2, behind, Section().long_run(512, 254));
    SHOW_ONE_FILE(1, true, form);
    form.set_client_size(300, 200); // the user resized it
    seam.events_processed = 0;
    SHOW_ONE_FILE(2, false, form);
    EXPECT_EQ(form.client_width(), 300);
    EXPECT_EQ(form.client_height(), 200);
    EXPECT_EQ(seam.events_processed, 1);
    EXPECT_EQ(form.Image1.picture().pixel(31, 15), ui::rgb(20, 100, 100));
}

TEST_F(HotspotWindow, AnImageLargerThanTheWindowIsKeptWhole) {
    TFletform form;
    set_image_size(NO_OF_PIXELS, 900);
    place_point(1, 0, Section().long_run(NO_OF_PIXELS * 899, 255).long_run(NO_OF_PIXELS, 254));
    SHOW_ONE_FILE(1, false, form);
    EXPECT_EQ(form.client_height(), 746);
    EXPECT_GE(form.Image1.picture().height(), 900);
    EXPECT_EQ(form.Image1.picture().pixel(NO_OF_PIXELS - 1, 899), ui::rgb(20, 100, 100));
    EXPECT_EQ(form.Image1.picture().pixel(0, 898), ui::kBlue);
}

TEST_F(HotspotWindow, SaveButtonRunsTheSaveDialog) {
    TFletform form;
    set_image_size(5, 3);
    place_point(1, 0, Section().long_run(15, 254));
    SHOW_ONE_FILE(1, true, form);
    seam.answer_cancel_save();
    form.SAVE1CLICK();
    ASSERT_EQ(seam.save_requests.size(), 1u);
    EXPECT_EQ(seam.save_requests[0].file_name, "Image.bmp");
}

} // namespace
} // namespace vistel
