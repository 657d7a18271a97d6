/*
 * Runs ProfileDisplay on a fake face and the global store, and compares three forms of the same
 * rows: the colour indices in store.IMAGE, the raster BITMAP, and face.picture, which alone
 * carries the blue tint of the current point. Tests add points, call load, then edit fields
 * through face.set_text or change store.SHOW_FIL and call NYLINIE. Rows 0 to 39 hold the scale bar
 * and its labels; bands follow from row 40, beginning with the first point that has data. Profile
 * cells count from 1 and pixels from 0, so cell 300 is normally at x 299.
 */
#include "views/profile/profile_display.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "files/geometry.h"
#include "profile_points.h"
#include "raster/bmp_file.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "testing/fake_profile_face.h"
#include "views/profile/scale_labels.h"

namespace vistel {
namespace {

using testing::add_point;
using testing::Cells;
using testing::colour_of;

class ProfileDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is global, so what an earlier test left in it must be reset before prepare
        // draws from it.
        testing::start_state();
        face.prepare();
    }

    ProfileDisplay& display() { return face.display; }
    const ui::Bitmap& raster() { return face.display.BITMAP; }
    uint8_t index_at(int x, int y) { return store.IMAGE[y][x]; }

    // The loading sequence's calls, after the points are in the store.
    void load() {
        // PROCMICFILES comes first because it builds the profiles and distances that the drawing
        // needs. NYLINIE comes last because it tints a band of the finished picture, and a later
        // redraw would remove the tint.
        display().PROCMICFILES();
        display().SETDISTANCE();
        display().NYLINIE();
    }

    ui::ScriptedSeam seam;
    ui::SeamGuard guard{seam};
    testing::FakeProfileFace face;
};

TEST_F(ProfileDisplayTest, ScaleRowsOfTheDefaultScale) {
    ASSERT_EQ(raster().width(), 512);
    ASSERT_EQ(raster().height(), 602);
    for (int x = 0; x < 512; ++x) {
        EXPECT_EQ(raster().pixel(x, 0), ui::kBlack) << x;
        for (int y = 9; y <= 17; ++y)
            ASSERT_EQ(raster().pixel(x, y), ui::kBlack) << x << "," << y;
        for (int y = 26; y <= 39; ++y)
            ASSERT_EQ(raster().pixel(x, y), ui::kBlack) << x << "," << y;
    }
    // The bar: index x div 2, with the three marked indices and everything
    // above 220 black; the indices are kept up to column 1023.
    for (int y = 1; y <= 8; ++y)
        for (int x = 0; x < 1024; ++x) {
            const int i = x / 2;
            // Index 220 covers x 440 and 441, so the bar is black from 440 on, and x 439 with
            // index 219 is its last coloured pixel.
            const int expected = (i == 1 || i == 100 || i == 220 || i > 220) ? 0 : i;
            ASSERT_EQ(index_at(x, y), expected) << x << "," << y;
            if (x < 512) {
                ASSERT_EQ(raster().pixel(x, y), colour_of(expected)) << x << "," << y;
            }
        }
    EXPECT_EQ(raster().pixel(2, 4), ui::kBlack);
    EXPECT_EQ(raster().pixel(4, 4), colour_of(2));
    EXPECT_EQ(raster().pixel(200, 4), ui::kBlack);
    EXPECT_EQ(raster().pixel(441, 4), ui::kBlack);
    EXPECT_EQ(raster().pixel(439, 4), colour_of(219));

    EXPECT_EQ(display().BTEKST,
              "    0.11" + std::string(11, ' ') + "      19" + std::string(21, ' ') + "   10000");
    // Every character of the label row is its small glyph at 8k..8k + 7.
    for (std::size_t k = 0; k < display().BTEKST.size(); ++k) {
        const int g = digit_glyph_number(display().BTEKST[k]);
        for (int r = 0; r < 8; ++r)
            for (int c = 1; c <= 8; ++c) {
                const int x = static_cast<int>(8 * k) + c - 1;
                const int expected = g < 0 ? 0 : display().CIMA.LILLE[g].L[r * 8 + c];
                ASSERT_EQ(index_at(x, 18 + r), expected) << "char " << k;
                if (x < 512) {
                    ASSERT_EQ(raster().pixel(x, 18 + r), colour_of(expected));
                }
            }
    }
    // Spot checks: the top of the "0" of 0.11 at pixels 34..36, the stem of
    // the "1" of 19 at 203 and of 10000 at 411.
    EXPECT_EQ(raster().pixel(33, 18), ui::kBlack);
    // The "0" is character 4, so its cell starts at x 32 and its columns 3 to 5 are pixels 34 to
    // 36. The "1" of 19 is character 25, starting at 200, with its stem in column 4. The "1" of
    // 10000 is character 51, starting at 408; its foot, glyph row 6, is image row 24.
    EXPECT_EQ(raster().pixel(34, 18), ui::rgb(252, 252, 252));
    EXPECT_EQ(raster().pixel(36, 18), ui::rgb(252, 252, 252));
    EXPECT_EQ(raster().pixel(203, 18), ui::rgb(252, 252, 252));
    EXPECT_EQ(raster().pixel(411, 24), ui::rgb(252, 252, 252));
    EXPECT_EQ(raster().pixel(410, 24), ui::rgb(252, 252, 252));
    // The picture shows the raster.
    EXPECT_EQ(face.picture.pixel(34, 18), raster().pixel(34, 18));
}

