// The tool's conventions, through the built binary: usage errors exit 2 with
// one line, bad data 1 with the viewer's message, an existing output is not
// replaced without --force, and success is 0 and silent.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "synth/synth_set.h"

namespace vistel {
namespace {

using testing_cli::run_cli;
using testing_cli::ScratchDir;

// Counts line ends, not lines: a message without its final newline counts as 0. A check for 1
// therefore also demands that the line is finished.
int line_count(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// One wrong command line; the name only labels a failure in the test's trace.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
};

// Each command line must be refused while it is parsed: the message points to --help and standard
// output stays empty. The full analysis with block type 1 is refused for the pair of options, as
// the full kind by itself is accepted in SuccessIsSilent.
TEST(CliExit, UsageErrorsExitTwoWithOneLine) {
    const UsageCase cases[] = {
        {"no command", {}},
        {"unknown command", {"frobnicate"}},
        {"synth without directory", {"synth"}},
        {"synth two directories", {"synth", "a", "b"}},
        {"points not a number", {"synth", "d", "--points", "many"}},
        {"points out of range", {"synth", "d", "--points", "0"}},
        {"five wavelengths", {"synth", "d", "--wavelengths", "5"}},
        {"unknown kind", {"synth", "d", "--kind", "spiral"}},
        {"type 1 full analysis", {"synth", "d", "--kind", "full", "--block-type", "1"}},
        {"bad image size", {"synth", "d", "--image", "64by48"}},
        {"image too wide", {"synth", "d", "--image", "2000x10"}},
        {"unknown option", {"info", "--colour", "x.mic"}},
        {"info without files", {"info"}},
        {"pack without output", {"pack", "x.mic"}},
        {"ini without files", {"ini", "-o", "x.ini"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = run_cli(c.args);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(line_count(run.err), 1) << run.err;
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    // The synth cases name the relative directory "d", so a command that created it before
    // checking its options would leave it in the working directory.
    EXPECT_FALSE(std::filesystem::exists("d"));
}

// Help is a success, so it goes to standard output with exit code 0, unlike the usage errors,
// which use standard error and 2.
TEST(CliExit, EveryCommandHasHelp) {
    for (const std::string name : {"synth", "info", "pack", "ini"}) {
        SCOPED_TRACE(name);
        const auto run = run_cli({name, "--help"});
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_NE(run.out.find("Usage: vistel-cli " + name), std::string::npos) << run.out;
        EXPECT_TRUE(run.err.empty());
    }
    const auto overview = run_cli({"--help"});
    EXPECT_EQ(overview.exit_code, 0);
    EXPECT_NE(overview.out.find("synth"), std::string::npos);
}

// Gives each test its own freshly written set of six points at two wavelengths; the scratch
// directory removes it, with the test's outputs, when the fixture is destroyed.
class CliWithSet : public ::testing::Test {
protected:
    void SetUp() override {
        synth::SynthOptions o;
        o.points = 6;
        o.wavelengths = 2;
        const auto set = synth::write_synth_set(m_dir / "set", o);
        // A fatal failure here makes the framework skip the test body, so no test runs on an
        // incomplete set.
        ASSERT_TRUE(set.ok) << set.message;
        m_files = set.files;
    }

    // Appends the set's files after the given words, so commands and options come first. The
    // argument is a copy, and the caller's list stays as it was.
    std::vector<std::string> with_files(std::vector<std::string> args) const {
        args.insert(args.end(), m_files.begin(), m_files.end());
        return args;
    }

    ScratchDir m_dir;
    std::vector<std::string> m_files;
};

TEST_F(CliWithSet, SuccessIsSilent) {
    // Sets every option to a value other than the fixture's, and writes to a directory that does
    // not exist yet.
    auto run = run_cli({"synth", m_dir / "more", "--kind", "full", "--points", "20",
                        "--wavelengths", "3", "--image", "8x6", "--seed", "5"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_TRUE(run.err.empty());
    EXPECT_TRUE(std::filesystem::exists(m_dir / "more/point00001.mic"));

    for (const std::string cmd : {"pack", "ini"}) {
        SCOPED_TRACE(cmd);
        // The names end in ".pack" and ".ini". The first is not the usual ending of a packed file,
        // so the test would notice a tool that added or changed an ending.
        const std::string out = m_dir / ("out." + cmd);
        run = run_cli(with_files({cmd, "-o", out}));
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_TRUE(run.out.empty());
        EXPECT_TRUE(run.err.empty());
        EXPECT_TRUE(std::filesystem::exists(out)) << "written to exactly the name given";
    }
}

TEST_F(CliWithSet, InfoSummarisesTheSet) {
    const auto run = run_cli(with_files({"info"}));
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(run.err.empty());
    // The texts follow from the fixture: six files make six points, split 3 and 3 between the
    // polarizations. "Points: 6" is checked with its line end so that 60 would not match. The
    // image size is not set in SetUp and is thus the default of the synthetic set.
    for (const char* line : {"Files: 6 micro", "Points: 6\n", "Block type: 2", "Analysis: rotation",
                             "Wavelengths: 2", "  1: 0.03 m, 9.9932 GHz", "Image: 64 x 48",
                             "Polarizations: HH 3, HV 3", "  wavelength 2: "})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;

    // The packed file of the same set says the same about it.
    const std::string packed = m_dir / "set.pmi";
    ASSERT_EQ(run_cli(with_files({"pack", "-o", packed})).exit_code, 0);
    const auto again = run_cli({"info", packed});
    ASSERT_EQ(again.exit_code, 0) << again.err;
    EXPECT_NE(again.out.find("Files: 1 packed micro"), std::string::npos) << again.out;
    // Drops what stands before "Points:", since the "Files:" line must differ: 6 micro files
    // against 1 packed one. If the word were missing, substr would throw and the test would fail.
    const auto tail = [](const std::string& s) { return s.substr(s.find("Points:")); };
    EXPECT_EQ(tail(again.out), tail(run.out));
}

TEST_F(CliWithSet, ExistingOutputIsKeptWithoutForce) {
    for (const std::string cmd : {"pack", "ini"}) {
        SCOPED_TRACE(cmd);
        const std::string out = m_dir / ("keep." + cmd);
        // Three known bytes stand in the way; after the refusal they must still be there
        // unchanged.
        testing_cli::write_bytes(out, {'o', 'l', 'd'});
        auto run = run_cli(with_files({cmd, "-o", out}));
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find("--force"), std::string::npos) << run.err;
        EXPECT_EQ(testing_cli::read_bytes(out), (std::vector<uint8_t>{'o', 'l', 'd'}));

        run = run_cli(with_files({cmd, "--force", "-o", out}));
        EXPECT_EQ(run.exit_code, 0) << run.err;
        // More than three bytes shows that the old content really gave way to a new file.
        EXPECT_GT(testing_cli::read_bytes(out).size(), 3u);
    }
}

TEST_F(CliWithSet, OutputIntoAMissingDirectoryFails) {
    // The input is good and only the output's folder is missing; the tool reports this instead of
    // creating the folder.
    const auto run = run_cli(with_files({"pack", "-o", m_dir / "nowhere/set.pmi"}));
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("no such directory"), std::string::npos) << run.err;
}

TEST_F(CliWithSet, MissingInputFails) {
    // The first file is good, so the test shows that one missing name fails the whole command and
    // is the one named.
    const auto run = run_cli({"info", m_files[0], m_dir / "gone.mic"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("gone.mic: no such file"), std::string::npos) << run.err;
}

} // namespace
} // namespace vistel
