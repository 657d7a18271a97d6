// The scale edits, "Use default limits", the reset on show, and "Save image".

#include <filesystem>

#include <gtest/gtest.h>

#include "full_fixture.h"
#include "raster/bmp_file.h"
#include "views/full/full_picture.h"
#include "views/full/full_save.h"
#include "views/full/full_scale.h"

namespace vistel::test {
namespace {

using FullScale = FullSet;

// A leading blank and an exponent are accepted, so "-3E1" gives -30. A decimal comma or an empty
// text is rejected and the last good limit stays. With no set loaded even a valid number leaves
// the store alone.
TEST_F(FullScale, EditsAcceptNumbersOnlyAndOnlyOnceASetIsLoaded) {
    store.LOWERFULLA = 1.0f;
    store.UPPERFULLA = 2.0f;
    EXPECT_EQ(fulla::EDIT1CHANGE(" 12.5"), fulla::FieldCheck::Accepted);
    EXPECT_EQ(store.LOWERFULLA, 12.5f);
    EXPECT_EQ(fulla::EDIT2CHANGE("-3E1"), fulla::FieldCheck::Accepted);
    EXPECT_EQ(store.UPPERFULLA, -30.0f);
    EXPECT_EQ(fulla::EDIT1CHANGE("12,5"), fulla::FieldCheck::Rejected);
    EXPECT_EQ(fulla::EDIT2CHANGE(""), fulla::FieldCheck::Rejected);
    EXPECT_EQ(store.LOWERFULLA, 12.5f);
    EXPECT_EQ(store.UPPERFULLA, -30.0f);

    store.FILES_READ = false;
    EXPECT_EQ(fulla::EDIT1CHANGE("7"), fulla::FieldCheck::NotRead);
    EXPECT_EQ(store.LOWERFULLA, 12.5f);
}

// Unchecking shows the stored 3 and 4 and changes neither. Checking replaces them with the range
// of the data in dB: 10 gives 10 and 100 gives 20. The frequency text is filled in even with the
// box off.
TEST_F(FullScale, DefaultLimitsCheckedTakeTheDataUncheckedKeepTheEdits) {
    load({{0.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 100.0f}});
    store.LOWERFULLA = 3.0f;
    store.UPPERFULLA = 4.0f;
    fulla::CHECKBOX1CLICK(false, view);
    EXPECT_FALSE(fulla::unit.USEDEFAULTLIMITS);
    EXPECT_EQ(view.lower_text, "3.00");
    EXPECT_EQ(view.upper_text, "4.00");
    EXPECT_EQ(view.frequency_text, "9.99");

    fulla::CHECKBOX1CLICK(true, view);
    EXPECT_TRUE(fulla::unit.USEDEFAULTLIMITS);
    EXPECT_EQ(store.LOWERFULLA, 10.0f);
    EXPECT_EQ(store.UPPERFULLA, 20.0f);
    EXPECT_EQ(view.lower_text, "10.00");
    EXPECT_EQ(seam.events_processed, 2);
}

// The state of the box is kept before the check for loaded files, so a choice made early still
// counts later.
TEST_F(FullScale, BeforeLoadingTheBoxOnlyKeepsItsState) {
    store.FILES_READ = false;
    fulla::CHECKBOX1CLICK(true, view);
    EXPECT_TRUE(fulla::unit.USEDEFAULTLIMITS);
    EXPECT_TRUE(view.lower_text.empty());
    EXPECT_EQ(seam.events_processed, 0);
    EXPECT_FALSE(fulla::reset_for_show());
}

// The ASSERT shows that the cell had an owner before the reset, so the 0 after it comes from
// reset_for_show. The scale goes back to 0 and 30, not to the 10 dB of the data.
TEST_F(FullScale, ShowingAgainEmptiesThePickMapAndResetsTheScale) {
    load({{0.0f, 0.0f, 10.0f}});
    fulla::SETFULLPICTURE(view);
    ASSERT_NE(store.FULLIMAGE[store.XPOSI[1]][store.YPOSI[1]], 0);
    EXPECT_TRUE(fulla::reset_for_show());
    EXPECT_EQ(store.FULLIMAGE[store.XPOSI[1]][store.YPOSI[1]], 0);
    EXPECT_EQ(store.LOWERFULLA, 0.0f);
    EXPECT_EQ(store.UPPERFULLA, 30.0f);
}

class FullSave : public FullSet {
protected:
    void SetUp() override {
        FullSet::SetUp();
        // The process number keeps test programs that run at the same time out of each other's
        // folder.
        dir = std::filesystem::temp_directory_path() /
              ("vistel_full_save_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        FullSet::TearDown();
    }
    std::filesystem::path dir;
};

// ".bmp" is added unless the name already ends in exactly that, in small letters: "full.BMP"
// becomes "full.BMP.bmp", and another extension is kept in front of it. The red pixel identifies
// the picture when it is read back.
TEST_F(FullSave, SavesThePictureUnderTheNameRule) {
    fulla::unit.MYBITMAP.set_pixel(10, 20, ui::kRed);
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"full.bmp", "full.bmp"},
        {"full.BMP", "full.BMP.bmp"},
        {"full", "full.bmp"},
        {"full.png", "full.png.bmp"},
    };
    for (const auto& c : cases) {
        // The answer has to be in place before the click, which asks for the file name at once.
        seam.answer_save((dir / c.chosen).string());
        fulla::BUTTON2CLICK();
        ui::Bitmap back;
        ASSERT_TRUE(ui::load_bmp((dir / c.written).string(), back)) << c.chosen;
        EXPECT_EQ(back.width(), 606);
        EXPECT_EQ(back.pixel(10, 20), ui::kRed);
    }
    ASSERT_FALSE(seam.save_requests.empty());
    EXPECT_EQ(seam.save_requests.back().file_name, "Fullanalysis.bmp");
    EXPECT_EQ(seam.save_requests.back().filter, "bmp files (*.bmp)|*.bmp");
}

// Cancelling is not an error, so it gives no message. The folder "missing" is never created, so
// the second save fails on writing and must give exactly one.
TEST_F(FullSave, CancelWritesNothingAndAFailedWriteIsReported) {
    seam.answer_cancel_save();
    fulla::BUTTON2CLICK();
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    EXPECT_TRUE(seam.messages.empty());

    seam.answer_save((dir / "missing" / "full.bmp").string());
    fulla::BUTTON2CLICK();
    EXPECT_EQ(seam.messages.size(), 1u);
}

} // namespace
} // namespace vistel::test