TEST_F(ProfileDisplayTest, PreparationFillsTheFieldsWithoutDrawingBands) {
    EXPECT_TRUE(store.OPSTART);
    EXPECT_EQ(face.texts[ProfileField::Edit2], "No data yet.");
    EXPECT_EQ(face.texts[ProfileField::Edit10], "-10.00");
    EXPECT_EQ(face.texts[ProfileField::Edit11], "40.00");
    EXPECT_EQ(face.texts[ProfileField::Edit12], "     1");
    EXPECT_EQ(face.texts[ProfileField::Edit4], "HH");
    EXPECT_EQ(face.texts[ProfileField::Edit1], "0.0");
    EXPECT_EQ(face.colours[ProfileField::Edit10], ui::kWhite);
    EXPECT_EQ(face.background, ui::kGreen);
    EXPECT_FLOAT_EQ(store.RANGEGATESIZE, 0.5f);
}

TEST_F(ProfileDisplayTest, RectangleKeepsIndicesBeyondTheRasterWidth) {
    for (long w = 1; w <= MAX_DATA_BUFFER; ++w)
        display().WRK_BUF[w] = 7;
    int32_t error = -1;
    // Only 512 of the 1024 columns fit the raster, but the indices of the others must still be
    // stored. Eight rows from 30 end at 37, so row 38 stays 0.
    display().DISPLAY_RECTANGLE(0, 30, 1024, 8, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(raster().width(), 512);
    for (int y = 30; y < 38; ++y) {
        EXPECT_EQ(index_at(1023, y), 7);
        EXPECT_EQ(raster().pixel(511, y), colour_of(7));
    }
    EXPECT_EQ(index_at(0, 38), 0);
}

// A last line of 0 still leaves one row below the 40 scale rows, hence 41, whereas a loaded set in
// which no point has data gives 40.
TEST_F(ProfileDisplayTest, SetimageOfOneLineLeavesTheScaleRowsAndOneRow) {
    display().SETIMAGE(0);
    EXPECT_EQ(raster().height(), 41);
    EXPECT_EQ(face.height, 41);
    EXPECT_GE(seam.events_processed, 1);
}

// The height is 40 scale rows plus 100 bands of one row. The value of point i is in cell 200 + i,
// so at x 199 + i. Ten square metres is 10 dB, and on the scale from -10 to 40 that is (10 + 10) /
// 50 * 220 = 88.
TEST_F(ProfileDisplayTest, OneBandPerPointWithMarkLines) {
    for (int32_t i = 1; i <= 100; ++i)
        add_point(i, 300.0f, 1.0f, {{200 + i, 10.0f}});
    load();
    EXPECT_FALSE(store.OPSTART);
    EXPECT_EQ(store.LINR, 100);
    ASSERT_EQ(raster().height(), 140);
    ASSERT_EQ(face.height, 140);
    for (int32_t i = 1; i <= 100; ++i) {
        const int y = 39 + i;
        for (int x = 0; x < 512; ++x) {
            int expected = 0;
            if (x == 77 || x == 418)
                expected = 98;
            else if (x == 199 + i)
                expected = 88; // 10 square metres
            ASSERT_EQ(index_at(x, y), expected) << "point " << i << " x " << x;
            ASSERT_EQ(raster().pixel(x, y), colour_of(expected)) << "point " << i << " x " << x;
        }
    }
}

// Point 1 has a total of 0 and gets no band, so the bands start with point 2: nine rows at first,
// 27 with three rows per line. Point 5 then begins at 40 + 3 * (5 - 2) = 49.
TEST_F(ProfileDisplayTest, TallerBandsAndAFirstPointWithoutData) {
    for (int32_t i = 1; i <= 10; ++i)
        add_point(i, 300.0f, i == 1 ? 0.0f : 1.0f, {{300, 1.0f}});
    load();
    EXPECT_EQ(display().first_line(), 2);
    EXPECT_EQ(raster().height(), 40 + 9);
    face.set_text(ProfileField::Edit6, "3");
    face.set_text(ProfileField::Edit10, "-10");
    ASSERT_EQ(raster().height(), 40 + 27);
    for (int y = 40; y < 67; ++y) {
        EXPECT_EQ(index_at(299, y), 44) << y;
        EXPECT_EQ(index_at(77, y), 98) << y;
    }
    EXPECT_EQ(display().band_top(5), 40 + 3 * 3);
}

// A total of 0 or less counts as no data. first_line is then above last_line, and the height must
// stay at 40 instead of being worked out from that reversed range.
TEST_F(ProfileDisplayTest, NoLineWithDataShowsOnlyTheScaleRows) {
    add_point(1, 300.0f, 0.0f, {{300, 1.0f}});
    add_point(2, 300.0f, -1.0f, {{300, 1.0f}});
    load();
    EXPECT_GT(display().first_line(), display().last_line());
    EXPECT_EQ(raster().height(), 40);
    EXPECT_EQ(face.height, 40);
    EXPECT_EQ(index_at(300, 40), 0);
    EXPECT_EQ(raster().pixel(34, 18), ui::rgb(252, 252, 252));
}

// Cells are doubled outwards from the boundary between x 255 and 256: cell 256 fills 255 and 254,
// cell 257 fills 256 and 257. The mark lines at 77 and 418 are not magnified.
TEST_F(ProfileDisplayTest, PixelsPerPointMagnifyAboutTheCentre) {
    add_point(1, 300.0f, 1.0f, {{255, 1.0f}, {256, 10.0f}, {257, 10000.0f}, {258, 1.0f}});
    load();
    face.set_text(ProfileField::Edit12, "2");
    EXPECT_EQ(display().DPIXEL_FAKTOR, 2);
    const std::vector<std::pair<int, int>> expected{
        {251, 0},   {252, 44},  {253, 44}, {254, 88}, {255, 88},
        {256, 220}, {257, 220}, {258, 44}, {259, 44}, {260, 0},
    };
    for (auto [x, index] : expected)
        EXPECT_EQ(index_at(x, 40), index) << x;
    EXPECT_EQ(index_at(77, 40), 98);
    EXPECT_EQ(index_at(418, 40), 98);
    // One pixel is a quarter metre now: the window spans 236 m to 364 m.
    EXPECT_EQ(face.texts[ProfileField::Edit2],
              "    " + WRANGE(MARK_AFSTAND(77, 236.0f, 364.0f)) + std::string(11, ' ') +
                  WRANGE(MARK_AFSTAND(256, 236.0f, 364.0f)) + std::string(11, ' ') +
                  WRANGE(MARK_AFSTAND(418, 236.0f, 364.0f)));
}

// An offset of 1 m at 0.5 m per gate shifts the line by 2 cells: cell 259 goes from x 258 to 256
// and cell 257 from 256 to 254. The labels rise by the same 1 m, the middle one from 299.75 to
// 300.75.
TEST_F(ProfileDisplayTest, OffsetShiftsByWholeRangeGates) {
    add_point(1, 300.0f, 1.0f, {{257, 10.0f}, {259, 10000.0f}});
    load();
    EXPECT_EQ(index_at(256, 40), 88);
    face.set_text(ProfileField::Edit9, "1");
    EXPECT_EQ(face.colours[ProfileField::Edit9], ui::kWhite);
    EXPECT_EQ(index_at(256, 40), 220); // column 259 is the first right of the centre
    EXPECT_EQ(index_at(254, 40), 88);
    EXPECT_EQ(face.texts[ProfileField::Edit2], "    " + std::string(" 211.07 ") +
                                                   std::string(11, ' ') + " 300.75 " +
                                                   std::string(11, ' ') + " 381.91 ");
}

// 512 pixels of 0.5 m make a window of 256 m about the distance, here 172 m to 428 m. The field is
// 4 blanks and three labels of 8 characters with 11 blanks between them: 4 + 8 + 11 + 8 + 11 + 8 =
// 50.
TEST_F(ProfileDisplayTest, DistanceFieldOfThe300MetreWindow) {
    add_point(1, 300.0f, 1.0f, {{300, 1.0f}});
    load();
    EXPECT_FLOAT_EQ(store.DISTA[1], 300.0f);
    const std::string field = face.texts[ProfileField::Edit2];
    EXPECT_EQ(field, "    " + std::string(" 210.07 ") + std::string(11, ' ') + " 299.75 " +
                         std::string(11, ' ') + " 380.91 ");
    EXPECT_EQ(field.size(), 50u);
}

// A gate of 0 or less gives no shift and a window without width, so cell 257 stays at x 256 and
// all three labels show the centre, 300 + 1 = 301 m.
TEST_F(ProfileDisplayTest, RangeGateOfZeroOrLessNeverDivides) {
    add_point(1, 300.0f, 1.0f, {{257, 10.0f}, {261, 10000.0f}});
    load();
    for (float gate : {0.0f, -0.5f}) {
        store.RANGEGATESIZE = gate;
        face.set_text(ProfileField::Edit9, "1");
        EXPECT_EQ(index_at(256, 40), 88) << gate; // no shift
        const std::string centre = WRANGE(301.0f);
        EXPECT_EQ(face.texts[ProfileField::Edit2],
                  "    " + centre + std::string(11, ' ') + centre + std::string(11, ' ') + centre)
            << gate;
    }
}

// The value is taken in decibels and placed on the scale from -10 to 40: 100 is 20 dB, and (20 +
// 10) / 50 * 220 = 132. 20000 is about 43 dB and is held at 220; 0.01 is -20 dB and is held at 0.
// Zero, negative values and NaN have no usable logarithm and give 0.
TEST_F(ProfileDisplayTest, ConvertSpreadsTheScaleOverIndices0To220) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::pair<float, int>> cases{
        {0.1f, 0}, {1.0f, 44}, {10.0f, 88}, {10000.0f, 220}, {20000.0f, 220},
        {0.0f, 0}, {-3.0f, 0}, {0.01f, 0},  {nan, 0},        {100.0f, 132},
    };
    for (auto [x, index] : cases)
        EXPECT_EQ(display().CONVERT(x), index) << x;
}

