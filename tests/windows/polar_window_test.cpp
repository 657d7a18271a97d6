// The main window on a synthetic set: start-up through the first frame, the
// handlers, the show driven by clicks that arrive while it runs, the saves
// and the two writing commands.

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <fstream>
#include <functional>
#include <vector>

#include "raster/bmp_file.h"
#include "support/fields.h"
#include "support/number_text.h"
#include "testing/folders.h"
#include "testing/small_disk.h"
#include "toolkit/application.h"
#include "views/hotspot/film_unit.h"
#include "views/polar/viewer_fixture.h"

namespace vistel::polar_test {
namespace {

namespace fs = std::filesystem;

using MainWindow = ViewerTest;

// start() takes the window through loading, so the checks below read the store, the form and film1
// as that single call left them. Rotation with 12 points and 2 frequencies gives buttons for
// exactly two: RadioButton8 is there and RadioButton9 is not.
TEST_F(MainWindow, StartUpShowsTheFirstFrameInAllThreeViews) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 2));
    EXPECT_EQ(store.NUMBEROFFILES, 12);
    EXPECT_TRUE(form.CheckBox1.checked());
    // CheckBox1 starts checked, and while it is, the grid limits in force are the default ones.
    // The two edits must show the same numbers in HPSRR's five-place form.
    EXPECT_FLOAT_EQ(store.STARTGRID, store.DEFAULTSTART);
    EXPECT_FLOAT_EQ(store.STOPGRID, store.DEFAULTSTOP);
    EXPECT_EQ(form.Edit4.text(), HPSRR(store.STOPGRID, 5));
    EXPECT_EQ(form.Edit3.text(), HPSRR(store.STARTGRID, 5));
    // The leading space belongs to the text: the number is padded to five characters, so a
    // comparison with "1024" would fail.
    EXPECT_EQ(form.Edit7.text(), " 1024");
    EXPECT_EQ(store.PLOTSIZE, 1024);
    EXPECT_EQ(film1.NUMB_OF_FILES, 12);
    EXPECT_EQ(store.SHOW_FIL, 1);

    EXPECT_TRUE(form.GroupBox2.visible());
    EXPECT_TRUE(form.RadioButton8.visible());
    EXPECT_FALSE(form.RadioButton9.visible());
    EXPECT_EQ(form.RadioButton7.caption().front(), ' ');
    EXPECT_EQ(form.RadioButton7.caption().substr(form.RadioButton7.caption().size() - 3), "GHz");
    EXPECT_TRUE(form.Button6.visible());
    EXPECT_TRUE(form.Button8.visible()) << "micro files can be packed";
    EXPECT_FALSE(form.Button7.visible()) << "a rotation has no full picture";

    const ui::Bitmap& plot = form.Image2.picture();
    EXPECT_GT(count_colour(plot, ui::kRed), 0) << "the curve";
    EXPECT_GT(count_colour(plot, ui::kBlack), 100) << "the rings";
    EXPECT_GT(count_colour(plot, ui::kBlue), 0) << "the radial line";
    // The radial line is drawn on the picture only. BITMAPP keeps the plot without it, which lets
    // the next frame restore the plot from there before it draws its own line.
    EXPECT_EQ(count_colour(form.BITMAPP, ui::kBlue), 0);
    const ui::Bitmap& hotspot = form.Fletform->Image1.picture();
    // The film bitmap may be wider than the image, so the loop compares only MAX_COL by MAX_ROW
    // pixels. This check keeps its column reads inside the bitmap.
    ASSERT_GE(film1.MYBITMAP.width(), store.MAX_COL);
    int differing = 0;
    for (int y = 0; y < store.MAX_ROW; ++y)
        for (int x = 0; x < store.MAX_COL; ++x) {
            // An ASSERT ends the test at the first wrong pixel. An EXPECT would report each of
            // them and bury the useful coordinates.
            ASSERT_EQ(hotspot.pixel(x, y), film1.MYBITMAP.pixel(x, y)) << x << "," << y;
            // Two blank pictures would also be equal. Counting the pixels that differ from the
            // corner shows that there was an image to compare.
            differing += film1.MYBITMAP.pixel(x, y) != film1.MYBITMAP.pixel(0, 0) ? 1 : 0;
        }
    EXPECT_GT(differing, 0) << "point 1's image, not an empty picture";
    EXPECT_EQ(form.Fletform->client_width(), store.MAX_COL) << "fitted to point 1's image";
    EXPECT_FALSE(form.Fullanalysis->visible());
    EXPECT_TRUE(form.Displayform2->visible());
}

