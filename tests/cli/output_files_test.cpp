// Every file the tool writes, through the built binary: a write that fails
// is exit 1 with the system's reason and the old file intact, a killed
// writer leaves nothing, names of any length and bytes are written as given,
// an existing name of any kind is kept without --force, and standard output
// is checked like a file.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cli_test_support.h"
#include "files/packed_file.h"
#include "store/store.h"
#include "synth/synth_set.h"
#include "testing/folders.h"
#include "testing/small_disk.h"

// The environment of this process, handed on to the child that AKilledPackLeavesNothingBehind
// starts itself.
extern char** environ;

namespace vistel {
namespace {

namespace fs = std::filesystem;
using test::names_in;
using testing_cli::read_bytes;
using testing_cli::run_cli;
using testing_cli::ScratchDir;

// One command per kind of file written, and the ending of its name.
struct OutputKind {
    // Labels the kind in the trace of a failure.
    const char* name;
    // The words before the options, including a second word such as "polar" where the command has
    // one.
    std::vector<std::string> command;
    // Includes the dot; the tests also build their own file names from it.
    std::string ending;
};

// The tests loop over this table, so a kind added here is covered by them without further change.
// The endings must differ, as files named "old" plus the ending lie side by side in one folder.
const std::vector<OutputKind> kOutputs = {
    {"png", {"render", "polar", "--size", "128"}, ".png"},
    {"bmp", {"render", "hotspot"}, ".bmp"},
    {"csv", {"table"}, ".csv"},
    {"ini", {"ini"}, ".ini"},
    {"pmi", {"pack"}, ".pmi"},
};

// Shorter than any real output of these commands, so a size above three bytes shows that a file
// was replaced.
const std::vector<uint8_t> kOld = {'o', 'l', 'd'};

class OutputFiles : public ::testing::Test {
protected:
    // The set lies in a folder of its own, and "out" starts empty. A listing of "out" therefore
    // shows only what the tool has written, including anything it forgot to remove.
    void SetUp() override {
        synth::SynthOptions o;
        o.points = 4;
        o.cols = 16;
        o.rows = 16;
        const auto set = synth::write_synth_set(m_dir / "set", o);
        ASSERT_TRUE(set.ok) << set.message;
        m_files = set.files;
        fs::create_directory(m_dir / "out");
    }

    // The command of KIND writing OUT from the set.
    std::vector<std::string> args(const OutputKind& kind, const std::string& out,
                                  bool force = false) const {
        // Works on a copy, so the shared table is not changed. The command's own words must come
        // first, then the options, then the input files.
        std::vector<std::string> a = kind.command;
        if (force)
            a.push_back("--force");
        a.insert(a.end(), {"-o", out});
        a.insert(a.end(), m_files.begin(), m_files.end());
        return a;
    }

