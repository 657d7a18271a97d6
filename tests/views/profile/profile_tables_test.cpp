#include "views/profile/profile_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "store/store.h"

namespace vistel {
namespace {

// Every cell of a row outside its span is 0.
template <class Row> bool zero_outside(const Row& row, const CellSpan& span, int32_t cells) {
    for (int32_t c = 0; c < cells; ++c)
        if ((span.empty() || c < span.first || c >= span.end) && row.data()[c] != 0)
            return false;
    return true;
}

class ProfileTables : public ::testing::Test {
protected:
    void SetUp() override { reset_store(); }
    void TearDown() override { reset_store(); }
};

TEST_F(ProfileTables, ALineIsWrittenWithinItsSpanAndCellsOffTheLineAreSkipped) {
    const int32_t cells[] = {300, 0, 1025, 12, -3, 1024};
    const float values[] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
    profile_tables::write_line(5, cells, values, 6);
    EXPECT_EQ(store.HRRDATA[5][300], 1.0f);
    EXPECT_EQ(store.HRRDATA[5][12], 4.0f);
    EXPECT_EQ(store.HRRDATA[5][1024], 6.0f);
    const CellSpan span = profile_tables::line_span(5);
    EXPECT_EQ(span.first, 11);
    EXPECT_EQ(span.end, 1024);
    EXPECT_TRUE(zero_outside(store.HRRDATA[5], span, NO_OF_PIXELS));
    profile_tables::clear_line(5);
    EXPECT_TRUE(profile_tables::line_span(5).empty());
    EXPECT_TRUE(zero_outside(store.HRRDATA[5], {}, NO_OF_PIXELS));
}

// Writes, conversions and clears in any order keep every cell outside its
// row's span at 0, in the lines and in the index rows; and reset_store
// returns both tables and their spans to empty together.
TEST_F(ProfileTables, EverySequenceOfWritesKeepsTheRule) {
    const ConvertTable convert(
        [](float v) { return static_cast<uint8_t>(v > 0.0f ? std::min(v, 220.0f) : 0.0f); });
    std::mt19937 random(16256);
    const auto pick = [&](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(random);
    };
    constexpr int32_t kLines = 12;
    for (int round = 0; round < 400; ++round) {
        const int32_t i = pick(1, kLines);
        const int32_t j = pick(0, kLines - 1);
        switch (pick(0, 3)) {
        case 0: {
            std::vector<int32_t> cells(static_cast<std::size_t>(pick(0, 6)));
            std::vector<float> values(cells.size());
            for (std::size_t k = 0; k < cells.size(); ++k) {
                cells[k] = pick(-2, 1026);
                values[k] = static_cast<float>(pick(0, 300));
            }
            profile_tables::write_line(i, cells.data(), values.data(),
                                       static_cast<int32_t>(cells.size()));
            break;
        }
        case 1:
            profile_tables::clear_line(i);
            break;
        case 2:
            profile_tables::convert_line(j, i, convert);
            for (int32_t c = 1; c <= NO_OF_PIXELS; ++c)
                ASSERT_EQ(store.OPDATA[j][c - 1], convert(store.HRRDATA[i][c])) << c;
            break;
        default:
            profile_tables::clear_row(j);
            break;
        }
        for (int32_t k = 1; k <= kLines; ++k)
            ASSERT_TRUE(zero_outside(store.HRRDATA[k], profile_tables::line_span(k), NO_OF_PIXELS))
                << "line " << k << " round " << round;
        for (int32_t k = 0; k < kLines; ++k)
            ASSERT_TRUE(zero_outside(store.OPDATA[k], profile_tables::row_span(k), NO_OF_PIXELS))
                << "row " << k << " round " << round;
    }
    reset_store();
    for (int32_t k = 1; k <= kLines; ++k) {
        EXPECT_TRUE(profile_tables::line_span(k).empty());
        EXPECT_TRUE(profile_tables::row_span(k - 1).empty());
    }
}

// Clearing rows of IMAGE clears the rows written among them and keeps the
// span of those written on either side; rows beyond the span are never
// touched, and a reset empties it with the table.
TEST_F(ProfileTables, ClearingImageRowsKeepsTheRowsWrittenAround) {
    const auto write = [](long first, long end) {
        profile_tables::note_image_rows(first, end);
        for (long y = first; y < end; ++y)
            store.IMAGE[y][y % NO_OF_PIXELS] = 7;
    };
    const auto rows = [] { return store.image_rows; };
    write(3, 6);
    write(20, 22);
    EXPECT_EQ(rows().first, 3);
    EXPECT_EQ(rows().end, 22);
    profile_tables::clear_image_rows(0, 4);
    EXPECT_EQ(store.IMAGE[3][3], 0);
    EXPECT_EQ(store.IMAGE[4][4], 0);
    EXPECT_EQ(store.IMAGE[5][5], 7);
    EXPECT_EQ(rows().first, 5);
    EXPECT_EQ(rows().end, 22);
    profile_tables::clear_image_rows(21, 40);
    EXPECT_EQ(store.IMAGE[20][20], 7);
    EXPECT_EQ(store.IMAGE[21][21], 0);
    EXPECT_EQ(rows().end, 21);
    // A part in the middle clears its rows and leaves the span whole.
    profile_tables::clear_image_rows(6, 10);
    EXPECT_EQ(store.IMAGE[5][5], 7);
    EXPECT_EQ(rows().first, 5);
    EXPECT_EQ(rows().end, 21);
    profile_tables::clear_image_rows(0, MAX_LINES);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(store.IMAGE[5][5], 0);
    EXPECT_EQ(store.IMAGE[20][20], 0);
    write(16257, 16259); // beyond the rows a reset of the raster clears
    profile_tables::clear_image_rows(0, MAX_LINES);
    EXPECT_EQ(store.IMAGE[16258][16258 % NO_OF_PIXELS], 7);
    EXPECT_EQ(rows().first, 16257);
    reset_store();
    EXPECT_TRUE(rows().empty());
}

} // namespace
} // namespace vistel