// Edit3 is the value at the centre and Edit4 the one at the outer ring, and the centre must lie
// below the outer value. A pair that breaks this rule is shown in red but reaches neither the
// store nor the plot.
TEST_F(MainWindow, ACentreAboveTheOuterValueTurnsRedAndLeavesThePlot) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
    // With the box checked the default limits are in force, so it is cleared before values are
    // typed. The outer value is then raised to 60 to leave room for the bad centre of 70.
    form.CheckBox1.set_checked(false);
    form.Edit3.set_text("0");
    form.Edit4.set_text("60");
    EXPECT_EQ(form.Edit4.color(), ui::kWhite);
    // Taken by value, because picture() refers to the control's live bitmap and the next edit may
    // redraw it. The later `after` can be a reference, as nothing changes during the comparison.
    const ui::Bitmap before = form.Image2.picture();
    form.Edit3.set_text("70");
    EXPECT_EQ(form.Edit3.color(), ui::kRed);
    // 70 is above 60 and is refused, so the centre stays at the 0 typed before it.
    EXPECT_FLOAT_EQ(store.STARTGRID, 0.0f);
    const ui::Bitmap& after = form.Image2.picture();
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
    // -20 is below 60, so the same edit turns white again and its value takes force at once. A
    // refusal leaves no state behind that blocks the next input.
    form.Edit3.set_text("-20");
    EXPECT_EQ(form.Edit3.color(), ui::kWhite);
    EXPECT_FLOAT_EQ(store.STARTGRID, -20.0f);
}

// Image2 as the window's pixels show it.
QImage shown_plot(TForm1& form) {
    // Reads the top-level window's backing store, which holds what was really painted, and not the
    // control's bitmap. mapTo turns the control's corner into window coordinates, and copy()
    // detaches the result, so a later repaint cannot change an image already taken. If the paint
    // device is no QImage the result is a null image, which the caller's size check rejects.
    QWidget* image = form.Image2.widget();
    QWidget* top = image->window();
    const auto* pixels = dynamic_cast<const QImage*>(top->backingStore()->paintDevice());
    if (pixels == nullptr)
        return {};
    return pixels->copy(QRect(image->mapTo(top, QPoint(0, 0)), image->size()));
}

