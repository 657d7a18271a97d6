/*
 * Checks the RCS statistics from the bottom up: the percentile rule, the figures of one list of
 * values, the test for an angle in a sector, the report over a set in the store, and the text made
 * from reports. The later tests fill the global store with put_hand_set, build a report from it
 * and either compare its rows or pass it to stats_table and stats_csv. A report reads the store
 * when it is made, so the set must be in place first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chart_store.h"
#include "views/chart/rcs_stats.h"
#include "views/chart/sector.h"
#include "views/chart/sector_stats.h"
#include "views/chart/stats_text.h"

namespace vistel {
namespace {

using test::HandPoint;
using test::put_hand_set;

// The rank is percent * count / 100 rounded up, counted from 1, and the result is always one of
// the values, never a mean of two. Ten values at 50 percent give rank 5 and so 5, not 5.5. The
// rows with an exact rank catch rounding errors that would push 1 or 9 up to the next rank.
TEST(NearestRank, TakesTheValueAtTheCeilingOfTheRank) {
    const struct {
        std::vector<float> sorted;
        int32_t percent;
        double expected;
        const char* what;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 1, "rank 1 of 10 is exact"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 50, 5, "median of an even count is the lower middle"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 90, 9, "rank 9 of 10 is exact"},
        {{1, 2, 3}, 10, 1, "ceil(0.3) is rank 1"},
        {{1, 2, 3}, 50, 2, "ceil(1.5) is rank 2"},
        {{1, 2, 3}, 90, 3, "ceil(2.7) is rank 3"},
        {{7}, 10, 7, "one value is every percentile"},
        {{7}, 90, 7, "one value is every percentile"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 90, 10, "ceil(9.9) is rank 10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nearest_rank(c.sorted, c.percent), c.expected) << c.what;
}

TEST(RcsStats, MeanIsInSquareMetresAndTheRestAreOrderStatistics) {
    // The values are out of order on purpose, as the caller need not sort them. With three values
    // p10 has rank ceil(0.3) = 1 and p90 rank ceil(2.7) = 3, so they equal the minimum and the
    // maximum.
    const RcsStats s = rcs_stats({100.0f, 1.0f, 10.0f});
    EXPECT_EQ(s.count, 3);
    EXPECT_DOUBLE_EQ(s.mean, 37.0); // not the 10 m2 of the mean dBsm
    EXPECT_EQ(s.median, 10.0);
    EXPECT_EQ(s.min, 1.0);
    EXPECT_EQ(s.max, 100.0);
    EXPECT_EQ(s.p10, 1.0);
    EXPECT_EQ(s.p90, 100.0);
    // An empty list is allowed and is recognized by its count of 0.
    EXPECT_EQ(rcs_stats({}).count, 0);
}

TEST(Sector, AnglesGoCounterClockwiseFromFromToTo) {
    // Angles count modulo 360, and the order of the two ends matters: 350 to 10 spans 20 degrees
    // through 0, while 90 to 80 spans 350. Both ends are inside with a small tolerance, because
    // azimuths worked out from 32-bit coordinates can miss an end by a tiny amount.
    const struct {
        Sector sector;
        double angle;
        bool inside;
        const char* what;
    } cases[] = {
        {Sector::between(350, 10), 355, true, "through 0, before it"},
        {Sector::between(350, 10), 5, true, "through 0, after it"},
        {Sector::between(350, 10), -5, true, "a negative azimuth is the same angle"},
        {Sector::between(350, 10), 350, true, "the start is inside"},
        {Sector::between(350, 10), 10, true, "the end is inside"},
        {Sector::between(350, 10), 349.99999, true, "a 32-bit angle just short of the start"},
        {Sector::between(350, 10), 10.000001, true, "a 32-bit angle just past the end"},
        {Sector::between(350, 10), 20, false, "past the end"},
        {Sector::between(350, 10), 180, false, "opposite"},
        {Sector::between(-20, 20), 350, true, "a negative start"},
        {Sector::between(0, 360), 123, true, "a whole turn"},
        {Sector::between(10, 10), 10, true, "a sector of one angle holds it"},
        {Sector::between(10, 10), 11, false, "and nothing else"},
        {Sector::between(90, 80), 85, false, "the ten degrees left out of a long sector"},
        {Sector::between(90, 80), 0, true, "the rest of it"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(in_sector(c.sector, AngleMode::Azimuth, c.angle), c.inside) << c.what;
    // Display numbers are plain numbers with both ends included, and Sector::all() holds for them
    // as well as for angles.
    EXPECT_TRUE(in_sector(Sector::between(2, 4), AngleMode::Number, 4));
    EXPECT_FALSE(in_sector(Sector::between(2, 4), AngleMode::Number, 5));
    EXPECT_TRUE(in_sector(Sector::all(), AngleMode::Number, 99));
}

// Eight points: four round the turn, two either side of 0, one HV, one
// without data.
std::vector<HandPoint> round_set() {
    // Display numbers follow this order from 1, so the point without data is 7. The two RCS values
    // belong to wavelengths 1 and 2; a test that loads a single wavelength gets rows for the first
    // only.
    return {
        {0, 0, "HH", {1.0f, 2.0f}},
        {90, 0, "HH", {10.0f, 20.0f}},
        {180, 0, "HH", {100.0f, 1.0f}},
        {270, 0, "HH", {0.0f, 1.0f}},
        {355, 0, "HV", {4.0f, 4.0f}},
        {5, 0, "HH", {2.0f, 2.0f}},
        {45, 0, "HH", {}},
        {350, 10, "HV", {8.0f, 8.0f}},
    };
}

// Makes a report from whatever set is in the store at the time of the call; request fields not set
// here keep their defaults.
SectorReport report(AngleMode by, Sector sector, PolarData data = PolarData::SumOfRangegates) {
    StatsRequest r;
    r.by = by;
    r.sector = sector;
    r.data = data;
    return sector_statistics(r);
}

TEST(SectorStatistics, HandWorkedCases) {
    put_hand_set(round_set(), {0.03f, 0.1f});
    // The sector 350..10 holds points 1, 5, 6 and 8 with 1, 4, 2 and 8 m2: the mean is 15 / 4 =
    // 3.75, and the median has rank 2 of 1, 2, 4, 8, which is 2. Over the whole set the seven
    // values add up to 125, and the median has rank ceil(3.5) = 4 of 0, 1, 2, 4, 8, 10, 100, which
    // is 4.
    const struct {
        AngleMode by;
        Sector sector;
        std::size_t row; // all points of wavelength 1 is row 0
        int32_t count;
        double mean, median, min, max;
        // For sectors of angle this counts points without data across the whole set: point 7 at
        // azimuth 45 is counted for 350..10 and for 100..170 too. For display numbers only the
        // range asked for counts, so 1..3 gives 0.
        int32_t without_data;
        const char* what;
    } cases[] = {
        {AngleMode::Azimuth, Sector::between(350, 10), 0, 4, 3.75, 2, 1, 8, 1,
         "through 0: 350, 355, 0 and 5; the point without data counted"},
        {AngleMode::Azimuth, Sector::between(350, 10), 1, 2, 1.5, 1, 1, 2, 1,
         "the HH points of that sector"},
        {AngleMode::Azimuth, Sector::between(350, 10), 2, 2, 6, 4, 4, 8, 1,
         "the HV points of that sector"},
        {AngleMode::Azimuth, Sector::between(100, 170), 0, 0, 0, 0, 0, 0, 1, "an empty sector"},
        {AngleMode::Azimuth, Sector::all(), 0, 7, 125.0 / 7.0, 4, 0, 100, 1,
         "the whole set, an RCS of 0 included"},
        {AngleMode::Number, Sector::between(6, 8), 0, 2, 5, 2, 2, 8, 1,
         "display numbers 6..8 hold the point without data"},
        {AngleMode::Number, Sector::between(1, 3), 0, 3, 37, 10, 1, 100, 0,
         "display numbers 1..3 have data"},
        {AngleMode::Elevation, Sector::between(5, 15), 0, 1, 8, 8, 8, 8, 1, "elevation 10"},
    };
    for (const auto& c : cases) {
        const SectorReport r = report(c.by, c.sector);
        // Stops the test before a missing row would be indexed below.
        ASSERT_LT(c.row, r.rows.size()) << c.what;
        const RcsStats& s = r.rows[c.row].stats;
        EXPECT_EQ(r.rows[c.row].wavelength, 1) << c.what;
        EXPECT_EQ(s.count, c.count) << c.what;
        EXPECT_NEAR(s.mean, c.mean, 1e-6) << c.what;
        // Order statistics are input values taken over unchanged, so they are compared exactly;
        // only the mean is a quotient and needs a tolerance.
        EXPECT_EQ(s.median, c.median) << c.what;
        EXPECT_EQ(s.min, c.min) << c.what;
        EXPECT_EQ(s.max, c.max) << c.what;
        EXPECT_EQ(r.without_data, c.without_data) << c.what;
    }
}

TEST(SectorStatistics, RowsRunByWavelengthThenPolarization) {
    put_hand_set(round_set(), {0.03f, 0.1f});
    const SectorReport r = report(AngleMode::Azimuth, Sector::between(350, 10));
    ASSERT_EQ(r.rows.size(), 6u);
    // Each wavelength starts with the row over every polarization, which has an empty label,
    // followed by one row per polarization found.
    const char* labels[] = {"", "HH", "HV", "", "HH", "HV"};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(r.rows[k].every_polarization, k % 3 == 0);
        EXPECT_EQ(r.rows[k].polarization, labels[k]);
        EXPECT_EQ(r.rows[k].wavelength, k < 3 ? 1 : 2);
    }
    EXPECT_NEAR(r.rows[0].frequency_ghz, 0.299796 / 0.03, 1e-4);
    // Row 3 is the first of wavelength 2, where points 1, 5, 6 and 8 have 2, 4, 2 and 8 m2.
    EXPECT_NEAR(r.rows[3].stats.mean, (2.0 + 4 + 2 + 8) / 4, 1e-6);
}

TEST(SectorStatistics, TheDataTypeChoosesTheResult) {
    put_hand_set(round_set());
    const SectorReport r = report(AngleMode::Number, Sector::between(1, 2), PolarData::OnlyDirect);
    // The direct part is stored as half the sum: 0.5 for point 1 and 5 for point 2.
    EXPECT_DOUBLE_EQ(r.rows[0].stats.mean, (0.5 + 5.0) / 2);
}

TEST(StatsText, TableAndCsvCarryTheFigures) {
    put_hand_set(round_set());
    const std::vector<SectorReport> reports = {
        report(AngleMode::Azimuth, Sector::between(350, 10)),
        report(AngleMode::Azimuth, Sector::between(100, 170))};
    const std::string table = stats_table(reports, AngleMode::Azimuth, PolarData::SumOfRangegates);
    EXPECT_NE(table.find("\"Sum of rangegates\" by azimuth (degrees)"), std::string::npos);
    EXPECT_NE(table.find("nearest-rank"), std::string::npos);
    EXPECT_NE(table.find("Sector 350..10: 1 point without data left out"), std::string::npos);
    // Mean 3.75 m2 is 5.74 dBsm; the median 2 m2 is 3.01 dBsm.
    EXPECT_NE(table.find("3.75       5.74     3.01"), std::string::npos) << table;
    const std::string csv = stats_csv(reports);
    // The header is compared as a whole because the rows carry their values by position.
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "sector_from,sector_to,without_data,frequency_ghz,polarization,points,mean_m2,"
              "mean_dbsm,median_m2,median_dbsm,min_m2,min_dbsm,max_m2,max_dbsm,p10_m2,p10_dbsm,"
              "p90_m2,p90_dbsm");
    // The leading line break ties the match to the start of a row: sector 350 to 10 with one point
    // without data.
    EXPECT_NE(csv.find("\n350,10,1,"), std::string::npos);
    EXPECT_NE(csv.find(",all,4,3.75,"), std::string::npos);
    // The empty sector has its counts and no figures.
    EXPECT_NE(csv.find("\n100,170,1,9.99320"), std::string::npos);
    // All twelve figure columns after the count stay empty but keep their commas, so the row still
    // lines up with the header.
    EXPECT_NE(csv.find(",all,0,,,,,,,,,,,,\n"), std::string::npos);
}

TEST(StatsText, ZeroIsMinusInfinityDbsm) {
    // An RCS of 0 is data, unlike an empty list, so the point is counted and its level is printed
    // as minus infinity. The chart curves place the same value at -100 dBsm instead.
    put_hand_set({{0, 0, "HH", {0.0f}}});
    const std::string table = stats_table({report(AngleMode::Azimuth, Sector::all())},
                                          AngleMode::Azimuth, PolarData::SumOfRangegates);
    EXPECT_NE(table.find("-inf"), std::string::npos);
}

} // namespace
} // namespace vistel