// With no width to divide by, the result is one end of the index range: 100 is 20 dB, above the
// end at 10 dB, and gives 220, while 10 lies exactly on it and gives 0.
TEST_F(ProfileDisplayTest, ScaleWithEqualEndsGivesIndex0AtThatLevel) {
    display().SCALE_FAKTOR = 10.0f;
    display().SCALE_AREA = 10.0f;
    EXPECT_EQ(display().CONVERT(10.0f), 0);
    EXPECT_EQ(display().CONVERT(100.0f), 220);
    EXPECT_EQ(display().CONVERT(1.0f), 0);
    // A reversed scale never divides by its negative width either.
    display().SCALE_FAKTOR = 20.0f;
    EXPECT_EQ(display().CONVERT(100.0f), 220);
    EXPECT_EQ(display().CONVERT(5.0f), 0);
}

// NYLINIE puts the previously tinted band back to the raster's pixels and tints the band of
// SHOW_FIL. Point 1 is at row 40, so point 3 is row 42 and point 4 is row 43.
TEST_F(ProfileDisplayTest, TintFollowsTheAnimationOnThePictureOnly) {
    for (int32_t i = 1; i <= 5; ++i)
        add_point(i, 300.0f + static_cast<float>(i), static_cast<float>(i), {{100 + i, 10.0f}});
    load();
    EXPECT_EQ(face.picture.pixel(100, 40), ADD_BLUE(colour_of(88))); // point 1 after loading
    store.SHOW_FIL = 3;
    display().NYLINIE();
    const ui::Bitmap before = raster();
    for (int x = 0; x < 512; ++x) {
        ASSERT_EQ(face.picture.pixel(x, 42), ADD_BLUE(raster().pixel(x, 42))) << x;
        ASSERT_EQ(face.picture.pixel(x, 40), raster().pixel(x, 40)) << x; // point 1 restored
        ASSERT_EQ(face.picture.pixel(x, 43), raster().pixel(x, 43)) << x;
    }
    EXPECT_EQ(face.picture.pixel(20, 42), ui::kBlue);
    EXPECT_EQ(face.texts[ProfileField::Edit7], "     3");
    EXPECT_EQ(face.status, "File: point3.mic");
    EXPECT_EQ(face.texts[ProfileField::Edit1], "3.00");
    EXPECT_EQ(face.texts[ProfileField::Edit4], "HV");

    store.SHOW_FIL = 4;
    display().NYLINIE();
    for (int x = 0; x < 512; ++x) {
        ASSERT_EQ(face.picture.pixel(x, 42), raster().pixel(x, 42)) << x;
        ASSERT_EQ(face.picture.pixel(x, 43), ADD_BLUE(raster().pixel(x, 43))) << x;
    }
    // The raster never holds the tint, and the next redraw removes it.
    for (int x = 0; x < 512; ++x)
        ASSERT_EQ(raster().pixel(x, 43), before.pixel(x, 43));
    display().UPDATE_SCREEN();
    EXPECT_EQ(face.picture.pixel(103, 43), colour_of(88));
    // The range labels follow the current point's distance (304 m).
    EXPECT_EQ(face.texts[ProfileField::Edit2].substr(23, 8), WRANGE(MARK_AFSTAND(256, 176, 432)));
}

