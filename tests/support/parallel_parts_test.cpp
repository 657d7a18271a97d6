#include "support/parallel_parts.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vistel {
namespace {

TEST(ParallelParts, EveryPartRunsOnceAndTheCallReturnsAfterAll) {
    for (const int parts : {0, 1, 2, 7, 64, 100}) {
        std::vector<int> runs(static_cast<std::size_t>(parts), 0);
        for (int round = 0; round < 50; ++round)
            run_in_parts(parts, [&](int part) { ++runs[static_cast<std::size_t>(part)]; });
        for (const int n : runs)
            EXPECT_EQ(n, 50) << parts << " parts";
    }
}

TEST(ParallelParts, ASplitInsideAPartAndSplitsFromTwoThreadsRunWhole) {
    std::atomic<int> inner{0};
    run_in_parts(4, [&](int) { run_in_parts(3, [&](int) { inner.fetch_add(1); }); });
    EXPECT_EQ(inner.load(), 12);

    std::atomic<int> total{0};
    auto many = [&] {
        for (int i = 0; i < 200; ++i)
            run_in_parts(5, [&](int part) { total.fetch_add(part + 1); });
    };
    std::thread other(many);
    many();
    other.join();
    EXPECT_EQ(total.load(), 2 * 200 * 15);
}

// The kept threads take a split up while they are awake or after they went
// to sleep (a pause longer than they stay awake); every split, on the
// caller's stack, must be left by all of them before the call returns.
TEST(ParallelParts, SplitsBackToBackAndAfterPausesRunWhole) {
    long total = 0;
    for (int round = 0; round < 3000; ++round) {
        if (round % 300 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        std::vector<int> runs(9, 0);
        run_in_parts(9, [&](int part) { runs[static_cast<std::size_t>(part)] += part; });
        for (const int n : runs)
            total += n;
    }
    EXPECT_EQ(total, 3000L * 36);
}

// Between splits the kept threads sleep: a viewer that waits between the
// frames of a show, or for the user, costs no processor time.
TEST(ParallelParts, KeptThreadsTakeNoProcessorTimeBetweenSplits) {
    const auto cpu_ms = [] {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
               static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-3;
    };
    std::atomic<int> sum{0};
    run_in_parts(parallel_parts(), [&](int part) { sum.fetch_add(part); });
    const double before = cpu_ms();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A generous bound: one thread that stayed awake would take 100 ms.
    EXPECT_LT(cpu_ms() - before, 20.0);
}

TEST(ParallelParts, AThrownErrorComesBackAfterTheOtherPartsRan) {
    std::atomic<int> ran{0};
    EXPECT_THROW(run_in_parts(6,
                              [&](int part) {
                                  ran.fetch_add(1);
                                  if (part == 2)
                                      throw std::runtime_error("part 2");
                              }),
                 std::runtime_error);
    EXPECT_EQ(ran.load(), 6);
    // The pool is free again.
    std::atomic<int> after{0};
    run_in_parts(3, [&](int) { after.fetch_add(1); });
    EXPECT_EQ(after.load(), 3);
}

TEST(ParallelParts, RowsAreCutInOrderWithoutGapsOrOverlaps) {
    for (const int rows : {0, 1, 5, 746, 1024})
        for (const int parts : {1, 3, 8}) {
            int next = 0;
            for (int part = 0; part < parts; ++part) {
                const RowRange r = part_rows(rows, parts, part);
                EXPECT_EQ(r.first, next);
                EXPECT_GE(r.last, r.first);
                EXPECT_LE(r.last - r.first, rows / parts + 1);
                next = r.last;
            }
            EXPECT_EQ(next, rows);
        }
}

TEST(ParallelParts, RowsCutInBlocksAreCutAtBlockEdgesOnly) {
    for (const int rows : {0, 1, 15, 16, 17, 746, 1024})
        for (const int parts : {1, 3, 8, 70}) {
            int next = 0;
            for (int part = 0; part < parts; ++part) {
                const RowRange r = part_rows_in_blocks(rows, parts, part, 16);
                EXPECT_EQ(r.first, next) << rows << " rows, part " << part << " of " << parts;
                EXPECT_GE(r.last, r.first);
                if (r.last != rows) {
                    EXPECT_EQ(r.last % 16, 0) << rows << " rows, part " << part << " of " << parts;
                }
                // No part has more than its share of blocks plus one.
                EXPECT_LE(r.last - r.first, 16 * ((rows + 15) / 16 / parts + 1));
                next = r.last;
            }
            EXPECT_EQ(next, rows);
        }
}

} // namespace
} // namespace vistel
