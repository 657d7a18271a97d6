// vistel-cli info on sets with damaged hot-spot images: the summary is
// printed, each damaged image is a warning naming its point and file, and
// only --strict turns a warning into exit code 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "synth/synth_set.h"

namespace vistel {
namespace {

using testing_cli::read_bytes;
using testing_cli::run_cli;
using testing_cli::ScratchDir;
using testing_cli::write_bytes;

int line_count(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Three points of 40 x 30 cells; a test cuts some of their files inside the
// image section.
class InfoWarnings : public ::testing::Test {
protected:
    void SetUp() override {
        synth::SynthOptions o;
        o.points = 3;
        o.cols = 40;
        o.rows = 30;
        m_set = synth::write_synth_set(m_dir / "set", o);
        ASSERT_TRUE(m_set.ok) << m_set.message;
        const auto run = run_cli(info({}));
        ASSERT_EQ(run.exit_code, 0) << run.err;
        m_summary = run.out;
    }

    // Cuts point i's micro file a few bytes into its runs.
    void cut_image(int i) {
        std::vector<uint8_t> bytes = read_bytes(file(i));
        bytes.resize(
            static_cast<std::size_t>(m_set.layouts[static_cast<std::size_t>(i - 1)].runs + 3));
        write_bytes(file(i), bytes);
    }

    const std::string& file(int i) const { return m_set.files[static_cast<std::size_t>(i - 1)]; }

    std::vector<std::string> info(const std::vector<std::string>& options) const {
        std::vector<std::string> args{"info"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), m_set.files.begin(), m_set.files.end());
        return args;
    }

    static std::string warning(int point, const std::string& file) {
        return "vistel-cli info: warning: the hot-spot image of point " + std::to_string(point) +
               " (" + file + ") ends after ";
    }

    ScratchDir m_dir;
    synth::SynthSetResult m_set;
    std::string m_summary;
};

TEST_F(InfoWarnings, ASetWithoutDamageHasNoWarningAlsoWhenStrict) {
    const auto run = run_cli(info({"--strict"}));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, m_summary);
    EXPECT_TRUE(run.err.empty()) << run.err;
}

TEST_F(InfoWarnings, EachDamagedImageIsAWarningAfterTheSummary) {
    cut_image(2);
    cut_image(3);
    auto run = run_cli(info({}));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // The cut images take nothing from the setup blocks in front of them.
    EXPECT_EQ(run.out, m_summary);
    EXPECT_EQ(line_count(run.err), 2) << run.err;
    EXPECT_EQ(run.err.find(warning(2, file(2))), 0u) << run.err;
    EXPECT_NE(run.err.find(warning(3, file(3))), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(" of 1200 cells\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("point 1 "), std::string::npos) << run.err;

    const auto strict = run_cli(info({"--strict"}));
    EXPECT_EQ(strict.exit_code, 1);
    EXPECT_EQ(strict.out, run.out);
    EXPECT_EQ(strict.err, run.err);
}

TEST_F(InfoWarnings, APackedPointIsNamedWithItsPackedFile) {
    cut_image(3);
    // Two packed files of the set: the damaged image is point 3 of the
    // first and point 6 of the set, in the second.
    const std::string first = m_dir / "a.pmi";
    const std::string second = m_dir / "b.pmi";
    for (const std::string& out : {first, second}) {
        std::vector<std::string> args{"pack", "-o", out};
        args.insert(args.end(), m_set.files.begin(), m_set.files.end());
        const auto packed = run_cli(args);
        ASSERT_EQ(packed.exit_code, 0) << packed.err;
    }
    const auto run = run_cli({"info", second, first});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("Points: 6\n"), std::string::npos) << run.out;
    EXPECT_EQ(line_count(run.err), 2) << run.err;
    EXPECT_EQ(run.err.find(warning(3, first)), 0u) << run.err;
    EXPECT_NE(run.err.find(warning(6, second)), std::string::npos) << run.err;
    EXPECT_EQ(run_cli({"info", "--strict", first, second}).exit_code, 1);
}

} // namespace
} // namespace vistel