// Point 2 is tinted when the edit redraws everything. Moving on to point 3 must bring back the new
// pixels of row 41, not ones kept from before: with the end at 30, ten square metres is 20 / 40 *
// 220 = 110 instead of 88.
TEST_F(ProfileDisplayTest, RedrawDoesNotRestoreAnOldBandOverTheNewPicture) {
    for (int32_t i = 1; i <= 3; ++i)
        add_point(i, 300.0f, 1.0f, {{100, 10.0f}});
    load();
    store.SHOW_FIL = 2;
    display().NYLINIE();
    face.set_text(ProfileField::Edit11, "30"); // redraw: every index changes
    store.SHOW_FIL = 3;
    display().NYLINIE();
    EXPECT_EQ(face.picture.pixel(99, 41), raster().pixel(99, 41));
    EXPECT_EQ(face.picture.pixel(99, 42), ADD_BLUE(raster().pixel(99, 42)));
}

// Only point 200 has data, so its band is at row 40 and point 1 would fall at 40 + (1 - 200) =
// -159. NYLINIE draws nothing there but still takes the number over into DISPLAY_NUMBER.
TEST_F(ProfileDisplayTest, BandOfAPointOutsideTheIndexImageIsSkipped) {
    add_point(200, 300.0f, 1.0f, {{100, 10.0f}});
    load();
    store.SHOW_FIL = 1; // its band would start far above row 0
    display().NYLINIE();
    EXPECT_EQ(display().DISPLAY_NUMBER, 1);
    store.SHOW_FIL = 200;
    display().NYLINIE(); // restores nothing outside the picture either
    EXPECT_EQ(face.picture.pixel(99, 40), ADD_BLUE(colour_of(88)));
}

