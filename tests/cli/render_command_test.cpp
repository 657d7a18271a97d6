// vistel-cli render: values outside the loaded set are usage errors that
// name the set's range, a set without a full analysis has no full picture
// and a point without data no hot-spot image; none of them writes a file.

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

// Runs vistel-cli render against small synthetic sets and checks that each refusal has its exit
// code and its wording on the error stream and leaves no output file. Each case pairs render
// arguments with one of three sets written beforehand: a rotation set, a full set, and a rotation
// set with one file emptied. Exit code 2 marks a value that is malformed or out of range, 1 a
// valid request that the set's data cannot meet.
TEST(RenderCommand, ValuesOutsideTheSetAreRefusedWithItsRange) {
    ScratchDir dir;
    synth::SynthOptions rotation;
    rotation.points = 5;
    rotation.wavelengths = 2;
    rotation.cols = 8;
    rotation.rows = 8;
    // Copied before kind and points change, so the full set keeps the two wavelengths and both
    // sets expect the same --freq range 1..2.
    synth::SynthOptions full = rotation;
    full.kind = synth::SynthKind::Full;
    full.points = 36;
    const synth::SynthSetResult rotation_set = synth::write_synth_set(dir / "rotation", rotation);
    const synth::SynthSetResult full_set = synth::write_synth_set(dir / "full", full);
    const synth::SynthSetResult holed_set = synth::write_synth_set(dir / "holed", rotation);
    ASSERT_TRUE(rotation_set.ok && full_set.ok && holed_set.ok);
    // Index 2 is the third file. The point still counts towards 1..5, so asking for it must fail
    // with 1 for missing data, not with 2 for the range.
    std::filesystem::resize_file(holed_set.files[2], 0); // point 3 without data

    const struct {
        std::vector<std::string> args;
        // A reference, so the sets above must stay alive while the cases are used.
        const synth::SynthSetResult& set;
        int exit_code;
        std::string says;
    } cases[] = {
        {{"hotspot", "--point", "0"}, rotation_set, 2, "--point must lie in 1..5"},
        {{"hotspot", "--point=-1"}, rotation_set, 2, "--point must lie in 1..5"},
        {{"hotspot", "--point", "6"}, rotation_set, 2, "--point must lie in 1..5"},
        {{"hotspot", "--point", "3"},
         holed_set,
         1,
         "Point 3 has no hot-spot image; nothing was saved."},
        {{"profile", "--freq", "3"}, rotation_set, 2, "--freq must lie in 1..2"},
        {{"full", "--freq", "0"}, full_set, 2, "--freq must lie in 1..2"},
        {{"full", "--freq", "3"}, full_set, 2, "--freq must lie in 1..2"},
        {{"full"}, rotation_set, 1, "no full picture"},
        {{"polar", "--size", "abc"}, rotation_set, 2, "--size takes a whole number, not 'abc'"},
        {{"hotspot", "--point", "one"}, rotation_set, 2, "--point takes a whole number, not 'one'"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"render"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-o", dir / "out.bmp"});
        args.insert(args.end(), c.set.files.begin(), c.set.files.end());
        const testing_cli::CliRun run = run_cli(args);
        EXPECT_EQ(run.exit_code, c.exit_code) << c.args.back() << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // The cases share one output path, so a file left by one case would also fail the cases
        // after it.
        EXPECT_FALSE(std::filesystem::exists(dir / "out.bmp")) << c.args.back();
    }
}

} // namespace
} // namespace vistel
