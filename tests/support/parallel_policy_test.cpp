/*
 * Checks how the amount of work and the number of threads decide into how many parts a pass is
 * cut. split_parts answers for each kind of pass, split_picture adds the rows that belong to each
 * part, and split_curve also weighs the height of the plot. Where the exact number matters the
 * tests give it; elsewhere they check bounds and that the rows join up without gaps.
 */
#include "support/parallel_policy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace vistel {
namespace {

// Written out by hand: a new SplitPass value is not covered by the loop below until it is added
// here.
constexpr SplitPass kPasses[] = {
    SplitPass::PlotPoints,       SplitPass::PlotCheck,     SplitPass::PlotPutBack,
    SplitPass::ProfileRows,      SplitPass::HotspotDecode, SplitPass::PictureCopy,
    SplitPass::ScreenConversion,
};

// Small passes, and every pass on one thread, run in one part; large ones
// get more than one part and never more than a few per thread.
TEST(ParallelPolicy, SmallPassesAreNotSplit) {
    for (const SplitPass pass : kPasses) {
        SCOPED_TRACE(static_cast<int>(pass));
        for (const std::int64_t small : {0, 1, 63, 100})
            EXPECT_EQ(split_parts(pass, small, 11), 1) << small;
        EXPECT_EQ(split_parts(pass, std::int64_t{1} << 30, 1), 1) << "one thread";
        const int large = split_parts(pass, std::int64_t{1} << 30, 11);
        if (pass == SplitPass::PlotCheck) {
            EXPECT_EQ(large, 1) << "the check of every frame never splits";
            continue;
        }
        EXPECT_GT(large, 1);
        // Four parts for each of the 11 threads, 44, is the most a pass may get.
        EXPECT_LE(large, 4 * 11);
    }
}

TEST(ParallelPolicy, ThresholdsOfThePasses) {
    // The amount is in the pass's own unit: points, rows or pixels.
    const struct {
        SplitPass pass;
        std::int64_t amount;
        int threads;
        int parts;
        const char* what;
    } cases[] = {
        {SplitPass::PlotPoints, 1023, 11, 1, "a few hundred points"},
        {SplitPass::PlotPoints, 1024, 11, 4, "at most four parts"},
        {SplitPass::PlotPoints, 1024, 3, 3, "no more parts than threads"},
        {SplitPass::PlotCheck, 8125, 11, 1, "it runs in every frame: never split"},
        {SplitPass::PlotPutBack, 448 * 448, 11, 1, "the window's plot, in every frame"},
        {SplitPass::PlotPutBack, 4096 * 4096, 11, 4, "at most four parts"},
        {SplitPass::ProfileRows, 127, 11, 1, "fewer than two parts of 64 rows"},
        {SplitPass::ProfileRows, 128, 11, 2, "64 rows a part"},
        {SplitPass::ProfileRows, 8125, 11, 11, "a part per thread"},
        {SplitPass::HotspotDecode, 64 * 48, 11, 1, "the demo's images"},
        {SplitPass::HotspotDecode, 1024 * 746, 11, 1, "a frame's image, on one thread"},
        {SplitPass::HotspotDecode, 4 * 1024 * 1024, 11, 44, "four bands per thread"},
        {SplitPass::PictureCopy, 4 * 1024 * 1024 - 1, 11, 1, "below 4 M pixels"},
        {SplitPass::ScreenConversion, 4 * 1024 * 1024, 11, 44, "four bands per thread"},
    };
    // Several rows stand on both sides of a threshold, such as 1023 and 1024 points or 127 and 128
    // rows. For 8125 profile rows, 64 a part would allow 126 parts, and the 11 threads cut that to
    // 11.
    for (const auto& c : cases)
        EXPECT_EQ(split_parts(c.pass, c.amount, c.threads), c.parts) << c.what;
}

// The picture passes cut the same picture the same way, at multiples of
// the row block, covering every row once, with no more parts than blocks.
TEST(ParallelPolicy, PicturePassesCutAPictureAlikeAtTheRowBlock) {
    // Only 4096 rows reach 4 M pixels (4096 * 1024 = 4194304) and are split. The smaller heights
    // stay in one part and test the edges, 0 rows included.
    for (const int rows : {0, 1, 15, 16, 17, 448, 746, 4096}) {
        SCOPED_TRACE(rows);
        const std::int64_t pixels = std::int64_t{rows} * 1024;
        const PictureParts copy = split_picture(SplitPass::PictureCopy, rows, pixels, 11);
        const PictureParts shown = split_picture(SplitPass::ScreenConversion, rows, pixels, 11);
        EXPECT_EQ(copy.parts, shown.parts);
        // No rows means no blocks, yet there is still one part, hence the lower bound of 1.
        EXPECT_LE(copy.parts, std::max(row_blocks(rows, kPictureRowBlock), 1));
        int next = 0;
        for (int part = 0; part < copy.parts; ++part) {
            const RowRange r = copy.rows_of(part);
            EXPECT_EQ(r.first, next);
            // A part that starts at the very end is empty, and the end need not be a multiple of
            // the block.
            EXPECT_TRUE(r.first % kPictureRowBlock == 0 || r.first == rows);
            EXPECT_EQ(r.first, shown.rows_of(part).first);
            next = r.last;
        }
        EXPECT_EQ(next, rows);
    }
}

// 8125 points on 448 rows get four parts. One row short of four bands gives a single part, not
// three, and 500 points are too few at any height.
TEST(ParallelPolicy, TheCurveIsSplitOnlyWhereEveryPartGetsABand) {
    EXPECT_EQ(split_curve(8125, 448, 11), 4);
    EXPECT_EQ(split_curve(8125, 4 * kCurveBandRows - 1, 11), 1);
    EXPECT_EQ(split_curve(500, 448, 11), 1);
}

} // namespace
} // namespace vistel