// Halving drops the remainder, so 195 gives 97, and the old blue has no effect: 160 becomes 255
// just as 0 does.
TEST(AddBlue, HalvesRedAndGreenAndSetsFullBlue) {
    EXPECT_EQ(ADD_BLUE(ui::rgb(0, 0, 0)), ui::rgb(0, 0, 255));
    EXPECT_EQ(ADD_BLUE(ui::rgb(255, 255, 255)), ui::rgb(127, 127, 255));
    EXPECT_EQ(ADD_BLUE(ui::rgb(236, 0, 0)), ui::rgb(118, 0, 255));
    EXPECT_EQ(ADD_BLUE(ui::rgb(0, 195, 160)), ui::rgb(0, 97, 255));
}

// Rejected text puts the default back, -10 for the start and 40 for the end, and turns the field
// red. The index at x 299 going from 0 back to 44 proves the redraw.
TEST_F(ProfileDisplayTest, StartOfScaleEditRedrawsEvenWhenRejected) {
    add_point(1, 300.0f, 1.0f, {{300, 1.0f}});
    load();
    face.set_text(ProfileField::Edit10, "0");
    EXPECT_EQ(display().SCALE_FAKTOR, 0.0f);
    // The first scale label reads "     1.0" now: the stem of its "1" at x 43.
    EXPECT_EQ(SHT_NO_IN(LOCONVERT(1, 1.0f, 10000.0f)), "     1.0");
    EXPECT_EQ(index_at(43, 18), 98);
    EXPECT_EQ(index_at(299, 40), 0); // 1 square metre is the start now
    face.set_text(ProfileField::Edit10, "minus ten");
    EXPECT_EQ(face.colours[ProfileField::Edit10], ui::kRed);
    EXPECT_EQ(display().SCALE_FAKTOR, -10.0f);
    EXPECT_EQ(index_at(299, 40), 44);
    EXPECT_EQ(index_at(43, 18), 0);
    face.set_text(ProfileField::Edit11, "");
    EXPECT_EQ(face.colours[ProfileField::Edit11], ui::kRed);
    EXPECT_EQ(display().SCALE_AREA, 40.0f);
}

