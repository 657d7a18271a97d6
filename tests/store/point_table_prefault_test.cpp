#include "store/point_table_prefault.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <vector>

#include "store/store.h"

namespace vistel {
namespace {

constexpr std::uintptr_t kPage = 4096;

bool resident(const void* at) {
    unsigned char in = 0;
    const auto page = reinterpret_cast<std::uintptr_t>(at) / kPage * kPage;
    mincore(reinterpret_cast<void*>(page), kPage, &in);
    return (in & 1) != 0;
}

// A loader that fills 100 entries of every point's rows while the threads
// make the rows resident: every value it wrote stays, and nothing of the
// points beyond the set is touched.
TEST(PointTablePrefault, LeavesWhatTheLoaderWritesAndStaysInsideTheSet) {
    reset_store();
    constexpr int32_t kPoints = 3000;
    constexpr int32_t kEntries = 100;
    store.NUMBER_OF_WAVE_LENGTHS = 2;
    {
        PointTablePrefault tables(2);
        tables.points(kPoints);
        for (int32_t i = 1; i <= kPoints; ++i) {
            store.NOHRRDATA[i][1][1] = kEntries;
            for (int32_t j = 1; j <= kEntries; ++j) {
                store.PTRPRODATA[i][j][1][1] = i + j;
                store.RCSPRODATA[i][j][1][2] = static_cast<float>(i - j);
            }
            store.RCSDATA[i][2][5] = static_cast<float>(i);
            tables.read_up_to(i);
        }
    }
    int64_t wrong = 0;
    for (int32_t i = 1; i <= kPoints; ++i) {
        for (int32_t j = 1; j <= kEntries; ++j) {
            wrong += store.PTRPRODATA[i][j][1][1] != i + j;
            wrong += store.RCSPRODATA[i][j][1][2] != static_cast<float>(i - j);
            wrong += store.PTRPRODATA[i][j][2][2] != 0;
        }
        wrong += store.RCSDATA[i][2][5] != static_cast<float>(i);
    }
    EXPECT_EQ(wrong, 0);
    for (int32_t i = kPoints + 1; i <= kPoints + PointTablePrefault::kAhead + 8; ++i) {
        EXPECT_FALSE(resident(&store.PTRPRODATA[i][1])) << "point " << i;
        EXPECT_FALSE(resident(&store.RCSPRODATA[i][1])) << "point " << i;
    }
    // The entries the points did not fill: at most the page after the last.
    EXPECT_FALSE(resident(&store.PTRPRODATA[kPoints / 2][kEntries + 200]));
    reset_store();
}

TEST(PointTablePrefault, WithoutThreadsNothingHappens) {
    reset_store();
    {
        PointTablePrefault tables(0);
        tables.points(100);
        for (int32_t i = 1; i <= 100; ++i)
            tables.read_up_to(i);
    }
    EXPECT_FALSE(resident(&store.PTRPRODATA[50][1]));
    reset_store();
}

} // namespace
} // namespace vistel