// A frame repaints only the tiles that changed and the new radial line;
// whatever happened before, the window then shows what a repaint of the
// whole plot shows.
TEST_F(MainWindow, APartialRepaintShowsWhatAWholeRepaintShows) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 36, 1));
    ui::Application::process_events(); // the window on screen
    // The steps run in this order on one form, and each starts from the state the previous one
    // left. Moving or removing one therefore changes what the later ones cover.
    const struct {
        const char* what;
        std::function<void()> act;
    } steps[] = {
        {"step forward", [&] { form.Button4Click(); }},
        {"step forward again", [&] { form.Button4Click(); }},
        {"step backward", [&] { form.Button5Click(); }},
        {"the same point again", [&] { form.redraw_plot(); }},
        {"an outer value", [&] { form.Edit4.set_text("20"); }},
        {"the grid box", [&] { form.CheckBox1.set_checked(!form.CheckBox1.checked()); }},
        {"azimuths", [&] { form.RadioButton6.set_checked(true); }},
        {"a point beyond the tables",
         [&] {
             // Points count from 1, so 0 selects none. The redraw must still leave the window and
             // the picture in agreement.
             store.SHOW_FIL = 0;
             form.redraw_plot();
         }},
        {"step forward at the end",
         [&] {
             // The previous step left 0 here, so the last point, 36, is set explicitly before the
             // step forward is tried from it.
             store.SHOW_FIL = store.NUMBEROFFILES;
             form.Button4Click();
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const QImage partial = shown_plot(form);
        // A null image has size 0 by 0 and stops the test here, before a pixel is read outside it.
        ASSERT_EQ(partial.size(), QSize(448, 448));
        const ui::Bitmap& picture = form.Image2.picture();
        for (int y = 0; y < 448; ++y)
            for (int x = 0; x < 448; ++x) {
                const ui::Color c = picture.pixel(x, y);
                // First half of the proof: after the partial repaint the window equals the
                // control's picture, pixel for pixel.
                ASSERT_EQ(partial.pixel(x, y), qRgb(ui::red_of(c), ui::green_of(c), ui::blue_of(c)))
                    << x << "," << y;
            }
        // Second half: refresh() repaints the whole control. If that alters the window, the
        // partial repaint had left out a tile.
        form.Image2.refresh();
        ASSERT_TRUE(shown_plot(form) == partial);
    }
}

// Frame after frame only the last radial line is put right on screen; the
// picture is then what a whole copy of the plot with the new line gives,
// and a picture or plot written between frames is copied whole again.
TEST_F(MainWindow, EachFrameShowsThePlotWithOnlyItsOwnRadialLine) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 36, 1));
    // Flattens the picture into a vector that later frames cannot touch. The pointer range relies
    // on the rows lying one after another without padding. The bitmap is read through a const
    // reference, unlike the row(0) calls in whole_copy, which count as writes.
    const auto picture = [&] {
        const ui::Bitmap& p = form.Image2.picture();
        return std::vector<ui::Color>(p.row(0), p.row(0) + p.width() * p.height());
    };
    // Both count as written: the plot is put back whole and copied whole.
    const auto whole_copy = [&] {
        (void)form.Image2.picture().row(0);
        (void)form.BITMAPP.row(0);
        // SHOW_FIL is unchanged, so this draws the same frame again, now by the long way. The
        // result is the reference for the quick frame.
        form.redraw_plot();
        return picture();
    };
    // `between` runs before each of the four points, so a disturbance meets every frame of its
    // case and not just the first. In the last case TOTALRCS[5] is doubled four times and ends 16
    // times as large.
    const struct {
        const char* what;
        std::function<void()> between;
    } cases[] = {
        {"nothing between", [] {}},
        {"the picture written", [&] { form.Image2.picture().set_pixel(6, 6, ui::kAqua); }},
        {"the plot written", [&] { form.BITMAPP.set_pixel(6, 6, ui::kAqua); }},
        {"the plot drawn again", [] { store.TOTALRCS[5] *= 2.0f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The 36 points are 10 degrees apart, so these have azimuths 20, 100, 190 and 280, one in
        // each quadrant. The radial line thus changes direction widely from one frame to the next.
        for (const int32_t point : {3, 11, 20, 29}) {
            SCOPED_TRACE(point);
            c.between();
            store.SHOW_FIL = point;
            form.redraw_plot();
            // The quick frame must be saved before whole_copy() runs, since that redraws the same
            // picture.
            const std::vector<ui::Color> framed = picture();
            EXPECT_TRUE(framed == whole_copy());
        }
    }
}

// Checking the box overwrites a typed limit with the default. With the box clear, a data type
// click writes the limit into the edit and reads it back, so the store holds what the text says,
// including any rounding by HPSRR.
TEST_F(MainWindow, DefaultGridsReadTheValuesBackFromTheEdits) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
    form.CheckBox1.set_checked(false);
    form.Edit4.set_text("33.456");
    form.CheckBox1.set_checked(true);
    EXPECT_FLOAT_EQ(store.STOPGRID, store.DEFAULTSTOP);
    form.CheckBox1.set_checked(false);
    form.Edit4.set_text("33.456");
    form.DataTypeClick(PolarData::AddedInPhase);
    EXPECT_EQ(form.Edit4.text(), HPSRR(33.456f, 5));
    float shown = 0.0f;
    // READ_REAL must succeed here, or the comparison below would run against the initial 0.
    ASSERT_TRUE(READ_REAL(form.Edit4.text(), shown));
    EXPECT_FLOAT_EQ(store.STOPGRID, shown) << "the value in force is the value shown";
}