TEST_F(ProfileDisplayTest, PixelsPerPointBelowOneIsRefused) {
    add_point(1, 300.0f, 1.0f, {{300, 1.0f}});
    load();
    struct Case {
        const char* text;
        bool accepted;
        int32_t value;
    } cases[] = {
        {"3", true, 3}, {"0", false, 1}, {"-2", false, 1}, {"two", false, 1}, {"1", true, 1}};
    // The cases share one display, so "0" arrives with 3 in force and must bring back 1 without a
    // redraw. The final "1" redraws although the value stays the same, because it is accepted.
    for (const Case& c : cases) {
        const int shown = face.rasters_shown;
        face.set_text(ProfileField::Edit12, c.text);
        EXPECT_EQ(display().DPIXEL_FAKTOR, c.value) << c.text;
        EXPECT_EQ(face.colours[ProfileField::Edit12], c.accepted ? ui::kWhite : ui::kRed) << c.text;
        EXPECT_EQ(face.rasters_shown > shown, c.accepted) << c.text; // redrawn only if accepted
    }
}

TEST_F(ProfileDisplayTest, RejectedOffsetIsZeroAndDoesNotRedraw) {
    add_point(1, 300.0f, 1.0f, {{300, 1.0f}});
    load();
    face.set_text(ProfileField::Edit9, "2");
    const int shown = face.rasters_shown;
    face.set_text(ProfileField::Edit9, "2 m");
    EXPECT_EQ(face.colours[ProfileField::Edit9], ui::kRed);
    EXPECT_EQ(display().OFFSETESIZE, 0.0f);
    EXPECT_EQ(face.rasters_shown, shown);
    // An offset far beyond the line shows nothing and converts no infinity.
    face.set_text(ProfileField::Edit9, "1e38");
    // At 0.5 m per gate this is 2e38 cells, more than int32_t can hold, so the shift must be
    // limited before it becomes a column number.
    EXPECT_EQ(index_at(299, 40), 0);
}

