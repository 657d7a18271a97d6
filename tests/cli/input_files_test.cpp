// The files the tool reads, through the built binary: only regular files
// are opened, at once and without waiting; a file that cannot be read is a
// failure with its name and the reason, never a smaller set; a list longer
// than a set holds is refused.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "synth/synth_set.h"

namespace vistel {
namespace {

namespace fs = std::filesystem;
using testing_cli::run_cli;
using testing_cli::ScratchDir;

class InputFiles : public ::testing::Test {
protected:
    void SetUp() override {
        synth::SynthOptions o;
        o.points = 3;
        o.cols = 8;
        o.rows = 8;
        const auto set = synth::write_synth_set(m_dir / "set", o);
        ASSERT_TRUE(set.ok) << set.message;
        m_files = set.files;
        ASSERT_EQ(run_cli(with_files({"pack", "-o", m_dir / "set.pmi"})).exit_code, 0);
    }

    std::vector<std::string> with_files(std::vector<std::string> args,
                                        const std::string& extra = {}) const {
        args.insert(args.end(), m_files.begin(), m_files.end());
        if (!extra.empty())
            args.push_back(extra);
        return args;
    }

    ScratchDir m_dir;
    std::vector<std::string> m_files;
};

// A FIFO without a writer would block an open for ever.
TEST_F(InputFiles, NamesThatAreNoRegularFileAreRefusedAtOnce) {
    const std::string fifo = m_dir / "waiting.mic";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(m_dir / "folder.mic");
    for (const std::string& name : {fifo, std::string("/dev/null"), m_dir / "folder.mic"}) {
        SCOPED_TRACE(name);
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"info"},
              {"pack", "-o", m_dir / "out.pmi"},
              {"render", "hotspot", "-o", m_dir / "out.bmp"}}) {
            const auto run = run_cli(with_files(command, name), {{}, 20});
            EXPECT_EQ(run.exit_code, 1) << command[0];
            EXPECT_NE(run.err.find(name + ": not a regular file"), std::string::npos) << run.err;
        }
    }
    EXPECT_FALSE(fs::exists(m_dir / "out.pmi"));
    EXPECT_FALSE(fs::exists(m_dir / "out.bmp"));
}

// /proc/self/mem is a regular file whose first byte cannot be read.
TEST_F(InputFiles, AFileThatCannotBeReadIsAFailureNotASmallerSet) {
    const std::string unreadable = "/proc/self/mem";
    const std::vector<std::vector<std::string>> runs = {
        with_files({"pack", "-o", m_dir / "out.pmi"}, unreadable),
        with_files({"table"}, unreadable),
        with_files({"render", "hotspot", "-o", m_dir / "out.bmp"}, unreadable),
        {"pack", "-o", m_dir / "out.pmi", m_dir / "set.pmi", unreadable},
        {"info", m_dir / "set.pmi", unreadable},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args[0] + " " + args.back());
        const auto run = run_cli(args, {{}, 20});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find(unreadable + ": Input/output error"), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_FALSE(fs::exists(m_dir / "out.pmi"));
    EXPECT_FALSE(fs::exists(m_dir / "out.bmp"));
}

// The viewer cuts the list to 8125 and goes on; the tool must not drop a
// point without a word.
TEST_F(InputFiles, MoreFilesThanASetHoldsAreRefused) {
    std::vector<std::string> names;
    for (int k = 0; k < 8126; ++k)
        names.push_back(m_dir / ("p" + std::to_string(k) + ".mic"));
    for (const std::string command : {"info", "table"}) {
        SCOPED_TRACE(command);
        std::vector<std::string> args = {command};
        args.insert(args.end(), names.begin(), names.end());
        const auto run = run_cli(args);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find("8126 files given, at most 8125"), std::string::npos) << run.err;
    }
    // At the limit the names are looked at.
    names.pop_back();
    std::vector<std::string> args = {"info"};
    args.insert(args.end(), names.begin(), names.end());
    const auto run = run_cli(args);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("p0.mic: no such file"), std::string::npos) << run.err;
}

} // namespace
} // namespace vistel
