// "Save show as video...": the settings it takes, the file it writes
// through the save dialog, and a cancel that leaves nothing behind.

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/same_pixels.h"
#include "video/video_readback.h"
#include "views/hotspot/film_unit.h"
#include "views/polar/viewer_fixture.h"
#include "windows/analysis_entries.h"
#include "windows/show_video_entry.h"

namespace vistel::polar_test {
namespace {

using ShowVideoEntry = ViewerTest;

using testing::same_pixels;

// Stops a video at a chosen frame and records how far it got. Returning false asks for the stop:
// with 3, frames 1 and 2 return true and the third returns false, so `last` ends at 3.
class CancelAt : public video::VideoProgress {
public:
    explicit CancelAt(int frame) : m_frame(frame) {}
    bool frame_done(int done, int total) override {
        last = done;
        totals = total;
        return done < m_frame;
    }
    int last = 0;
    int totals = 0;

private:
    int m_frame;
};

TEST_F(ShowVideoEntry, TheMenuWritesTheShowWithTheMainWindowsSettings) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
    form.Edit5.set_text("3");   // "Shov every"
    // Edit6 is the pause between frames in milliseconds, so 250 gives 1000 / 250 = 4 frames a
    // second.
    form.Edit6.set_text("250"); // four frames a second
    const video::ShowVideoOptions o = current_show_video_options(video::VideoFormat::Gif);
    EXPECT_EQ(o.every, 3);
    EXPECT_EQ(o.fps, 4);
    EXPECT_TRUE(o.with_polar);
    form.Edit6.set_text("0");
    // Both answers are prepared before the menu opens, since the menu and the save dialog run
    // inside FormContextMenu().
    m_seam.answer_save(path("show"), 2); // the GIF filter, no extension typed
    m_seam.menu_answers.push_back(5);    // "Save show as video…"
    form.FormContextMenu();
    const test::VideoShape v = test::read_gif(path("show.gif"));
    ASSERT_TRUE(v.opened);
    EXPECT_EQ(v.frames, 4) << "1, 4, 7 and 10";
}

TEST_F(ShowVideoEntry, ACancelledVideoLeavesNoFileAndTheWindowsAsTheyWere) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
    form.Button4.click(); // shows point 2
    // Bitmaps are kept by value, because making the video draws on the same film image and plot.
    const ui::Bitmap shown = film1.MYBITMAP;
    const ui::Bitmap plot = form.Image2.picture();
    const int32_t row = store.CALCDATA[5][1];
    CancelAt cancel(3);
    const video::ShowVideoResult r = save_show_video(
        form, path("cut.mp4"), current_show_video_options(video::VideoFormat::Mp4), cancel);
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(cancel.last, 3);
    // The total is the length of the whole show, 12 frames, even though the third ended it.
    EXPECT_EQ(cancel.totals, 12);
    // rfind with position 0 matches only at the start of a name, so a leftover temporary file
    // beginning with "cut" would be caught as well as cut.mp4.
    for (const auto& entry : std::filesystem::directory_iterator(m_dir))
        EXPECT_EQ(entry.path().filename().string().rfind("cut", 0), std::string::npos)
            << entry.path();
    EXPECT_EQ(film1.shown_point, 2);
    EXPECT_TRUE(same_pixels(film1.MYBITMAP, shown)) << "the hot-spot image kept";
    EXPECT_TRUE(same_pixels(form.Image2.picture(), plot)) << "the plot on screen kept";
    EXPECT_EQ(store.CALCDATA[5][1], row) << "the plot points are the window's again";
}

} // namespace
} // namespace vistel::polar_test