    ScratchDir m_dir;
    std::vector<std::string> m_files;
};

TEST_F(OutputFiles, AFullDiscIsAFailureWithItsReasonAndKeepsTheOldFile) {
    test::SmallDisk disk(512);
    VISTEL_REQUIRE_SMALL_DISK(disk);
    std::vector<std::string> old_names;
    for (const OutputKind& kind : kOutputs) {
        old_names.push_back("old" + kind.ending);
        // The old files are made before the disc is filled, as there would be no room for them
        // afterwards.
        testing_cli::write_bytes(disk / old_names.back(), kOld);
    }
    ASSERT_TRUE(disk.fill());
    // A directory lists its names in no fixed order, so both lists are sorted before they are
    // compared.
    std::sort(old_names.begin(), old_names.end());
    for (const OutputKind& kind : kOutputs) {
        SCOPED_TRACE(kind.name);
        // Uses --force so that the run gets past the check for an existing name and fails on the
        // lack of space.
        const auto replaced = run_cli(args(kind, disk / ("old" + kind.ending), true));
        EXPECT_EQ(replaced.exit_code, 1);
        EXPECT_NE(replaced.err.find("No space left on device"), std::string::npos) << replaced.err;
        EXPECT_EQ(replaced.err.find("PANIC"), std::string::npos)
            << "a full disc is no internal error";
        // The old bytes survive only if the new content is not written over them in place.
        EXPECT_EQ(read_bytes(disk / ("old" + kind.ending)), kOld);

        // The name is new, so no --force is needed and the lack of space is again the only reason
        // to fail.
        const auto created = run_cli(args(kind, disk / ("new" + kind.ending)));
        EXPECT_EQ(created.exit_code, 1);
        EXPECT_NE(created.err.find("No space left on device"), std::string::npos) << created.err;
        std::vector<std::string> left = disk.entries();
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, old_names) << "nothing new, no temporary";
    }
}

TEST_F(OutputFiles, AReadOnlyFolderIsAFailureWithItsReasonAndKeepsTheOldFile) {
    test::SmallDisk disk(512);
    VISTEL_REQUIRE_SMALL_DISK(disk);
    for (const OutputKind& kind : kOutputs)
        testing_cli::write_bytes(disk / ("old" + kind.ending), kOld);
    // Comes after the old files are written, since nothing can be created from here on.
    ASSERT_TRUE(disk.make_read_only());
    for (const OutputKind& kind : kOutputs) {
        SCOPED_TRACE(kind.name);
        // Both names are tried with --force, so the existing one is refused for the file system
        // and not for being there.
        for (const std::string& name : {"old" + kind.ending, "new" + kind.ending}) {
            const auto run = run_cli(args(kind, disk / name, true));
            EXPECT_EQ(run.exit_code, 1);
            EXPECT_NE(run.err.find("Read-only file system"), std::string::npos) << run.err;
        }
        EXPECT_EQ(read_bytes(disk / ("old" + kind.ending)), kOld);
        // One old file per kind and nothing else: neither the new name nor an unfinished file was
        // added.
        EXPECT_EQ(disk.entries().size(), kOutputs.size());
    }
}

// Writing to /dev/full fails as if the disc were full. Help texts are included because they go the
// same way as data and must not end in success when they are lost.
TEST_F(OutputFiles, StandardOutputThatCannotBeWrittenIsAFailure) {
    const std::vector<std::vector<std::string>> commands = {
        {"table"}, {"info"}, {"--help"}, {"render", "--help"}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0]);
        std::vector<std::string> a = command;
        // The help commands take no input files; the last word tells them apart, as "render"
        // stands before its --help.
        if (command.back() != "--help")
            a.insert(a.end(), m_files.begin(), m_files.end());
        // The 0 means no time limit.
        const auto run = run_cli(a, {"/dev/full", 0});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find("cannot write standard output: No space left on device"),
                  std::string::npos)
            << run.err;
    }
}

// A name of up to 255 bytes is a valid name; the unfinished file must not
// need a longer one.
TEST_F(OutputFiles, LongNamesAreWritten) {
    for (const OutputKind& kind : kOutputs) {
        SCOPED_TRACE(kind.name);
        // 255 is the longest name; 245 is valid too, but would pass the limit if a temporary
        // ending of more than ten bytes were added to it. The ending counts as part of the length,
        // so 255 with ".png" has 251 letters before it.
        for (const std::size_t length : {245u, 255u}) {
            const std::string name = std::string(length - kind.ending.size(), 'n') + kind.ending;
            const auto run = run_cli(args(kind, m_dir / ("out/" + name)));
            EXPECT_EQ(run.exit_code, 0) << length << ": " << run.err;
            // The listing must hold exactly this name, so a shortened name or a leftover would
            // both show.
            EXPECT_EQ(names_in(m_dir / "out"), std::vector<std::string>{name});
            fs::remove(m_dir / ("out/" + name));
        }
    }
}

