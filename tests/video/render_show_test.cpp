// vistel-cli render show: the video read back, its frames in the show's
// order and number, and what a set without images says.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "synth/synth_set.h"
#include "video_readback.h"

namespace vistel::video {
namespace {

// Writes a small synthetic set of 12 points, runs the real command line program on it in a process
// of its own and looks at what that leaves behind: exit code, standard error and the video file.
// Everything lies in one directory per process, removed after each test.
class RenderShow : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("vistel_render_show_" + std::to_string(getpid()));
        std::filesystem::remove_all(m_dir);
        synth::SynthOptions options;
        options.points = 12;
        options.cols = 63; // odd: padded for H.264
        options.rows = 47;
        const synth::SynthSetResult r = synth::write_synth_set((m_dir / "set").string(), options);
        // A failure here keeps the test's body from running on a set that is not there.
        ASSERT_TRUE(r.ok) << r.message;
        m_files = r.files;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // The exit code of vistel-cli render show -o OUT ARGS FILES, its
    // standard error in ERR.
    int render(const std::string& out, const std::string& args, std::string* err = nullptr) {
        const std::string err_file = (m_dir / "err.txt").string();
        std::ostringstream command;
        // Paths are in single quotes so that the shell takes each as one word; the arguments are
        // not, so that it splits them into options.
        command << "'" << VISTEL_CLI_PATH << "' render show -o '" << (m_dir / out).string() << "' "
                << args;
        for (const std::string& f : m_files)
            command << " '" << f << "'";
        command << " 2>'" << err_file << "'";
        const int status = std::system(command.str().c_str());
        if (err != nullptr) {
            std::ifstream in(err_file);
            *err = std::string(std::istreambuf_iterator<char>(in), {});
        }
        // The status holds more than the exit code, which can be read only after a normal exit. A
        // program ended by a signal gives -1, which no expected code equals.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path m_dir;
    std::vector<std::string> m_files;
};

TEST_F(RenderShow, Mp4HasAFrameForEveryPointOfTheShow) {
    std::string err;
    ASSERT_EQ(render("show.mp4", "--with polar --fps 5", &err), 0) << err;
    EXPECT_EQ(err, "") << "success is silent";
    const test::VideoShape v = test::read_mp4((m_dir / "show.mp4").string());
    ASSERT_TRUE(v.opened);
    EXPECT_EQ(v.codec, "h264");
    EXPECT_EQ(v.frames, 12);
    EXPECT_EQ(v.width % 2, 0);
    EXPECT_EQ(v.height % 2, 0);
    // The hot-spot image, the 64-pixel plot beside it and the caption strip.
    EXPECT_EQ(v.height, 64 + 14);
}

TEST_F(RenderShow, GifHasTheFramesOfTheStepsAsked) {
    // Steps of 5 from the first point are 1, 6 and 11. After 11 the set's 12 points are used up,
    // so the show goes on from 1 and ends at 6.
    ASSERT_EQ(render("show.gif", "--from 11 --to 6 --every 5"), 0);
    const test::VideoShape v = test::read_gif((m_dir / "show.gif").string());
    ASSERT_TRUE(v.opened);
    EXPECT_EQ(v.frames, 3) << "11, 1 and 6";
    // The image is only 63 wide, so the caption's 262 pixels decide; a GIF needs no even sides,
    // and the 47 rows stay as they are.
    EXPECT_EQ(v.width, 32 * 8 + 6) << "as wide as the caption";
    EXPECT_EQ(v.height, 47 + 13);
    for (const auto& entry : std::filesystem::directory_iterator(m_dir))
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos)
            << "no temporary is left";
}

TEST_F(RenderShow, UsageErrorsAndASetWithoutImages) {
    EXPECT_EQ(render("a.gif", "--fps 0"), 2);
    // One past the set's 12 points.
    EXPECT_EQ(render("a.gif", "--from 13"), 2);
    EXPECT_EQ(render("a.gif", "--with table"), 2);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "a.gif"));

    // Points without data only: no image size was ever read.
    std::filesystem::create_directories(m_dir / "bare");
    // render passes whatever is listed here, so from now on only the empty files.
    m_files.clear();
    for (const char* name : {"a.mic", "b.mic"}) {
        // Creates an empty file and closes it at once.
        std::ofstream{m_dir / "bare" / name};
        m_files.push_back((m_dir / "bare" / name).string());
    }
    std::string err;
    // The command itself is well formed, so this is 1 and not the 2 of a usage error.
    EXPECT_EQ(render("bare.mp4", "", &err), 1);
    EXPECT_NE(err.find("the set has no hot-spot images"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(m_dir / "bare.mp4"));
}

} // namespace
} // namespace vistel::video