TEST_F(MainWindow, AFrequencyChangeReturnsToSumOfRangegates) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 2));
    form.RadioButton3.set_checked(true);
    // The total is the single cell plus 1e-10f. Without that addend the comparison could fail for
    // a small cell, because EXPECT_FLOAT_EQ allows only a few units in the last place.
    EXPECT_FLOAT_EQ(store.TOTALRCS[3], store.RCSDATA[3][1][5] + 1e-10f);
    // Choosing the second frequency also puts the data choice back to RadioButton1. TOTALRCS is
    // then rebuilt from the sums, whose second index is the frequency number.
    form.RadioButton8.set_checked(true);
    EXPECT_EQ(store.FREQNR, 2);
    EXPECT_TRUE(form.RadioButton1.checked());
    EXPECT_FALSE(form.RadioButton3.checked());
    EXPECT_FLOAT_EQ(store.TOTALRCS[3], store.SUMOFRGDATA[3][2]) << "the range profiles' pass";
    EXPECT_NEAR(store.HFREQ, LIGHT_SPEED / store.WAVE_LNGT[2], 1e-3);
}

TEST_F(MainWindow, AngleModesRedrawTheCurveElsewhere) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 36, 1));
    // A copy of the entry, since the change of mode recalculates CALCDATA in place. Element 1 is
    // the row and element 2 the column.
    const THRRI by_number = store.CALCDATA[20];
    // Point 20 of 36 has azimuth (20 - 1) * 10 = 190. By number it was placed at 19, so the two
    // modes put it on opposite sides of the plot's centre column, 224 of 448.
    form.RadioButton6.set_checked(true);
    EXPECT_FLOAT_EQ(store.SELECTANG, 2.0f);
    EXPECT_NE(store.CALCDATA[20][1], by_number[1]) << "azimuth 190 lies left, number 19 right";
    EXPECT_LT(store.CALCDATA[20][2], 224);
}

// Typed sizes are limited to the range 64 to 4096, so 50 gives 64 and 10000 gives 4096. A text
// that is no number turns the edit red and keeps the last good size.
TEST_F(MainWindow, SavedPlotsHaveTheClampedSizeAndTheNameRule) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
    form.Edit7.set_text("50");
    // The dialog is answered inside click(), so its answer has to be in the seam beforehand.
    m_seam.answer_save(path("plot.BMP"));
    form.Button10.click();
    ui::Bitmap saved;
    // The extension test is case-sensitive: ".BMP" does not count as ".bmp", and the ending is
    // added after it.
    ASSERT_TRUE(ui::load_bmp(path("plot.BMP.bmp"), saved));
    EXPECT_EQ(saved.width(), 64);
    EXPECT_EQ(saved.height(), 64);
    form.Edit7.set_text("10000");
    EXPECT_EQ(store.PLOTSIZE, 4096);
    form.Edit7.set_text("many");
    EXPECT_EQ(form.Edit7.color(), ui::kRed);
    EXPECT_EQ(store.PLOTSIZE, 4096);
    m_seam.answer_cancel_save();
    form.Button10.click();
    EXPECT_FALSE(fs::exists(path("Image.bmp")));
}

// Button1's click() returns only when the show has ended, so the stop has to come from inside it.
// The seam calls on_events while events are processed, and the hook clicks Button2 there.
TEST_F(MainWindow, StartShowRunsUntilPauseStopIsClickedInAFrame) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
    form.Edit5.set_text("2");
    // start() has processed events already, so the hook counts from this number and clicks in the
    // fourth round of the show itself.
    const int before = m_seam.events_processed;
    m_seam.on_events = [&](int events) {
        if (events - before == 4)
            form.Button2.click();
    };
    form.Button1.click();
    // The hook refers to locals of this test, while the seam belongs to the fixture and outlives
    // them. It must be gone before the test body returns.
    m_seam.on_events = nullptr;
    EXPECT_TRUE(store.STOPSHOW);
    EXPECT_NE(store.SHOW_FIL, 1) << "the show moved on";
    // From point 1 in steps of two the show visits 1, 3, 5 and so on, so SHOW_FIL - 1 stays even
    // wherever the stop falls.
    EXPECT_EQ((store.SHOW_FIL - 1) % 2, 0) << "in steps of two";
}

