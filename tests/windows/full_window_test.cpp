// The full analysis window on Qt's offscreen platform: its layout, the
// reset on create and show, "Recalculate", the data type, the edits, the
// marker, clicks on the picture and "Save image".

#include "windows/full_window.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include "raster/bmp_file.h"
#include "raster/control_fonts.h"
#include "toolkit/application.h"
#include "views/full/full_colour.h"
#include "views/full/full_fixture.h"
#include "views/full/full_pick.h"
#include "views/full/full_picture.h"

namespace vistel::test {
namespace {

// Records the caption of "Recalculate" each time pending events are handled.
class CaptionSeam : public ui::ScriptedSeam {
public:
    // Nothing is recorded while this is null, so a test can create its window first and then watch
    // only the click.
    const ui::Button* button = nullptr;
    std::vector<std::string> captions;
    void process_events() override {
        ui::ScriptedSeam::process_events();
        if (button != nullptr)
            captions.push_back(button->caption());
    }
};

// Tests of the window on a small set. Many call FormCreate and the click handlers directly,
// without show(), because the picture is made in a bitmap that needs no visible window.
class FullWindow : public FullSet {
protected:
    // Qt widgets cannot be created without an application object, so it is made before the first
    // test of the suite.
    static void SetUpTestSuite() { ui::ensure_qt_application(); }
    void SetUp() override {
        FullSet::SetUp();
        SETGUICHRS();
    }

    // A set of three rings at 1 degree; the viewer creates the window and
    // runs TRF and IMAGEDEVICE before the set is read.
    void load_rings() {
        // The last number of each point is its RCS in square metres: 1, 10 and 100, or 0, 10 and
        // 20 dB.
        load({{0.0f, 0.0f, 1.0f}, {30.0f, 90.0f, 10.0f}, {60.0f, 180.0f, 100.0f}});
        // Point 1 gets a total RCS of 100 against its sum of 1, so the two data types must colour
        // it differently.
        store.TOTALRCS[1] = 100.0f;
    }

    // Sends only the release of the left button, at a position relative to the image. sendEvent
    // returns after the handler has run, so the store can be read straight afterwards.
    static void click(ui::ImageControl& image, int x, int y) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, y), QPointF(x, y),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(image.widget(), &release);
    }

    // Compares the control's picture with the unit's bitmap in each column of every fifth row,
    // which catches a picture that was calculated but not copied to the window.
    static void expect_picture_shown(TFullanalysis& form) {
        for (int y = 0; y < fulla::kPictureSize; y += 5)
            for (int x = 0; x < fulla::kPictureSize; ++x)
                ASSERT_EQ(form.Image1.picture().pixel(x, y), fulla::unit.MYBITMAP.pixel(x, y))
                    << x << ", " << y;
    }
};

TEST_F(FullWindow, LayoutBeforeASetIsRead) {
    store.FILES_READ = false;
    TFullanalysis form;
    EXPECT_EQ(form.caption(), "Full analysis");
    EXPECT_EQ(form.client_width(), 823);
    EXPECT_EQ(form.client_height(), 644);
    EXPECT_EQ(form.color(), ui::kSilver);
    EXPECT_FALSE(form.visible());

    struct Place {
        const ui::Control& control;
        int left, top, width, height;
    } places[] = {
        {form.Image1, 0, 0, 606, 644},      {form.Image2, 432, 280, 8, 16},
        {form.CheckBox1, 616, 88, 114, 18}, {form.Button1, 616, 296, 86, 25},
        {form.Button2, 616, 344, 83, 25},   {form.RadioGroup1, 616, 392, 185, 105},
    };
    // The places hold references to the controls of the form, so they read the live geometry.
    for (const Place& p : places) {
        EXPECT_EQ(p.control.left(), p.left);
        EXPECT_EQ(p.control.top(), p.top);
        EXPECT_EQ(p.control.width(), p.width);
        EXPECT_EQ(p.control.height(), p.height);
    }
    EXPECT_EQ(form.Edit1.left(), 616);
    EXPECT_EQ(form.Edit1.top(), 144);
    EXPECT_EQ(form.Edit2.top(), 200);
    EXPECT_EQ(form.Edit3.top(), 256);
    EXPECT_EQ(form.Edit3.width(), 89);
    EXPECT_TRUE(form.Edit3.read_only());
    EXPECT_EQ(form.StaticText1.top(), 120);
    EXPECT_EQ(form.StaticText3.top(), 240);

    EXPECT_EQ(form.CheckBox1.caption(), "Use default limits");
    EXPECT_FALSE(form.CheckBox1.checked());
    EXPECT_EQ(form.StaticText1.caption(), "Lower scale (dB)");
    EXPECT_EQ(form.StaticText2.caption(), "Upper scale (dB)");
    EXPECT_EQ(form.StaticText3.caption(), "Frequency GHz");
    // The fields still hold their initial texts, since neither show() nor a recalculation has
    // filled them.
    EXPECT_EQ(form.Edit1.text(), "Edit1");
    EXPECT_EQ(form.Edit3.text(), "Edit3");
    EXPECT_EQ(form.Button1.caption(), "Recalculate");
    EXPECT_EQ(form.Button2.caption(), "Save image");
    EXPECT_EQ(form.RadioGroup1.caption(), "Data type");
    EXPECT_EQ(form.RadioGroup1.items(),
              (std::vector<std::string>{"Sum of rangegates", "Data as polar plot"}));
    EXPECT_EQ(form.RadioGroup1.item_index(), 0);

    // The create handler set the fonts and nothing else.
    EXPECT_EQ(form.Edit1.font().name(), "Arial");
    EXPECT_EQ(form.Edit1.font().size(), 8);
    EXPECT_EQ(form.RadioGroup1.font().name(), "Arial");
    EXPECT_EQ(form.Button2.font().name(), "Arial");

    EXPECT_EQ(form.Image2.picture().pixel(0, 0), ui::kBlack);
    EXPECT_EQ(form.Image2.picture().pixel(7, 0), ui::kWhite);
    // Creating the window also sets the unit's global pointer, which SETIMAGE2POS is given in the
    // marker test.
    EXPECT_EQ(fulla::Fullanalysis, &form);
}

