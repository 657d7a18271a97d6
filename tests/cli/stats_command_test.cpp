// vistel-cli stats: the figures of a sector through 0 against the points the
// table command lists, the point without data counted, and the usage errors.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "synth/synth_set.h"

namespace vistel {
namespace {

using testing_cli::run_cli;
using testing_cli::ScratchDir;

// Checks the stats command on a full circle of 36 points plus one empty file, which the fixture
// writes anew for each test. The sector test works out the expected mean itself from the output of
// the table command, so the two commands are held against each other. The other tests look for
// fixed phrases in the readable output and for exit code 2 on bad options. The CSV splitting here
// knows no quoting, so a comma in a file path would shift the columns the sector test reads.
std::vector<std::vector<std::string>> csv_rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Starts the row with one empty field, so that back().back() is valid at the first
        // character; a blank line becomes a row with a single empty field.
        rows.emplace_back(1);
        for (char c : line) {
            if (c == ',')
                rows.back().emplace_back();
            else
                rows.back().back() += c;
        }
    }
    return rows;
}

double as_double(const std::string& text) {
    // from_chars leaves v alone when it cannot parse, so empty or non-numeric text reads as 0.
    double v = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

class StatsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        synth::SynthOptions options;
        options.points = 36; // 10 degrees apart
        options.wavelengths = 2;
        const synth::SynthSetResult r = synth::write_synth_set(m_dir / "set", options);
        ASSERT_TRUE(r.ok) << r.message;
        m_files = r.files;
        // The temporary stream creates the file and closes it at the end of the statement, leaving
        // zero bytes.
        std::ofstream{m_dir / "set/point00037.mic"}; // a point without data
        m_files.push_back(m_dir / "set/point00037.mic");
    }

    // Puts the command name first and the fixture's files last, so a test passes only its options.
    testing_cli::CliRun stats(std::vector<std::string> args) {
        args.insert(args.begin(), "stats");
        args.insert(args.end(), m_files.begin(), m_files.end());
        return run_cli(args);
    }

    ScratchDir m_dir;
    std::vector<std::string> m_files;
};

TEST_F(StatsCommand, ASectorThroughZeroHoldsThePointsTheTableListsThere) {
    std::vector<std::string> table_args = {"table"};
    table_args.insert(table_args.end(), m_files.begin(), m_files.end());
    const testing_cli::CliRun table = run_cli(table_args);
    ASSERT_EQ(table.exit_code, 0) << table.err;
    // Azimuths 350, 0 and 10 (the table has them as -10.000001, 0 and
    // 10.000001), wavelength 1.
    double sum = 0.0;
    int count = 0;
    for (const auto& row : csv_rows(table.out)) {
        // The empty azimuth must be skipped before parsing: the point without data would otherwise
        // read as azimuth 0 and make the count 4. The size check covers the access to row[7].
        if (row.size() < 8 || row[2].empty() || row[0] == "display_number")
            continue;
        const double az = as_double(row[2]);
        // The margin lets 10.000001 in, while the next points, at 20 degrees either way, stay out.
        if (std::fabs(az) < 10.01) {
            sum += as_double(row[7]);
            ++count;
        }
    }
    ASSERT_EQ(count, 3);

    // The first sector starts at 350 and ends at 10, so it wraps through 0. The second lies
    // between the points at 100 and 110 and is therefore empty.
    const testing_cli::CliRun run = stats({"--csv", "--sector", "350,10", "--sector", "101,105"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto rows = csv_rows(run.out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "sector_from");
    // Per wavelength all, HH and HV; an empty sector has "all" only.
    ASSERT_EQ(rows.size(), 1u + 2 * 3 + 2 * 1);
    const auto& all = rows[1];
    EXPECT_EQ(all[0], "350");
    EXPECT_EQ(all[1], "10");
    EXPECT_EQ(all[2], "1") << "the point without data is counted";
    EXPECT_EQ(all[4], "all");
    EXPECT_EQ(all[5], "3");
    // The mean is taken over the linear values and only then turned into decibels, as the next
    // check shows; a mean of decibel values would differ.
    EXPECT_NEAR(as_double(all[6]), sum / 3, 1e-6 * sum);
    EXPECT_NEAR(as_double(all[7]), 10.0 * std::log10(sum / 3), 1e-6);
    // The second sector holds no point.
    EXPECT_EQ(rows[7][0], "101");
    // The header is row 0 and the first sector fills rows 1 to 6, so row 7 opens the second
    // sector.
    EXPECT_EQ(rows[7][5], "0");
}

TEST_F(StatsCommand, TheTableSaysHowThePercentilesAreTaken) {
    const testing_cli::CliRun run = stats({"--by", "number", "--data", "direct"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("\"Only direct RCS\" by display number"), std::string::npos);
    EXPECT_NE(run.out.find("nearest-rank"), std::string::npos);
    EXPECT_NE(run.out.find("Sector all: 1 point without data left out"), std::string::npos);
}

TEST_F(StatsCommand, UsageErrorsExitTwo) {
    // The last case is refused because of --by number: an azimuth sector may run from a larger to
    // a smaller value, as 350,10 does, but a range of display numbers may not.
    const std::vector<std::vector<std::string>> cases = {
        {"--by", "range"},
        {"--data", "best"},
        {"--sector", "10"},
        {"--sector", "a,b"},
        {"--by", "number", "--sector", "5,1"},
    };
    for (const auto& args : cases) {
        const testing_cli::CliRun run = stats(args);
        EXPECT_EQ(run.exit_code, 2) << args[1];
        EXPECT_NE(run.err.find("vistel-cli stats:"), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace vistel
