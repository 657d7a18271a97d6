// The folders the viewer's dialogs start in, kept in a settings file of the
// test's own.

#include "raster/ui_seam.h"
#include "toolkit/dialog_folders.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace vistel::ui {
namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own, named after the process id, with two real folders to
// remember and a path for the settings file. The file itself is not created here, so a test begins
// with nothing remembered.
class DialogFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("vistel_dialog_folders_" + std::to_string(getpid()));
        // A directory left by an earlier process of the same id would bring its settings along,
        // and the first use would no longer look like one.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "sets");
        fs::create_directories(m_dir / "pictures");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string settings() const { return (m_dir / "vistel.conf").string(); }
    std::string folder(const char* name) const { return (m_dir / name).string(); }

    fs::path m_dir;
};

TEST_F(DialogFoldersTest, EachKindStartsWhereItsLastUseWasFromRunToRun) {
    {
        DialogFolders folders(settings());
        EXPECT_EQ(folders.start_folder(kOpenedSetFolder, "/opt/vistel/bin/"), "/opt/vistel/bin/")
            << "the first time: where the dialog's request says";
        folders.remember(kOpenedSetFolder, folder("sets"));
        folders.remember("polar_plot", folder("pictures"));
    }
    // The first object is gone by now, so the folders found here have to come through the settings
    // file both were given.
    DialogFolders next_run(settings());
    EXPECT_EQ(next_run.start_folder(kOpenedSetFolder, "/opt/vistel/bin/"), folder("sets"));
    EXPECT_EQ(next_run.start_folder("polar_plot", ""), folder("pictures"));
    EXPECT_EQ(next_run.start_folder("hotspot_image", "here"), "here") << "another kind";
    EXPECT_EQ(next_run.start_folder("", "here"), "here") << "a request of no kind keeps none";
}

TEST_F(DialogFoldersTest, AFolderThatIsGoneGivesTheRequestsStart) {
    DialogFolders folders(settings());
    folders.remember("packed_file", folder("pictures"));
    // Removed only after it was remembered, so whether the folder exists has to be checked when
    // the start is asked for.
    fs::remove_all(m_dir / "pictures");
    EXPECT_EQ(folders.start_folder("packed_file", "/start/"), "/start/");
    folders.remember("packed_file", "");
    folders.remember("", folder("sets"));
    EXPECT_EQ(folders.start_folder("", "/start/"), "/start/");
}

TEST(DialogFolderOf, TheFolderOfAChosenFile) {
    EXPECT_EQ(folder_of("/data/run/plot.bmp"), "/data/run");
    // The root keeps its slash; cutting before the last one would leave an empty name.
    EXPECT_EQ(folder_of("/plot.bmp"), "/");
}

} // namespace
} // namespace vistel::ui