TEST_F(FullWindow, MakeFullPictureAfterStartUp) {
    store.FILES_READ = false;
    TFullanalysis form;
    fulla::IMAGEDEVICE(form);
    // The picture area is white, while the strip below it, from row 606 to the control's height of
    // 644, is silver.
    EXPECT_EQ(form.Image1.picture().pixel(100, 100), ui::kWhite);
    EXPECT_EQ(form.Image1.picture().pixel(100, 630), ui::kSilver);
    store.FILES_READ = true;
    load_rings();

    // Showing the window resets it: the default limits are switched on and the three fields are
    // filled before a picture exists.
    form.show();
    EXPECT_TRUE(form.CheckBox1.checked());
    EXPECT_TRUE(fulla::unit.USEDEFAULTLIMITS);
    EXPECT_EQ(form.Edit1.text(), "  0.0");
    EXPECT_EQ(form.Edit2.text(), "20.00");
    EXPECT_EQ(form.Edit3.text(), "9.99");

    fulla::SETFULLPICTURE(form);
    EXPECT_TRUE(store.FULLIMAGEDONE);
    expect_picture_shown(form);
    EXPECT_NE(fulla::unit.MYBITMAP.pixel(store.XPOSI[3], store.YPOSI[3]), ui::kWhite);
}

TEST_F(FullWindow, RecalculateShowsPleaseWaitWhileItRuns) {
    CaptionSeam captions;
    // Puts the recording seam in place for this test. The seam is declared before the guard and
    // the form, so it outlives both.
    ui::SeamGuard own{captions};
    load_rings();
    TFullanalysis form;
    form.FormCreate();
    // Set only now, so that events handled while the window was created leave no captions in the
    // list.
    captions.button = &form.Button1;
    form.Button1.click();
    // Events must be handled at least twice: once after the caption changes, so that the waiting
    // text can be painted before the work, and once after it is put back.
    ASSERT_GE(captions.captions.size(), 2u);
    EXPECT_EQ(captions.captions.front(), " - Please wait - ");
    EXPECT_EQ(captions.captions.back(), "Recalculate");
    EXPECT_EQ(form.Button1.caption(), "Recalculate");
    EXPECT_TRUE(store.FULLIMAGEDONE);
}

TEST_F(FullWindow, DataTypeItemRecalculatesWithWhatThePolarPlotShows) {
    load_rings();
    TFullanalysis form;
    form.FormCreate();
    form.Button1Click();
    const ui::Color sum = fulla::unit.MYBITMAP.pixel(store.XPOSI[1], store.YPOSI[1]);
    // Choosing the item is enough to make a new picture; no click on "Recalculate" follows.
    form.RadioGroup1.set_item_index(1);
    const ui::Color polar = fulla::unit.MYBITMAP.pixel(store.XPOSI[1], store.YPOSI[1]);
    EXPECT_NE(sum, polar);
    // The expected colour goes through CONVERT from the total RCS of 100, not from the sum of 1,
    // so it proves which data was read.
    EXPECT_EQ(polar, static_cast<ui::Color>(fulla::unit.DEV_BUF.LOOK_TABLE[fulla::CONVERT(100.0)]));
    expect_picture_shown(form);
}