// Each click of Button4 leaves SHOW_FIL two higher, from 1 to 3, 5 and 7. Button5 takes it back by
// one, from 7 to 6, so the two buttons do not undo each other.
TEST_F(MainWindow, StepButtonsShowEverySecondPoint) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
    for (int32_t expected : {3, 5, 7}) {
        form.Button4.click();
        EXPECT_EQ(store.SHOW_FIL, expected);
    }
    form.Button5.click();
    EXPECT_EQ(store.SHOW_FIL, 6);
}

// Only a full set offers Button7. One click makes the picture, opens the analysis window and
// withdraws the button, with its caption back at the resting text.
TEST_F(MainWindow, MakeFullPictureShowsTheWindowOnceAndHidesItself) {
    TForm1& form = start(synth(synth::SynthKind::Full, 72, 1));
    ASSERT_TRUE(form.Button7.visible());
    form.Button7.click();
    EXPECT_TRUE(form.Fullanalysis->visible());
    EXPECT_FALSE(store.FIRSTPUSH);
    EXPECT_TRUE(store.FULLIMAGEDONE);
    EXPECT_FALSE(form.Button7.visible());
    EXPECT_EQ(form.Button7.caption(), "Make full picture");
    EXPECT_FLOAT_EQ(store.DNSTEP_ANGLE, store.FULL_RESOLUTION);
}

// The extension .pmi replaces the typed .xyz before the check for an existing file, so the
// question names set.pmi. Answering No must leave the file alone, and its 3 bytes are the "old"
// written here.
TEST_F(MainWindow, PackingAsksBeforeItReplacesAFile) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 3, 1));
    { std::ofstream{path("set.pmi")} << "old"; }
    m_seam.answer_save(path("set.xyz"));
    m_seam.answer_box(ui::kIdNo);
    form.Button8.click();
    // An ASSERT, because the next lines index the message list.
    ASSERT_EQ(m_seam.messages.size(), 1u);
    EXPECT_EQ(m_seam.messages[0].text, "OK to overwrite " + path("set.pmi"));
    EXPECT_EQ(m_seam.messages[0].buttons, ui::MessageButtons::YesNoCancel);
    EXPECT_EQ(fs::file_size(path("set.pmi")), 3u);
    m_seam.answer_save(path("set.xyz"));
    m_seam.answer_box(ui::kIdYes);
    form.Button8.click();
    EXPECT_GT(fs::file_size(path("set.pmi")), 3u);
    EXPECT_EQ(m_seam.save_requests.back().filter, "Packed micro files (*.pmi)|*.pmi");
}

// A folder that cannot take the packed file sends it into the current
// folder; a file there is replaced only after the question, and the user is
// told where the file went.
TEST_F(MainWindow, PackingIntoAFolderThatCannotTakeItAsksAndSaysWhere) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 3, 1));
    fs::create_directory(path("here"));
    const test::CurrentDirectory cwd(path("here"));
    // The folder's name is read back from the system and not built with path(), so it has the form
    // the program itself gets for its current folder.
    const std::string there = fs::current_path().string() + "/x.pmi";
    { std::ofstream{there} << "old"; }

    // "missing" does not exist, so the file cannot be created there and falls back to x.pmi in the
    // current folder, where the old file is waiting.
    m_seam.answer_save(path("missing/x.xyz"));
    m_seam.answer_box(ui::kIdNo);
    form.Button8.click();
    // Even a No gives two messages: the question, then the notice that nothing was written.
    ASSERT_EQ(m_seam.messages.size(), 2u);
    EXPECT_EQ(m_seam.messages[0].text, "OK to overwrite " + there);
    EXPECT_NE(m_seam.messages[1].text.find("it was not written"), std::string::npos)
        << m_seam.messages[1].text;
    EXPECT_EQ(fs::file_size(there), 3u);

    // The seam collects messages over the whole test, so the list is emptied to let the counts
    // below start from zero.
    m_seam.messages.clear();
    m_seam.answer_save(path("missing/x.xyz"));
    m_seam.answer_box(ui::kIdYes);
    form.Button8.click();
    ASSERT_EQ(m_seam.messages.size(), 2u);
    EXPECT_EQ(m_seam.messages[0].text, "OK to overwrite " + there);
    EXPECT_TRUE(m_seam.messages[1].simple);
    EXPECT_NE(m_seam.messages[1].text.find("it was written to " + there), std::string::npos)
        << m_seam.messages[1].text;
    EXPECT_GT(fs::file_size(there), 3u);

    // A new name there needs no question, but is said all the same.
    fs::remove(there);
    m_seam.messages.clear();
    // No box answer is prepared this time: without a file in the way, the notice is the only
    // message expected.
    m_seam.answer_save(path("missing/x.xyz"));
    form.Button8.click();
    ASSERT_EQ(m_seam.messages.size(), 1u);
    EXPECT_NE(m_seam.messages[0].text.find(there), std::string::npos);
    EXPECT_TRUE(fs::exists(there));
    // The fallback must not create the folder the user named by mistake.
    EXPECT_FALSE(fs::exists(path("missing")));
}