// load shows the gate in Edit5 as a short text, and the store then holds the value of that text,
// not the one from the file: 0.123456 is shown as 1.2E-1 and used as 0.12.
TEST_F(ProfileDisplayTest, RangeGateInForceIsTheValueShown) {
    add_point(1, 300.0f, 1.0f, {{300, 1.0f}});
    struct Case {
        float from_file;
        const char* shown;
        float in_force;
    } cases[] = {
        {0.123456f, "1.2E-1", 0.12f}, {5.678f, "5.68", 5.68f}, {1234.5678f, "1235", 1235.0f}};
    for (const Case& c : cases) {
        store.RANGEGATESIZE = c.from_file;
        load();
        EXPECT_EQ(face.texts[ProfileField::Edit5], c.shown);
        EXPECT_FLOAT_EQ(store.RANGEGATESIZE, c.in_force);
    }
    face.set_text(ProfileField::Edit5, "junk");
    EXPECT_EQ(store.RANGEGATESIZE, 1.0f);
    EXPECT_EQ(face.colours[ProfileField::Edit5], ui::kRed);
    // With a gate of 0 in force, text that is no number leaves it at 0 and the field white; with a
    // positive gate the same text gives 1 and a red field.
    store.RANGEGATESIZE = 0.0f;
    face.set_text(ProfileField::Edit5, "junk");
    EXPECT_EQ(store.RANGEGATESIZE, 0.0f);
    EXPECT_EQ(face.colours[ProfileField::Edit5], ui::kWhite);
}

TEST_F(ProfileDisplayTest, LinesOfRowsEditFallsBackToOne) {
    face.set_text(ProfileField::Edit6, "x");
    EXPECT_EQ(display().DNUMBER_OF_LINES, 1);
    EXPECT_EQ(face.colours[ProfileField::Edit6], ui::kRed);
}

TEST_F(ProfileDisplayTest, ProfileCellsOutsideTheLineAreSkipped) {
    add_point(1, 300.0f, 1.0f, {{0, 5.0f}, {1025, 5.0f}, {-7, 5.0f}, {1024, 6.0f}, {1, 7.0f}});
    store.NOHRRDATA[2][1][1] = 100000; // more entries than a profile holds
    add_point(3, 300.0f, 1.0f, {});
    store.ENDOFDATA[2] = 100;
    store.NOHRRDATA[3][1][1] = -4;
    display().PROCMICFILES();
    float sum = 0.0f;
    for (int c = 1; c <= 1024; ++c)
        sum += store.HRRDATA[1][c];
    EXPECT_EQ(store.HRRDATA[1][1024], 6.0f);
    EXPECT_EQ(store.HRRDATA[1][1], 7.0f);
    EXPECT_EQ(sum, 13.0f);
}

// The angles come from the viewing point minus the aiming point and not from the old ANGLE, so a
// second build gives the same degrees instead of converting twice. Point 2 has no data and gets
// the distance -1, yet LINR is 3: it is the number of the last point, not a count of points with
// data.
TEST_F(ProfileDisplayTest, BuildingProfilesTurnsGeometryIntoDegrees) {
    add_point(1, 300.0f, 2.0f, {{300, 1.0f}});
    store.VIEWING_POINT[1][2] = 100.0f;
    store.VIEWING_POINT[1][3] = 50.0f;
    store.AIMING_POINT[1][1] = 10.0f;
    store.ANGLE[1] = 1.0f; // radians, as a setup block leaves it
    add_point(3, 200.0f, 1.0f, {{300, 1.0f}});
    store.ENDOFDATA[2] = 0;
    display().PROCMICFILES();
    T_VECTOR sight{};
    VEC_SUB(store.VIEWING_POINT[1], store.AIMING_POINT[1], sight);
    float azimuth = 0.0f, elevation = 0.0f;
    FIND_ANGLES(VEC_LENGTH(sight), sight, azimuth, elevation);
    EXPECT_FLOAT_EQ(store.DISTA[1], VEC_LENGTH(sight));
    EXPECT_FLOAT_EQ(store.ANGLE[1], static_cast<float>(azimuth * ACONVERT));
    EXPECT_FLOAT_EQ(store.ELEVATION[1], static_cast<float>(elevation * ACONVERT));
    EXPECT_EQ(store.TOTALRCS[1], 2.0f);
    EXPECT_EQ(store.DISTA[2], -1.0f);
    EXPECT_EQ(store.LINR, 3);
    // A second build (a change of frequency) starts from the same geometry.
    display().PROCMICFILES();
    EXPECT_FLOAT_EQ(store.ANGLE[1], static_cast<float>(azimuth * ACONVERT));
}

