// The viewer's start-up driven through its main window with scripted
// dialogs, on Qt's offscreen platform.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "raster/ui_seam.h"
#include "store/store.h"
#include "toolkit/application.h"
#include "windows/hotspot_window.h"
#include "windows/polar_window.h"

namespace vistel {
namespace {

namespace fs = std::filesystem;

// Fixture that gives each test a fresh store and its own scratch directory. It only holds the
// scripted seam: each test installs it with a SeamGuard declared before the form, so the form is
// both built and destroyed while the seam is in place.
class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt widgets need an application object, so this comes before a test can build a form.
        ui::ensure_qt_application();
        reset_store();
        // ctest runs the tests of this program in parallel processes.
        m_dir = fs::temp_directory_path() /
                ("vistel-startup-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can be reused, so files left by an earlier run that ended before TearDown
        // are cleared first.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string empty_file(const std::string& name) {
        const std::string path = (m_dir / name).string();
        // The unnamed stream creates the file and closes it at the end of this statement, so the
        // file exists with zero bytes when the path is returned.
        std::ofstream{path};
        return path;
    }

    fs::path m_dir;
    ui::ScriptedSeam m_seam;
};

TEST_F(Startup, CreationPreparesTheMainWindowBeforeItIsShown) {
    ui::SeamGuard guard(m_seam);
    TForm1 form;
    EXPECT_EQ(form.caption(), "Polar plot of  RCS in sqm");
    EXPECT_EQ(form.client_width(), 610);
    EXPECT_EQ(form.client_height(), 598);
    EXPECT_EQ(store.GUICHARSIZE1, 8);
    EXPECT_TRUE(store.FIRSTPUSH);
    EXPECT_EQ(store.HOPOVER, 1);
    EXPECT_EQ(store.NUMBER_OF_WAVE_LENGTHS, 1);
    EXPECT_FALSE(form.GroupBox2.visible());
    EXPECT_FALSE(form.Button6.visible());
    ASSERT_TRUE(form.Displayform2);
    EXPECT_FALSE(form.Fletform) << "the hot-spot window comes with the first show";
    // Building the form asks for no file; the open dialog comes with show(), as the next tests
    // drive it.
    EXPECT_TRUE(m_seam.open_requests.empty());
}

TEST_F(Startup, CancelledOpenDialogEndsWithCodeZero) {
    ui::SeamGuard guard(m_seam);
    m_seam.answer_cancel_open();
    TForm1 form;
    try {
        form.show();
        FAIL() << "cancel must end the program";
    } catch (const ui::ProgramEnded& e) {
        EXPECT_EQ(e.exit_code, 0);
    }
    ASSERT_EQ(m_seam.open_requests.size(), 1u);
    EXPECT_EQ(m_seam.open_requests[0].title,
              "Open vistel files:packed micro(*.pmi or micro(*.mic) )");
    ASSERT_TRUE(form.Fletform);
    ASSERT_TRUE(form.Fullanalysis);
    EXPECT_EQ(form.color(), ui::rgb(0, 128, 0));
    EXPECT_FALSE(form.Fullanalysis->visible());
}

TEST_F(Startup, ChosenMicroFilesLoadSortedAndOfferPacking) {
    ui::SeamGuard guard(m_seam);
    m_seam.answer_open({empty_file("b.mic"), empty_file("A.mic")});
    TForm1 form;
    form.show();
    EXPECT_EQ(store.NUMBEROFFILES, 2);
    // Chosen as b.mic, A.mic; after sorting, A.mic is at index 1.
    EXPECT_EQ(store.IMAGE_FILES[1], (m_dir / "A.mic").string());
    EXPECT_TRUE(store.FILES_READ);
    EXPECT_TRUE(form.Button8.visible());
    EXPECT_TRUE(form.Button6.visible());
    EXPECT_FALSE(form.Button7.visible());
    EXPECT_FALSE(form.GroupBox2.visible());
    EXPECT_FLOAT_EQ(store.DNSTEP_ANGLE, 1.0f);
    EXPECT_EQ(store.WORKDIR, m_dir.string() + "/");
}

} // namespace
} // namespace vistel