// A read-only folder cannot take the packed file either: it goes into the
// current folder, and the user is told so.
TEST_F(MainWindow, PackingIntoAReadOnlyFolderSaysWhereTheFileWent) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 3, 1));
    test::SmallDisk disk(64);
    VISTEL_REQUIRE_SMALL_DISK(disk);
    // The folder exists here, unlike "missing" in the test before, so the failure comes from
    // creating the file and not from finding the folder.
    ASSERT_TRUE(disk.make_read_only());
    fs::create_directory(path("here"));
    const test::CurrentDirectory cwd(path("here"));
    const std::string there = fs::current_path().string() + "/set.pmi";
    m_seam.answer_save(disk / "set.pmi");
    form.Button8.click();
    ASSERT_EQ(m_seam.messages.size(), 1u);
    EXPECT_EQ(m_seam.messages[0].text, "The packed micro file could not be created in " +
                                           disk.path() + "; it was written to " + there + ".");
    EXPECT_TRUE(fs::exists(there));
    // A failed attempt must not leave an empty or partial file on the disk.
    EXPECT_TRUE(disk.entries().empty());
}

// The set that could be read is shown, and then one message names every
// chosen file that could not be read and why.
TEST_F(MainWindow, FilesThatCouldNotBeReadAreNamedOnceLoadingHasEnded) {
    std::vector<std::string> files = synth(synth::SynthKind::Rotation, 4, 1);
    // The vector counts from 0 and the store from 1, so files[1] is point 2. It is removed after
    // the list was made and before loading begins.
    fs::remove(files[1]);
    TForm1& form = start(files);
    // The lost file keeps its place: the count stays 4 and point 2 merely has no data, so point 3
    // remains entry 3 and the numbers still match the chosen list.
    EXPECT_EQ(store.NUMBEROFFILES, 4);
    EXPECT_EQ(store.ENDOFDATA[2], 0);
    EXPECT_GT(store.ENDOFDATA[3], 0);
    ASSERT_EQ(m_seam.messages.size(), 1u);
    EXPECT_TRUE(m_seam.messages[0].simple);
    EXPECT_EQ(m_seam.messages[0].text,
              "This file could not be read:\n" + files[1] + ": No such file or directory");
    ASSERT_EQ(form.unreadable_files().size(), 1u);
    EXPECT_TRUE(store.FILES_READ);
}

TEST_F(MainWindow, SaveKorvexIniWritesTheSetupUnderTheFiltersExtension) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 3, 1));
    // The 2 selects the dialog's second filter. The name has no extension, so that filter supplies
    // .txt.
    m_seam.answer_save(path("setup"), 2);
    form.Button6.click();
    EXPECT_TRUE(fs::exists(path("setup.txt")));
    EXPECT_TRUE(m_seam.messages.empty()) << "a new file needs no question";
}

} // namespace
} // namespace vistel::polar_test
