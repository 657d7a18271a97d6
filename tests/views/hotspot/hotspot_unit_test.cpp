// The small routines of the hot-spot unit: its start state, the pause, the
// integer field reader, the picture copies and the save.

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>

#include "raster/bmp_file.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/read_longint.h"
#include "testing/hotspot_section_bytes.h"
#include "views/hotspot/film_unit.h"
#include "views/hotspot/hotspot_drawing.h"
#include "views/hotspot/hotspot_save.h"
#include "views/hotspot/hotspot_screen.h"
#include "views/hotspot/hpsleep.h"

namespace vistel {
namespace {

namespace fs = std::filesystem;
using test::place_point;
using test::Section;
using test::set_image_size;

// Drives the hot-spot routines through the globals store and film1, with a scripted seam in place
// of the toolkit's events, dialogs and messages. Tests that need a picture set the image size,
// place section bytes with place_point and decode them with LOADMICROFILE into film1.MYBITMAP; the
// size comes first because the bitmap takes its dimensions from it. They then check the window's
// picture or the file that SAVE1CLICK writes. The globals outlive a test, so the fixtures reset
// the store before each body runs.
class HotspotUnit : public ::testing::Test {
protected:
    void SetUp() override {
        // start_film_unit writes store fields such as STOPSHOW and FILMZOOM, so it has to run
        // after the reset, which could otherwise overwrite them.
        reset_store();
        start_film_unit();
    }
    ui::ScriptedSeam seam;
    // Built from seam and therefore declared after it: members are destroyed in reverse order, so
    // the guard goes while the seam it refers to still exists.
    ui::SeamGuard guard{seam};
};

TEST_F(HotspotUnit, StartState) {
    // Each field gets a value other than its start value, so a field that start_film_unit forgets
    // shows up below.
    store.SOVETID = 40;
    store.STOPSHOW = false;
    store.SHOW_FIL = 3;
    store.FILMZOOM = 2;
    film1.NUMB_OF_FILES = 9;
    film1.MYBITMAP.set_size(4, 4);
    start_film_unit();
    EXPECT_EQ(store.SOVETID, 0);
    EXPECT_TRUE(store.STOPSHOW);
    EXPECT_EQ(store.SHOW_FIL, 0);
    EXPECT_EQ(store.FILMZOOM, 1);
    EXPECT_EQ(film1.NUMB_OF_FILES, 0);
    EXPECT_EQ(film1.MYBITMAP.width(), 0);
}

TEST_F(HotspotUnit, PauseHandlesPendingEventsOnce) {
    for (int32_t ms : {0, 1, -1, INT_MIN}) {
        // The seam is shared by the four pauses, so the count starts again for each. INT_MIN is
        // among them because its negation does not fit an int32_t.
        seam.events_processed = 0;
        // A negative pause must return at once; waiting it out would hang.
        HPSLEEP(ms);
        EXPECT_EQ(seam.events_processed, 1) << ms;
    }
}

// A seam on which "Pause/Stop" is clicked while the toolkit handles its
// events for the `stop_at`-th time (never when 0).
class StoppingSeam : public ui::ScriptedSeam {
public:
    int stop_at = 0;
    void process_events() override {
        // The base call does the counting and so goes first: with stop_at 3, STOPSHOW turns true
        // during the third call. A stop_at of 0 cannot match, as the count is at least 1 by then.
        ScriptedSeam::process_events();
        if (events_processed == stop_at)
            store.STOPSHOW = true;
    }
};

class HotspotPause : public ::testing::Test {
protected:
    // start_film_unit is left out here because it sets STOPSHOW, which would end every wait at the
    // first look.
    void SetUp() override { reset_store(); }