TEST_F(FullWindow, ScaleEditsTurnRedOnBadTextAndTheLimitsApplyOnRecalculate) {
    load_rings();
    TFullanalysis form;
    form.FormCreate();
    // With the box ticked the default limits would be used, so it is cleared before limits are
    // typed.
    form.CheckBox1.set_checked(false);
    EXPECT_FALSE(fulla::unit.USEDEFAULTLIMITS);
    form.Edit1.set_text("abc");
    EXPECT_EQ(form.Edit1.color(), ui::kRed);
    // Text that is not a number leaves the stored limit as it was.
    EXPECT_EQ(store.LOWERFULLA, 0.0f);
    form.Edit1.set_text("5");
    EXPECT_EQ(form.Edit1.color(), ui::kWhite);
    form.Edit2.set_text("15");
    // Valid text reaches the store at once, but the picture is not checked against it until the
    // recalculation below.
    EXPECT_EQ(store.LOWERFULLA, 5.0f);
    EXPECT_EQ(store.UPPERFULLA, 15.0f);

    form.Button1Click();
    // Recalculating keeps the typed limits and writes them back with two decimals, so "5" becomes
    // "5.00".
    EXPECT_EQ(form.Edit1.text(), "5.00");
    EXPECT_EQ(form.Edit2.text(), "15.00");
    // 10 m2 is 10 dB: the middle of 5..15 dB.
    EXPECT_EQ(fulla::unit.MYBITMAP.pixel(store.XPOSI[2], store.YPOSI[2]),
              static_cast<ui::Color>(fulla::unit.DEV_BUF.LOOK_TABLE[110]));
}

TEST_F(FullWindow, MarkerAndClicksOnThePicture) {
    load_rings();
    TFullanalysis form;
    form.FormCreate();
    click(form.Image1, store.XPOSI[2], store.YPOSI[2]);
    EXPECT_EQ(store.SHOW_FIL, 0) << "no picture yet";

    form.Button1Click();
    // Starts from another point than the one clicked, so that the change to 3 can only come from
    // the click.
    store.SHOW_FIL = 1;
    click(form.Image1, store.XPOSI[3], store.YPOSI[3]);
    EXPECT_EQ(store.SHOW_FIL, 3);
    click(form.Image1, 10, 10);
    EXPECT_EQ(store.SHOW_FIL, 3) << "a free pixel";
    // Row 642 is still inside the control, which is 644 high, but past the pick map. The position
    // is stored all the same, while the shown point must stay.
    click(form.Image1, 20, 642);
    EXPECT_EQ(store.SHOW_FIL, 3) << "below the pick map";
    EXPECT_EQ(store.YPOS, 642);

    // The point comes from the argument, not from SHOW_FIL, which is still 3 here. The marker's
    // top left corner lands on the point's position.
    fulla::SETIMAGE2POS(2, fulla::Fullanalysis);
    EXPECT_EQ(form.Image2.left(), store.XPOSI[2]);
    EXPECT_EQ(form.Image2.top(), store.YPOSI[2]);
}

TEST_F(FullWindow, ShowingAgainEmptiesThePickMap) {
    load_rings();
    TFullanalysis form;
    form.show();
    form.Button1Click();
    // A pick map cell holds the number of the point drawn there, and 0 where there is none.
    ASSERT_EQ(store.FULLIMAGE[store.XPOSI[1]][store.YPOSI[1]], 1);
    form.hide();
    // The second show runs the reset again, so clicks find no point until the picture is
    // recalculated.
    form.show();
    EXPECT_EQ(store.FULLIMAGE[store.XPOSI[1]][store.YPOSI[1]], 0);
    EXPECT_TRUE(form.CheckBox1.checked());
    EXPECT_EQ(store.LOWERFULLA, 0.0f);
    EXPECT_EQ(store.UPPERFULLA, 30.0f);
}

TEST_F(FullWindow, SaveImageWithoutShowingTheWindow) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("vistel_full_window_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    load_rings();
    TFullanalysis form;
    form.FormCreate();
    form.Button1Click();
    // The upper-case ".BMP" is not taken as the extension: ".bmp" is added after it, and the file
    // is read back as "rings.BMP.bmp".
    seam.answer_save((dir / "rings.BMP").string());
    form.Button2.click();
    ui::Bitmap saved;
    ASSERT_TRUE(ui::load_bmp((dir / "rings.BMP.bmp").string(), saved));
    // Only the square picture is saved, 606 by 606, without the strip below it in the control.
    ASSERT_EQ(saved.width(), 606);
    ASSERT_EQ(saved.height(), 606);
    for (int y = 0; y < 606; ++y)
        for (int x = 0; x < 606; ++x)
            ASSERT_EQ(saved.pixel(x, y), fulla::unit.MYBITMAP.pixel(x, y));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace vistel::test