TEST_F(OutputFiles, NamesThatAreNotUtf8AreUsedAsGiven) {
    // The octal 377 is the byte 255, which cannot occur in UTF-8. Both the reading and the writing
    // side are tried with such bytes.
    const std::string input = m_dir / "bad\377name.mic";
    fs::copy_file(m_files[0], input);
    const auto info = run_cli({"info", input});
    EXPECT_EQ(info.exit_code, 0) << info.err;
    EXPECT_NE(info.out.find("Points: 1"), std::string::npos) << info.out;

    for (const OutputKind& kind : kOutputs) {
        SCOPED_TRACE(kind.name);
        const std::string name = "out\377\376" + kind.ending;
        const auto run = run_cli(args(kind, m_dir / ("out/" + name)));
        EXPECT_EQ(run.exit_code, 0) << run.err;
        // Compared byte for byte: a name with the odd bytes replaced or dropped would not match.
        EXPECT_EQ(names_in(m_dir / "out"), std::vector<std::string>{name});
        fs::remove(m_dir / ("out/" + name));
    }
}

// An existing name is any name: a link counts, dangling or not, and with
// --force the link itself is replaced, never the file it points to.
TEST_F(OutputFiles, SymbolicLinksCountAsExistingNames) {
    for (const OutputKind& kind : kOutputs) {
        SCOPED_TRACE(kind.name);
        const std::string pointed = m_dir / ("out/pointed" + kind.ending);
        const std::string link = m_dir / ("out/link" + kind.ending);
        const std::string dangling = m_dir / ("out/dangling" + kind.ending);
        testing_cli::write_bytes(pointed, kOld);
        fs::create_symlink(pointed, link);
        // The target does not exist, so a check that follows links would find nothing here and
        // take the name for a free one.
        fs::create_symlink(m_dir / "out/nowhere", dangling);
        for (const std::string& name : {link, dangling}) {
            const auto kept = run_cli(args(kind, name));
            EXPECT_EQ(kept.exit_code, 1);
            EXPECT_NE(kept.err.find("exists; --force replaces it"), std::string::npos) << kept.err;
            // The refusal must leave the link itself, so this looks at the link and not at its
            // target.
            EXPECT_TRUE(fs::is_symlink(name));
            const auto replaced = run_cli(args(kind, name, true));
            EXPECT_EQ(replaced.exit_code, 0) << replaced.err;
            // The name now stands for a regular file with the new content.
            EXPECT_FALSE(fs::is_symlink(name));
            EXPECT_GT(read_bytes(name).size(), kOld.size());
        }
        // Writing through the links would have changed the first target and created the second.
        EXPECT_EQ(read_bytes(pointed), kOld);
        EXPECT_FALSE(fs::exists(m_dir / "out/nowhere"));
        // Empties the folder for the next kind by making it anew.
        fs::remove_all(m_dir / "out");
        fs::create_directory(m_dir / "out");
    }
}

TEST_F(OutputFiles, AFileInPlaceOfTheFolderIsNamed) {
    // The output path goes through this regular file as if it were a folder. The message must name
    // the file in the way, not just the output that could not be made.
    const std::string file = m_dir / "exist.pmi";
    testing_cli::write_bytes(file, kOld);
    for (const OutputKind& kind : kOutputs) {
        SCOPED_TRACE(kind.name);
        const auto run = run_cli(args(kind, file + "/x" + kind.ending));
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find("exist.pmi exists and is a file, not a folder"), std::string::npos)
            << run.err;
        EXPECT_EQ(read_bytes(file), kOld);
    }
}

