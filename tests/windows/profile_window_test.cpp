// The range profile window on Qt's offscreen platform: layout, preparation,
// the picture on screen after loading, typed edits, the profile buttons and
// "Save HRR plot".

#include "windows/profile_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <filesystem>

#include "raster/bmp_file.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "toolkit/application.h"
#include "views/profile/profile_points.h"

namespace vistel {
namespace {

using testing::add_point;
using testing::colour_of;

// Drives TDisplayform2 without the main window. The Qt application is created once, before any
// widget, and start_state() resets the global store before each test, since points added by one
// test would otherwise show up in the next. Tests add their points first, then create the form,
// call SHOW() and load().
class ProfileWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::ensure_qt_application(); }
    void SetUp() override { testing::start_state(); }

    // Created and prepared as the main window does it; then the loading
    // sequence's calls.
    void load(TDisplayform2& form) {
        // Processing the points comes first, the distances follow, and NYLINIE draws the current
        // line last, on top of a finished picture.
        PROCMICFILES(form);
        SETDISTANCE(form);
        NYLINIE(form);
    }

    // A step of the show to POINT.
    static void show_point(TDisplayform2& form, int32_t point) {
        // NYLINIE takes its point from the store, so SHOW_FIL must be set before the call.
        store.SHOW_FIL = point;
        NYLINIE(form);
    }

    ui::ScriptedSeam seam;
    // Members are built in this order and destroyed in reverse, so the guard always goes while the
    // seam it refers to still exists.
    ui::SeamGuard guard{seam};
};

// SHOW() is not called here, so these are the values of the layout and the create handler alone.
// Edit12 still reads "2"; the next test finds 1 there once preparation has run.
TEST_F(ProfileWindow, LayoutCaptionsAndStartTexts) {
    TDisplayform2 form;
    EXPECT_EQ(form.caption(), "High Resolution Range Profile");
    EXPECT_EQ(form.left(), 521);
    EXPECT_EQ(form.top(), 24);
    EXPECT_EQ(form.client_width(), 696);
    EXPECT_EQ(form.client_height(), 720);
    EXPECT_EQ(form.Image1.width(), 512);
    EXPECT_EQ(form.Image1.height(), 602);
    EXPECT_EQ(form.Edit2.width(), 512);
    EXPECT_TRUE(form.Edit2.read_only());
    EXPECT_TRUE(form.Edit5.read_only());
    EXPECT_FALSE(form.Edit10.read_only());
    EXPECT_EQ(form.Edit10.left(), 512);
    EXPECT_EQ(form.Edit10.top(), 48);
    EXPECT_EQ(form.Edit10.width(), 89);
    EXPECT_EQ(form.Edit10.height(), 19);
    EXPECT_EQ(form.Edit12.text(), "2"); // the layout's text, no handler ran
    EXPECT_EQ(form.Edit8.text(), "  0.17");
    EXPECT_EQ(form.Button1.caption(), "Save HRR plot");
    EXPECT_EQ(form.Button1.left(), 510);
    EXPECT_EQ(form.RadioButton1.caption(), "Height Profile");
    EXPECT_EQ(form.RadioButton2.caption(), "HRR Profile");
    EXPECT_TRUE(form.RadioButton2.checked());
    EXPECT_FALSE(form.RadioButton1.checked());
    EXPECT_EQ(form.Rangegate.caption(), "Rangegate size in m");
    EXPECT_EQ(form.StaticText4.caption(), "Current display number:");
    EXPECT_FALSE(form.Edit6.visible());
    EXPECT_FALSE(form.StaticText3.visible());
    // The create handler: control fonts and the unit's defaults.
    EXPECT_EQ(form.Edit2.font().name(), "Courier");
    EXPECT_EQ(form.Edit10.font().name(), "Arial");
    EXPECT_EQ(form.Label5.font().name(), "Arial");
    EXPECT_TRUE(store.OPSTART);
    EXPECT_FLOAT_EQ(store.RANGEGATESIZE, 0.5f);
    EXPECT_EQ(form.display().DPIXEL_FAKTOR, 1);
}

// SHOW() is the program's own preparation and differs from show(), which puts the window on
// screen. With no points added, the scale must be painted all the same.
TEST_F(ProfileWindow, PreparationShowsTheScaleAndNoData) {
    TDisplayform2 form;
    form.SHOW();
    EXPECT_EQ(form.color(), ui::kGreen);
    EXPECT_EQ(form.Edit2.text(), "No data yet.");
    EXPECT_EQ(form.Edit10.text(), "-10.00");
    EXPECT_EQ(form.Edit12.text(), "     1");
    EXPECT_EQ(form.Edit5.text(), "5.0E-1");
    EXPECT_EQ(form.Edit1.text(), "0.0");
    EXPECT_EQ(form.Edit10.color(), ui::kWhite);
    const ui::Bitmap& shown = form.Image1.picture();
    EXPECT_EQ(shown.width(), 512);
    EXPECT_EQ(shown.pixel(4, 4), colour_of(2));
    EXPECT_EQ(shown.pixel(34, 18), ui::rgb(252, 252, 252));
}

