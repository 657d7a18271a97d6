// vistel-cli table: one CSV row per point with the values of the store, the
// file each point came from, standard quoting, and nothing but the number
// and file for a point without data. Also the usage errors of render polar.

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "store/store.h"
#include "synth/synth_set.h"

namespace vistel {
namespace {

using testing_cli::run_cli;
using testing_cli::ScratchDir;

// Splits one CSV line, undoing the quoting.
std::vector<std::string> split_csv(const std::string& line) {
    // Begins with one empty field, so an empty line gives one field and a trailing comma adds an
    // empty last one.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Must come before the plain quote case, or a doubled quote would close and reopen the
        // field and be lost. The text "a,""b""" gives a,"b": the comma is kept inside the quotes,
        // each pair leaves one quote, and the last quote closes.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += '"', ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// Lines are cut before quotes are looked at, so this holds only while no field contains a line
// break.
std::vector<std::vector<std::string>> rows_of(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        rows.push_back(split_csv(line));
    return rows;
}

// Parses straight to float, so that the tests can compare with the store's 32-bit values by ==.
// Text that does not parse gives 0.
float as_float(const std::string& text) {
    float v = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

std::vector<std::string> synth_set(const std::string& dir, int32_t points, int32_t wavelengths) {
    synth::SynthOptions options;
    options.points = points;
    options.wavelengths = wavelengths;
    const synth::SynthSetResult r = synth::write_synth_set(dir, options);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(r.ok) << r.message;
    return r.files;
}

TEST(TableCommand, RowsHoldTheStoresValuesExactly) {
    ScratchDir dir;
    // A comma in the directory name makes every file field quoted.
    std::vector<std::string> files = synth_set(dir / "a,b", 4, 2);
    std::ofstream{dir / "a,b/point00005.mic"}; // a point without data
    files.push_back(dir / "a,b/point00005.mic");
    std::vector<std::string> args = {"table"};
    args.insert(args.end(), files.begin(), files.end());
    const testing_cli::CliRun run = run_cli(args);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto rows = rows_of(run.out);
    ASSERT_EQ(rows.size(), 6u);
    // Six leading columns and seven for each of the two wavelengths, 20 in all.
    EXPECT_EQ(rows[0].size(), 6u + 2 * 7u);
    EXPECT_EQ(rows[0][0], "display_number");
    EXPECT_EQ(rows[0][7], "sum_of_rangegates_m2_1");

    // Loads the same files in the same order as the command, so row i and store index i are the
    // same point.
    ASSERT_FALSE(testing_cli::load_in_process(files).ended);
    for (int32_t i = 1; i <= 4; ++i) {
        const auto& r = rows[i];
        ASSERT_EQ(r.size(), rows[0].size());
        EXPECT_EQ(r[0], std::to_string(i));
        EXPECT_EQ(r[1], files[i - 1]);
        // The product is formed in double and narrowed once; multiplying in float could differ in
        // the last bit and break the exact comparison.
        EXPECT_EQ(as_float(r[2]),
                  static_cast<float>(static_cast<double>(store.ANGLE[i]) * ACONVERT));
        EXPECT_EQ(as_float(r[3]), store.ELEVATION[i]);
        EXPECT_EQ(as_float(r[4]), store.DISTA[i]);
        EXPECT_EQ(r[5], store.POL[i]);
        for (int32_t w = 1; w <= 2; ++w) {
            // The block of wavelength 1 starts at column 6, that of wavelength 2 at 13. The sum is
            // one column further on, and the five RCS values follow it.
            const std::size_t at = 6 + 7 * (w - 1);
            EXPECT_EQ(as_float(r[at + 1]), store.SUMOFRGDATA[i][w]);
            for (int32_t k = 1; k <= 5; ++k)
                EXPECT_EQ(as_float(r[at + 1 + k]), store.RCSDATA[i][w][k]) << i << " " << k;
        }
    }
    // split_csv has removed the quotes by now, so the quoting itself can be seen only in the raw
    // output.
    EXPECT_NE(run.out.find(",\"" + files[0] + "\","), std::string::npos);
    const auto& empty = rows[5];
    EXPECT_EQ(empty[0], "5");
    // Starts at 2 because the number and the file are given even for a point without data.
    for (std::size_t k = 2; k < empty.size(); ++k)
        EXPECT_EQ(empty[k], "") << k;
}

TEST(TableCommand, PackedPointsNameTheirPackedFile) {
    ScratchDir dir;
    const std::vector<std::string> files = synth_set(dir / "set", 5, 1);
    // a.pmi gets points 1 and 2, b.pmi points 3 to 5. The table command below is given b.pmi
    // first, so the rows must follow the point numbers and not the order of the arguments.
    std::vector<std::string> first = {"pack", "-o", dir / "a.pmi"};
    first.insert(first.end(), files.begin(), files.begin() + 2);
    ASSERT_EQ(run_cli(first).exit_code, 0);
    std::vector<std::string> second = {"pack", "-o", dir / "b.pmi"};
    second.insert(second.end(), files.begin() + 2, files.end());
    ASSERT_EQ(run_cli(second).exit_code, 0);
    const testing_cli::CliRun run =
        run_cli({"table", "-o", dir / "t.csv", dir / "b.pmi", dir / "a.pmi"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::ifstream in(dir / "t.csv");
    const auto rows = rows_of({std::istreambuf_iterator<char>(in), {}});
    ASSERT_EQ(rows.size(), 6u);
    for (int i : {1, 2})
        EXPECT_EQ(rows[i][1], dir / "a.pmi");
    for (int i : {3, 4, 5})
        EXPECT_EQ(rows[i][1], dir / "b.pmi");
    // t.csv is still there from the run above. The refusal is exit code 1, not the 2 of a usage
    // error.
    EXPECT_EQ(run_cli({"table", "-o", dir / "t.csv", dir / "a.pmi"}).exit_code, 1)
        << "an existing file needs --force";
}

TEST(RenderPolarCommand, OptionsOutsideTheSetAreUsageErrors) {
    ScratchDir dir;
    const std::vector<std::string> files = synth_set(dir / "set", 3, 2);
    // With three points and two wavelengths, --freq 3 and --point 4 are each one past the end; the
    // others are unknown words or malformed values.
    const std::vector<std::vector<std::string>> cases = {
        {"--freq", "3"},   {"--data", "all"}, {"--angle", "range"}, {"--grid", "30,20"},
        {"--grid", "x,2"}, {"--point", "4"},  {"--size", "big"},
    };
    for (const auto& options : cases) {
        std::vector<std::string> args = {"render", "polar", "-o", dir / "p.bmp"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), files.begin(), files.end());
        const testing_cli::CliRun run = run_cli(args);
        EXPECT_EQ(run.exit_code, 2) << options[0] << " " << options[1] << ": " << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir / "p.bmp"));
    }
    // Reuses p.bmp, which works without --force only because none of the refused runs above
    // created it.
    std::vector<std::string> args = {"render", "polar", "-o", dir / "p.bmp", "--size", "50"};
    args.insert(args.end(), files.begin(), files.end());
    ASSERT_EQ(run_cli(args).exit_code, 0);
    // The requested 50 is raised to 64. A BMP has 54 bytes of headers, then 64 rows of 64 * 3 =
    // 192 bytes, already a multiple of 4 and so without padding: 12342 bytes.
    EXPECT_EQ(testing_cli::read_bytes(dir / "p.bmp").size(), 54u + 64u * 64u * 3u)
        << "the size is clamped as the edit clamps it";
}

} // namespace
} // namespace vistel