    // HPSLEEP(ms), in seconds.
    double timed_pause(int32_t ms) {
        // A steady clock, so that setting the machine's time during the wait cannot change the
        // measured length.
        const auto start = std::chrono::steady_clock::now();
        HPSLEEP(ms);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    StoppingSeam seam;
    ui::SeamGuard guard{seam};
};

// The bounds are generous: the waits that end early take a few slices of
// 10 ms, on however loaded a machine.
TEST_F(HotspotPause, ALongPauseEndsSoonAfterTheShowStops) {
    seam.stop_at = 3;
    EXPECT_LT(timed_pause(10000), 2.0);
    EXPECT_EQ(seam.events_processed, 3) << "the wait ends at the first look after the stop";
}

TEST_F(HotspotPause, AStoppedShowDoesNotWait) {
    // Set before the call, so there is nothing to wait for, yet the events must still be handled
    // once.
    store.STOPSHOW = true; // a step's frame
    EXPECT_LT(timed_pause(10000), 2.0);
    EXPECT_EQ(seam.events_processed, 1);
}

TEST_F(HotspotPause, APauseHandlesEventsWhileItWaitsAndLastsItsInterval) {
    // stop_at stays 0, so nothing ends this wait early. A pause of 60 ms has room for several
    // slices of 10 ms; just two looks are demanded because a loaded machine can stretch a slice.
    EXPECT_GE(timed_pause(60), 0.060);
    EXPECT_GE(seam.events_processed, 2) << "events between the slices, not only at the end";
}

struct FieldCase {
    const char* name;
    const char* field;
    bool accepted;
    // Written even when the field is refused, and then it is the length of the trimmed text: 2 for
    // " ab ", 0 for blanks.
    int32_t number;
    const char* trimmed;
};

TEST(HotspotReadLongint, ReadsAsTheIntegerFieldReader) {
    // Ten digits pass and eleven are refused, although 00000000001 is only 1. Spaces are cut at
    // the ends alone, so "12 34" stays whole in the field while the number read from it is 12.
    const FieldCase cases[] = {
        {"plain", "25", true, 25, "25"},
        {"spaces trimmed", "  -40  ", true, -40, "-40"},
        {"inner space ends the number", " 12 34", true, 12, "12 34"},
        {"ten digits", "2147483647", true, 2147483647, "2147483647"},
        {"eleven digits", "00000000001", false, 11, "00000000001"},
        {"letters give the length", " ab ", false, 2, "ab"},
        {"lone minus", "-", false, 1, "-"},
        {"empty", "   ", false, 0, ""},
    };
    for (const FieldCase& c : cases) {
        std::string field = c.field;
        // No row expects -999, so a reader that leaves the number unwritten fails.
        int32_t number = -999;
        EXPECT_EQ(READ_LONGINT(field, number), c.accepted) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
        EXPECT_EQ(field, c.trimmed) << c.name;
    }
}

TEST_F(HotspotUnit, BeginScreenPaintsNothingBeforeASetIsRead) {
    ui::Bitmap picture(10, 6);
    // Aqua is not a colour the drawing uses here, which tells untouched pixels from painted ones.
    picture.fill(ui::kAqua);
    begin_hotspot_picture(picture);
    // The copy mode changes even though the image size is still zero and no pixel is painted.
    EXPECT_EQ(picture.canvas().copy_mode(), ui::CopyMode::BLACKNESS);
    EXPECT_EQ(film1.MYRECT, (ui::Rect{0, 0, 0, 0}));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(picture.pixel(x, y), ui::kAqua);
}

TEST_F(HotspotUnit, BeginScreenWithAKnownSizePaintsItBlack) {
    set_image_size(3, 2);
    ui::Bitmap picture(10, 6);
    picture.fill(ui::kAqua);
    begin_hotspot_picture(picture);
    EXPECT_EQ(film1.MYRECT, (ui::Rect{0, 0, 3, 2}));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(picture.pixel(x, y), x < 3 && y < 2 ? ui::kBlack : ui::kAqua)
                << x << "," << y;
}

TEST_F(HotspotUnit, CopyReplacesTheTopLeftOfThePicture) {
    ui::Bitmap picture(10, 6);
    picture.fill(ui::kAqua);
    // Leaves the canvas in BLACKNESS mode, so the copy below has to switch to SRCCOPY itself for
    // the blue cells to appear. The image size is not set yet, so nothing turns black here.
    begin_hotspot_picture(picture);
    set_image_size(3, 2);
    place_point(1, 0, Section().long_run(6, 255));
    LOADMICROFILE(1);
    copy_hotspot_picture(picture);
    EXPECT_EQ(picture.canvas().copy_mode(), ui::CopyMode::SRCCOPY);
    EXPECT_EQ(film1.MYRECT, (ui::Rect{0, 0, 3, 2}));
    EXPECT_EQ(picture.width(), 10);
    EXPECT_EQ(picture.height(), 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(picture.pixel(x, y), x < 3 && y < 2 ? ui::kBlue : ui::kAqua) << x << "," << y;
}

TEST_F(HotspotUnit, APictureSmallerThanTheImageGrowsToIt) {
    set_image_size(NO_OF_PIXELS, 800);
    place_point(1, 0, Section().long_run(NO_OF_PIXELS * 800, 254));
    LOADMICROFILE(1);
    // Wide enough but 54 rows too low for the image, so only the height may change. The pixel
    // checked last lies in the added rows.
    ui::Bitmap picture(1280, 746);
    copy_hotspot_picture(picture);
    EXPECT_EQ(picture.width(), 1280);
    EXPECT_EQ(picture.height(), 800);
    EXPECT_EQ(picture.pixel(NO_OF_PIXELS - 1, 799), ui::rgb(20, 100, 100));
}

class HotspotSave : public HotspotUnit {
protected:
    void SetUp() override {
        // The base set-up resets the store and the film unit, so it must come before the image is
        // placed and decoded.
        HotspotUnit::SetUp();
        // The seed and the test's name go into the folder name, which keeps the tests of this
        // fixture out of each other's files.
        dir = fs::temp_directory_path() /
              ("hotspot_save_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of a run that broke off would upset the tests that expect an empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        set_image_size(4, 3);
        // Twelve cells for 4 by 3: row 1 is all 255, row 2 is half 255 and half 254, row 3 is all
        // 254.
        place_point(1, 0, Section().run(6, 255).run(6, 254));
        LOADMICROFILE(1);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(HotspotSave, TheProposedNameWritesImageBmpInTheChosenFolder) {
    seam.answer_save((dir / "Image.bmp").string());
    SAVE1CLICK();
    ASSERT_EQ(seam.save_requests.size(), 1u);
    EXPECT_EQ(seam.save_requests[0].file_name, "Image.bmp");
    EXPECT_EQ(seam.save_requests[0].filter, "bmp files (*.bmp)|*.bmp");
    ui::Bitmap saved;
    ASSERT_TRUE(ui::load_bmp((dir / "Image.bmp").string(), saved));
    EXPECT_EQ(saved.width(), 4);
    EXPECT_EQ(saved.height(), 3);
    // The first and last cells come from different runs, so an image saved upside down would fail
    // here.
    EXPECT_EQ(saved.pixel(0, 0), ui::kBlue);
    EXPECT_EQ(saved.pixel(3, 2), ui::rgb(20, 100, 100));
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(HotspotSave, OtherExtensionsGetBmpAppendedAndOldFilesAreReplaced) {
    const fs::path target = dir / "shot.png.bmp";
    {
        // Three bytes of text are no bitmap, so the load below succeeds only if the file was
        // replaced.
        std::FILE* f = std::fopen(target.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("old", f);
        std::fclose(f);
    }
    seam.answer_save((dir / "shot.png").string());
    SAVE1CLICK();
    EXPECT_FALSE(fs::exists(dir / "shot.png"));
    ui::Bitmap saved;
    ASSERT_TRUE(ui::load_bmp(target.string(), saved));
    EXPECT_EQ(saved.width(), 4);
    EXPECT_TRUE(seam.box_answers.empty());
    EXPECT_TRUE(seam.messages.empty());
}

// Its empty rectangle, or a picture of no pixels at all, is no hot-spot
// image: the button says so before any dialog and writes nothing.
TEST_F(HotspotSave, APointWithoutAnImageWritesNothingAndSaysSo) {
    const struct {
        const char* what;
        // Brings about the state the button is pressed in; the message names the point loaded
        // last, or none once the unit has been restarted.
        std::function<void()> draw;
        const char* message;
    } cases[] = {
        {"a point without data", [] { LOADMICROFILE(2); },
         "Point 2 has no hot-spot image; nothing was saved."},
        {"an image of no cells",
         [] {
             // Point 1 still has its section bytes, but an image size of zero leaves no cells to
             // show.
             set_image_size(0, 0);
             LOADMICROFILE(1);
         },
         "Point 1 has no hot-spot image; nothing was saved."},
        {"nothing drawn yet", [] { start_film_unit(); },
         "No hot-spot image has been shown; nothing was saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seam.messages.clear();
        c.draw();
        // Queued although no dialog should ask for it: were one to open, it would have a valid
        // path to write to and the folder would not stay empty.
        seam.answer_save((dir / "Image.bmp").string());
        SAVE1CLICK();
        EXPECT_TRUE(seam.save_requests.empty()) << "no dialog";
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, c.message);
        EXPECT_TRUE(seam.messages[0].simple);
        EXPECT_TRUE(fs::is_empty(dir));
        // The unused answer would otherwise still be queued for the next case.
        seam.save_answers.clear();
    }
}

TEST_F(HotspotSave, CancelWritesNothing) {
    seam.answer_cancel_save();
    SAVE1CLICK();
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(HotspotSave, AFailedWriteIsReported) {
    // The folder "missing" was not created, so the file cannot be opened for writing.
    seam.answer_save((dir / "missing" / "shot.bmp").string());
    SAVE1CLICK();
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_NE(seam.messages[0].text.find("shot.bmp"), std::string::npos) << seam.messages[0].text;
}

} // namespace
} // namespace vistel