TEST_F(ProfileWindow, LoadedSetIsOnScreenWithTheFirstPointTinted) {
    for (int32_t i = 1; i <= 3; ++i)
        add_point(i, 300.0f, 1.0f, {{100 + i, 10.0f}});
    TDisplayform2 form;
    form.SHOW();
    load(form);
    // The picture has 40 scale rows and one row for each point, so three points give 43 and point
    // i lies in row 39 + i.
    EXPECT_EQ(form.Image1.height(), 43);
    const ui::Bitmap& shown = form.Image1.picture();
    ASSERT_EQ(shown.height(), 43);
    // Entry 101 is drawn at x = 100, as entries count from 1. The colours asserted here and below
    // fit 4.4 steps for each dB above the start value of -10: a value of 10 is 10 dB, which gives
    // 20 * 4.4 = 88. In the same way 1 gives 44 and 10000 gives 220.
    EXPECT_EQ(shown.pixel(100, 40), ADD_BLUE(colour_of(88)));
    EXPECT_EQ(shown.pixel(101, 41), colour_of(88));
    EXPECT_EQ(shown.pixel(77, 42), colour_of(98));
    EXPECT_EQ(form.StatusBar1.simple_text(), "File: point1.mic");
    EXPECT_EQ(form.Edit7.text(), "     1");
    EXPECT_EQ(form.Edit4.text(), "HV");
    const std::string gap(11, ' ');
    EXPECT_EQ(form.Edit2.text(),
              "    " + std::string(" 210.07 ") + gap + " 299.75 " + gap + " 380.91 ");
}

// What the window shows of its picture at (x, y): its pixel on the screen.
QRgb on_screen(const ui::ImageControl& image, int x, int y) {
    // Looks the pixel up in the window's backing store, in window coordinates. The 0 returned
    // without a QImage can never pass for a match, because qRgb() sets alpha to 255.
    QWidget* top = image.widget()->window();
    const auto* shown = dynamic_cast<const QImage*>(top->backingStore()->paintDevice());
    return shown == nullptr ? 0 : shown->pixel(image.widget()->mapTo(top, QPoint(x, y)));
}

TEST_F(ProfileWindow, StepsOfTheShowPutBothBandsOnTheScreen) {
    for (int32_t i = 1; i <= 6; ++i)
        add_point(i, 300.0f, 1.0f, {{100 + i, 10.0f}, {300, 1000.0f}});
    TDisplayform2 form;
    form.SHOW();
    // The backing store is compared, so the window has to be shown and its first paint processed
    // before the steps begin.
    form.show();
    load(form);
    ui::Application::process_events();
    // Forward, a jump, backward, the same point twice and back to the first. Each step has to take
    // the tint off the old row and put it on the new one.
    for (int32_t point : {2, 5, 3, 3, 1}) {
        // No events are processed between the step and the comparison, so the step itself must
        // have painted the window.
        show_point(form, point);
        const ui::Bitmap& picture = form.Image1.picture();
        // The part of the picture the scroll box shows.
        const QRegion visible = form.Image1.widget()->visibleRegion();
        // With nothing visible the loop would skip each pixel and the test would pass without a
        // comparison.
        ASSERT_FALSE(visible.isEmpty());
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (!visible.contains(QPoint(x, y)))
                    continue;
                const ui::Color c = picture.pixel(x, y);
                ASSERT_EQ(on_screen(form.Image1, x, y),
                          qRgb(ui::red_of(c), ui::green_of(c), ui::blue_of(c)))
                    << "point " << point << " at " << x << "," << y;
            }
    }
}

TEST_F(ProfileWindow, TypedScaleAndPixelsRedrawThroughTheHandlers) {
    add_point(1, 300.0f, 1.0f, {{256, 10.0f}, {257, 10000.0f}});
    TDisplayform2 form;
    form.SHOW();
    load(form);
    // At two pixels per point the columns spread from the middle: x = 254 shows column 256 - 2 / 2
    // = 255, which is entry 256 with the value 10, hence colour 88.
    form.Edit12.set_text("2");
    EXPECT_EQ(form.Edit12.color(), ui::kWhite);
    EXPECT_EQ(form.Image1.picture().pixel(254, 40), colour_of(88));
    // 0 is no usable pixel count. The edit turns red and the factor goes back to 1, not to the 2
    // typed before.
    form.Edit12.set_text("0");
    EXPECT_EQ(form.Edit12.color(), ui::kRed);
    EXPECT_EQ(form.display().DPIXEL_FAKTOR, 1);
    form.Edit10.set_text("ten");
    EXPECT_EQ(form.Edit10.color(), ui::kRed);
    EXPECT_EQ(form.display().SCALE_FAKTOR, -10.0f);
    EXPECT_EQ(form.Image1.picture().pixel(255, 40), colour_of(88)); // redrawn at 1 pixel
}

