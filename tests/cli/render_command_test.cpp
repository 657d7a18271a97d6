// vistel-cli render: values outside the loaded set are usage errors that
// name the set's range, and a set without a full analysis has no full
// picture; neither writes a file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "synth/synth_set.h"

namespace vistel {
namespace {

using testing_cli::run_cli;
using testing_cli::ScratchDir;

TEST(RenderCommand, ValuesOutsideTheSetAreRefusedWithItsRange) {
    ScratchDir dir;
    synth::SynthOptions rotation;
    rotation.points = 5;
    rotation.wavelengths = 2;
    rotation.cols = 8;
    rotation.rows = 8;
    synth::SynthOptions full = rotation;
    full.kind = synth::SynthKind::Full;
    full.points = 36;
    const synth::SynthSetResult rotation_set = synth::write_synth_set(dir / "rotation", rotation);
    const synth::SynthSetResult full_set = synth::write_synth_set(dir / "full", full);
    ASSERT_TRUE(rotation_set.ok && full_set.ok);

    const struct {
        std::vector<std::string> args;
        bool full_set;
        int exit_code;
        std::string says;
    } cases[] = {
        {{"hotspot", "--point", "0"}, false, 2, "--point must lie in 1..5"},
        {{"hotspot", "--point=-1"}, false, 2, "--point must lie in 1..5"},
        {{"hotspot", "--point", "6"}, false, 2, "--point must lie in 1..5"},
        {{"profile", "--freq", "3"}, false, 2, "--freq must lie in 1..2"},
        {{"full", "--freq", "0"}, true, 2, "--freq must lie in 1..2"},
        {{"full", "--freq", "3"}, true, 2, "--freq must lie in 1..2"},
        {{"full"}, false, 1, "no full picture"},
        {{"polar", "--size", "abc"}, false, 2, "--size takes a whole number, not 'abc'"},
        {{"hotspot", "--point", "one"}, false, 2, "--point takes a whole number, not 'one'"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"render"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-o", dir / "out.bmp"});
        const std::vector<std::string>& files = c.full_set ? full_set.files : rotation_set.files;
        args.insert(args.end(), files.begin(), files.end());
        const testing_cli::CliRun run = run_cli(args);
        EXPECT_EQ(run.exit_code, c.exit_code) << c.args.back() << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir / "out.bmp")) << c.args.back();
    }
}

} // namespace
} // namespace vistel
