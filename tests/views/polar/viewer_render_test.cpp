// Each of the four pictures saved by the viewer, driven through its
// handlers with scripted dialogs, is byte for byte the file that
// vistel-cli render writes for the same changes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "viewer_fixture.h"

namespace vistel::polar_test {
namespace {

// Writes a synthetic set, starts the main form on it, changes settings through the controls, and
// makes the same picture twice: once with a scripted save and once by running the command-line
// tool. synth has to come first, since it writes the set and fills m_files, which both runs read.
// expect_saved_as_rendered joins the two halves, and bytes_of reads both results whole. A file
// that cannot be opened reads as an empty string, so expect_same refuses an empty viewer file
// first; otherwise two missing files would count as equal.
std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SameBytes : public ViewerTest {
protected:
    // Runs vistel-cli render KIND with OPTIONS on the set into OUT.
    void render(const std::string& kind, const std::string& options, const std::string& out) {
        // Paths are put in single quotes so that a space does not split them in the shell; OPTIONS
        // stays unquoted because it can hold several words.
        std::ostringstream command;
        command << "'" << VISTEL_CLI_PATH << "' render " << kind << " -o '" << out << "' "
                << options;
        for (const std::string& f : m_files)
            command << " '" << f << "'";
        ASSERT_EQ(std::system(command.str().c_str()), 0) << command.str();
    }

    // Saves the picture through SAVE and expects the bytes that
    // vistel-cli render KIND writes with OPTIONS.
    void expect_saved_as_rendered(ui::Button& save, const std::string& kind,
                                  const std::string& options) {
        // The answer must be queued before the click, since the save dialog is answered while the
        // click is being handled.
        m_seam.answer_save(path("viewer.bmp"));
        save.click();
        render(kind, options, path("tool.bmp"));
        expect_same(path("viewer.bmp"), path("tool.bmp"));
    }

    void expect_same(const std::string& viewer, const std::string& tool) {
        const std::string a = bytes_of(viewer);
        ASSERT_FALSE(a.empty()) << viewer;
        // EXPECT_TRUE keeps a mismatch from printing both pictures as text, which EXPECT_EQ would
        // do.
        EXPECT_TRUE(a == bytes_of(tool)) << viewer << " differs from " << tool;
    }
};

TEST_F(SameBytes, PolarPlotAfterEveryChange) {
    TForm1& form = start(synth(synth::SynthKind::Full, 72, 2));
    form.RadioButton8.set_checked(true);
    form.RadioButton3.set_checked(true);
    form.RadioButton6.set_checked(true);
    form.CheckBox1.set_checked(false);
    form.Edit3.set_text("-20");
    form.Edit4.set_text("30");
    form.Button4.click(); // shows 2, leaves 3
    form.Button4.click(); // shows 4, leaves 5
    form.Edit7.set_text("300");
    // The plot belongs to point 5, the number the second step left, not to point 4, which that
    // step showed.
    expect_saved_as_rendered(
        form.Button10, "polar",
        "--size 300 --freq 2 --data direct --angle azimuth --grid -20,30 --point 5");
}

// Empty options check that the tool's defaults match the viewer's settings at start-up.
TEST_F(SameBytes, PolarPlotAfterStartUp) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 36, 1));
    expect_saved_as_rendered(form.Button10, "polar", "");
}

TEST_F(SameBytes, HotSpotImage) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 6, 1));
    expect_saved_as_rendered(form.Button11, "hotspot", "--point 1");
}

TEST_F(SameBytes, RangeProfilePicture) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 36, 1));
    expect_saved_as_rendered(form.Displayform2->Button1, "profile", "");
}

TEST_F(SameBytes, FullAnalysisPicture) {
    TForm1& form = start(synth(synth::SynthKind::Full, 72, 1));
    form.Button7.click();
    expect_saved_as_rendered(form.Fullanalysis->Button2, "full", "");
}

TEST_F(SameBytes, HotSpotImageOfAStep) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 6, 1));
    form.Button4.click(); // shows 2
    // The hot-spot image stays on the point that was shown, 2, although the step has already moved
    // the number on to 3; the polar plot follows the number instead.
    expect_saved_as_rendered(form.Button11, "hotspot", "--point 2");
}

TEST_F(SameBytes, RangeProfilePictureAfterEveryChange) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 36, 2));
    form.RadioButton8.set_checked(true);
    TDisplayform2& profile = *form.Displayform2;
    profile.RadioButton1.set_checked(true);
    profile.Edit10.set_text("-20");
    profile.Edit11.set_text("20");
    profile.Edit12.set_text("2");
    profile.Edit9.set_text("1.5");
    expect_saved_as_rendered(
        profile.Button1, "profile",
        "--freq 2 --profile height --scale -20,20 --pixels-per-point 2 --offset 1.5");
}

TEST_F(SameBytes, FullAnalysisPictureAfterEveryChange) {
    TForm1& form = start(synth(synth::SynthKind::Full, 72, 2));
    form.RadioButton8.set_checked(true);
    form.Button7.click();
    TFullanalysis& full = *form.Fullanalysis;
    full.RadioGroup1.set_item_index(1);
    full.CheckBox1.set_checked(false);
    full.Edit1.set_text("-20");
    full.Edit2.set_text("10");
    full.Button1.click();
    expect_saved_as_rendered(full.Button2, "full", "--freq 2 --data polar --limits -20,10");
}

} // namespace
} // namespace vistel::polar_test