TEST_F(ProfileWindow, ProfileButtonsSwitchModeAndCaption) {
    add_point(1, 300.0f, 1.0f, {{300, 1.0f}});
    // Profile 2 has tables of its own, with a count and the entry's position and value. The count
    // must say 1 for the entry to be drawn, at x = 279 for position 280. The ordinary entry 300
    // stays in place and shows again when the mode is switched back.
    store.NOHRRDATA[1][2][1] = 1;
    store.PTRPRODATA.place(1, 2, 1, 1).entries[0] = 280;
    store.RCSPRODATA.place(1, 2, 1, 1).entries[0] = 10000.0f;
    TDisplayform2 form;
    form.SHOW();
    load(form);
    form.RadioButton1.set_checked(true);
    EXPECT_EQ(store.SELECTPRO, 2);
    EXPECT_EQ(form.caption(), "Height Profile");
    EXPECT_EQ(form.Image1.picture().pixel(279, 40), colour_of(220));
    form.RadioButton2.set_checked(true);
    EXPECT_EQ(store.SELECTPRO, 1);
    EXPECT_EQ(form.caption(), "High Resolution Range Profile");
    EXPECT_EQ(form.Image1.picture().pixel(299, 40), colour_of(44));
}

// The picture on screen is the raster after every redraw, whether rows were
// tinted on it in between, the raster changed height, or the control was
// made larger than the picture by the layout.
TEST_F(ProfileWindow, PictureIsTheRasterAfterEveryRedraw) {
    for (int32_t i = 1; i <= 30; ++i)
        add_point(i, 300.0f, 1.0f, {{100 + i, 10.0f}, {300, static_cast<float>(i)}});
    TDisplayform2 form;
    form.SHOW();
    load(form);
    // An ASSERT inside a lambda leaves only the lambda, so a failed comparison is reported and the
    // remaining redraws are still tried.
    auto expect_shown = [&form](const char* after) {
        const ui::Bitmap& raster = form.display().BITMAP;
        const ui::Bitmap& shown = form.Image1.picture();
        ASSERT_EQ(shown.width(), raster.width()) << after;
        ASSERT_EQ(shown.height(), raster.height()) << after;
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x)
                ASSERT_EQ(shown.pixel(x, y), raster.pixel(x, y)) << after << " " << x << "," << y;
    };
    // These steps tint rows on the shown picture but not in the raster. The redraw that follows
    // must remove every trace of them.
    for (int32_t point : {5, 9, 30})
        show_point(form, point);
    form.Edit11.set_text("30");
    expect_shown("a new scale");
    show_point(form, 12);
    // Point 12 lies in row 40 + 12 - 1 = 51. The check proves that the picture really differs from
    // the raster before the next redraw.
    EXPECT_EQ(form.Image1.picture().pixel(0, 51), ADD_BLUE(colour_of(0)));
    form.Edit12.set_text("2");
    expect_shown("two pixels per point");
    // Without data at its end point 30 drops out, and the raster shrinks from 70 rows to 69. The
    // show moves to point 29 first, the last one that remains.
    store.ENDOFDATA[30] = 0;
    show_point(form, 29);
    PROCMICFILES(form);
    expect_shown("a lower raster");
    // The control is made larger than its picture in both directions. The redraw must bring its
    // height back to that of the raster.
    form.Image1.set_bounds(form.Image1.left(), form.Image1.top(), 600, 900);
    form.Edit10.set_text("-20");
    expect_shown("a larger control");
    EXPECT_EQ(form.Image1.height(), 40 + 29);
}

TEST_F(ProfileWindow, SaveButtonWritesThePictureUnderTheNameRule) {
    for (int32_t i = 1; i <= 2; ++i)
        add_point(i, 300.0f, 1.0f, {{100 + i, 10.0f}});
    TDisplayform2 form;
    form.SHOW();
    load(form);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("vistel_profile_window_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    seam.answer_save((dir / "plot.BMP").string());
    form.Button1.click();
    ui::Bitmap saved;
    ASSERT_TRUE(ui::load_bmp((dir / "plot.BMP.bmp").string(), saved));
    EXPECT_EQ(saved.width(), 512);
    // 40 scale rows and two points. The file holds the raster, so the tint that point 1 has on
    // screen after loading is absent from it.
    EXPECT_EQ(saved.height(), 42);
    EXPECT_EQ(saved.pixel(100, 40), colour_of(88)); // no tint
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace vistel