// Killed at any moment, a packing run leaves either nothing or the whole
// file: the unfinished file has no name.
TEST_F(OutputFiles, AKilledPackLeavesNothingBehind) {
    synth::SynthOptions o;
    // Many points make the run long, which gives the kills below more moments to fall into.
    o.points = 3000;
    const auto big = synth::write_synth_set(m_dir / "big", o);
    ASSERT_TRUE(big.ok) << big.message;
    std::vector<std::string> a = {VISTEL_CLI_PATH, "pack", "-o", m_dir / "whole.pmi"};
    a.insert(a.end(), big.files.begin(), big.files.end());
    // One undisturbed run gives both the time over which the kills are spread and the size a
    // complete file must have.
    const auto started = std::chrono::steady_clock::now();
    // Leaves out the first word, since run_cli puts the program's path in front itself.
    ASSERT_EQ(run_cli({a.begin() + 1, a.end()}).exit_code, 0);
    const auto whole_run = std::chrono::steady_clock::now() - started;
    const std::size_t whole = read_bytes(m_dir / "whole.pmi").size();

    // The fourth word is the output name. It is changed before the pointers are collected, because
    // assigning to the string can move its characters.
    a[3] = m_dir / "out/killed.pmi";
    std::vector<char*> argv;
    for (std::string& s : a)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    // The waits grow by a tenth of the whole run, from none to eleven tenths: for a run of 200 ms
    // they are 0, 20, 40 and so on up to 220 ms. The late kills may find the child already
    // finished, which does no harm, as its id stays taken until it is waited for.
    for (int k = 0; k < 12; ++k) {
        pid_t child = 0;
        ASSERT_EQ(::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        std::this_thread::sleep_for(whole_run * k / 10);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Looked at only after the child has been collected, so it can no longer add or change a
        // file.
        const std::vector<std::string> left = names_in(m_dir / "out");
        // Nothing left is one of the two allowed results; otherwise the file must have its final
        // name and full size.
        if (left.empty())
            continue;
        EXPECT_EQ(left, std::vector<std::string>{"killed.pmi"}) << "killed after " << k;
        EXPECT_EQ(read_bytes(m_dir / "out/killed.pmi").size(), whole);
        // The next round runs without --force and would be refused if this file stayed.
        fs::remove(m_dir / "out/killed.pmi");
    }
}

// The one setup copy is written for every point: a hundred small points
// loaded with one whose setup holds 10000 materials of 512 characters
// would pack into more than the file store can load back.
TEST_F(OutputFiles, APackThatCouldNotBeLoadedBackIsRefused) {
    synth::SynthOptions o;
    // The first packed file holds a hundred ordinary points with small setups.
    o.points = 100;
    const auto small = synth::write_synth_set(m_dir / "small", o);
    ASSERT_TRUE(small.ok) << small.message;
    std::vector<std::string> a = {"pack", "-o", m_dir / "a.pmi"};
    a.insert(a.end(), small.files.begin(), small.files.end());
    ASSERT_EQ(run_cli(a).exit_code, 0);

    // Fills the store of this process with one good point, whose setup is then enlarged by hand
    // and saved as the second packed file. The descriptions are numbered from 1.
    testing_cli::load_in_process({small.files[0]});
    store.NUMBEROFDIFFERENTMATNUMBERS = 10000;
    // 10000 texts of 512 characters are 5120000 characters for one point; written for all 101
    // points they alone come to 517120000.
    for (int32_t m = 1; m <= 10000; ++m)
        store.DESCRIPTIONS[m] = std::string(512, 'm');
    ASSERT_TRUE(SAVEMICRO(m_dir / "b.pmi").ok);
    // The store is shared by the whole test program, so the large setup must not stay in it for
    // later tests.
    reset_store();

    // Each packed file is accepted as input; it is their combination that must be refused.
    const auto run =
        run_cli({"pack", "-o", m_dir / "out/all.pmi", m_dir / "a.pmi", m_dir / "b.pmi"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("could not be loaded back"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("532545536"), std::string::npos) << run.err;
    // The refusal leaves neither the output nor an unfinished part of it.
    EXPECT_TRUE(names_in(m_dir / "out").empty());
}

} // namespace
} // namespace vistel