// The frequency in GHz is the speed of light over the first wavelength; a wavelength of 0 must
// give 0 instead of a division by zero.
TEST_F(ProfileDisplayTest, FrequencyShownFromTheFirstWavelength) {
    add_point(1, 300.0f, 1.0f, {{300, 1.0f}});
    load();
    EXPECT_NEAR(store.HFREQ, 9.9932f, 1e-4f);
    EXPECT_EQ(face.texts[ProfileField::Edit3], "9.99");
    store.WAVE_LNGT[1] = 0.0f; // no setup block was read
    load();
    EXPECT_EQ(store.HFREQ, 0.0f);
    EXPECT_EQ(face.texts[ProfileField::Edit3], "   0.0");
}

TEST_F(ProfileDisplayTest, ProfileModeButtons) {
    add_point(1, 300.0f, 1.0f, {{300, 1.0f}});
    // The second index is the kind of profile, numbered as in SELECTPRO, so this entry belongs to
    // the height profile. Its 10000 square metres are 40 dB, the top of the scale, so cell 280
    // must show index 220 at x 279 in that mode.
    store.NOHRRDATA[1][2][1] = 1;
    store.PTRPRODATA.place(1, 2, 1, 1).entries[0] = 280;
    store.RCSPRODATA.place(1, 2, 1, 1).entries[0] = 10000.0f;
    load();
    display().RadioButton1Click();
    EXPECT_EQ(store.SELECTPRO, 2);
    EXPECT_EQ(face.caption, "Height Profile");
    EXPECT_EQ(index_at(279, 40), 220);
    EXPECT_EQ(index_at(299, 40), 0);
    // Centred on the offset (0 m), not on the distance.
    EXPECT_EQ(face.texts[ProfileField::Edit2].substr(4, 8), WRANGE(MARK_AFSTAND(77, -128, 128)));
    EXPECT_EQ(WRANGE(MARK_AFSTAND(77, -128, 128)), " -89.93 ");
    display().RadioButton2Click();
    EXPECT_EQ(store.SELECTPRO, 1);
    EXPECT_EQ(face.caption, "High Resolution Range Profile");
    EXPECT_EQ(index_at(299, 40), 44);
}

TEST_F(ProfileDisplayTest, SaveHrrPlotWritesTheRasterWithoutTint) {
    for (int32_t i = 1; i <= 4; ++i)
        add_point(i, 300.0f, 1.0f, {{100 + i, 10.0f}});
    load();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("vistel_profile_save_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The name has no extension because the save is expected to add .bmp itself.
    const auto chosen = (dir / "plot").string();
    seam.answer_save(chosen);
    display().Button1Click();
    ASSERT_EQ(seam.save_requests.size(), 1u);
    EXPECT_EQ(seam.save_requests[0].file_name, "HRRImage.bmp");
    EXPECT_EQ(seam.save_requests[0].filter, "bmp files (*.bmp)|*.bmp");
    ui::Bitmap saved;
    ASSERT_TRUE(ui::load_bmp(chosen + ".bmp", saved));
    EXPECT_EQ(saved.width(), 512);
    EXPECT_EQ(saved.height(), 44);
    for (int y = 0; y < 44; ++y)
        for (int x = 0; x < 512; ++x)
            ASSERT_EQ(saved.pixel(x, y), raster().pixel(x, y)) << x << "," << y;
    EXPECT_EQ(saved.pixel(100, 40), colour_of(88)); // point 1 is tinted on screen only

    // The first file is removed so that the last check sees only what a cancelled dialog leaves
    // behind.
    std::filesystem::remove(chosen + ".bmp");
    seam.answer_cancel_save();
    display().Button1Click();
    EXPECT_FALSE(std::filesystem::exists(chosen + ".bmp"));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace vistel
