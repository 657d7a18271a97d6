#include "store/profile_table.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <vector>

#include "store/store.h"

namespace vistel {
namespace {

TEST(ProfileTable, EntriesReadBackAndEveryOtherEntryReadsZero) {
    reset_store();
    int32_t* range = store.PTRPRODATA.place(7, 1, 2, 3).entries;
    range[0] = 11;
    range[1] = 12;
    range[2] = 13;
    store.PTRPRODATA.place(7, 2, 2, 0);
    EXPECT_EQ(store.PTRPRODATA.at(7, 1, 1, 2), 11);
    EXPECT_EQ(store.PTRPRODATA.at(7, 3, 1, 2), 13);
    EXPECT_EQ(store.PTRPRODATA.at(7, 4, 1, 2), 0) << "beyond the run";
    EXPECT_EQ(store.PTRPRODATA.at(7, 0, 1, 2), 0);
    EXPECT_EQ(store.PTRPRODATA.at(7, 1, 2, 2), 0) << "an empty run";
    EXPECT_EQ(store.PTRPRODATA.at(7, 1, 1, 1), 0) << "no run placed";
    EXPECT_EQ(store.PTRPRODATA.at(8, 1, 1, 2), 0);

    // Placed again: shorter keeps its room and clears what it no longer
    // holds; longer takes new room, all 0.
    store.PTRPRODATA.place(7, 1, 2, 1);
    EXPECT_EQ(store.PTRPRODATA.at(7, 1, 1, 2), 11);
    EXPECT_EQ(store.PTRPRODATA.at(7, 2, 1, 2), 0);
    const auto longer = store.PTRPRODATA.place(7, 1, 2, 5);
    EXPECT_EQ(longer.count, 5);
    for (int32_t j = 1; j <= 5; ++j)
        EXPECT_EQ(store.PTRPRODATA.at(7, j, 1, 2), 0) << j;
    reset_store();
    EXPECT_EQ(store.PTRPRODATA.run(7, 1, 2).count, 0);
}

double resident_bytes(const void* p, std::size_t n) {
    const auto first = reinterpret_cast<std::uintptr_t>(p) / 4096 * 4096;
    const std::size_t length = reinterpret_cast<std::uintptr_t>(p) + n - first;
    std::vector<unsigned char> pages((length + 4095) / 4096);
    mincore(reinterpret_cast<void*>(first), length, pages.data());
    std::size_t count = 0;
    for (const unsigned char page : pages)
        count += page & 1;
    return static_cast<double>(count) * 4096.0;
}

// The profiles of a set take about the memory their entries need, however
// far apart the points' full rows would lie.
TEST(ProfileTable, ASetTakesTheMemoryOfItsEntries) {
    reset_store();
    constexpr int32_t kPoints = 4000;
    constexpr int32_t kEntries = 100;
    for (int32_t i = 1; i <= kPoints; ++i)
        for (int32_t w = 1; w <= 2; ++w)
            for (int32_t p = 1; p <= 2; ++p) {
                float* values = store.RCSPRODATA.place(i, p, w, kEntries).entries;
                for (int32_t j = 0; j < kEntries; ++j)
                    values[j] = static_cast<float>(i + j);
            }
    const double entries = double{kPoints} * 4 * kEntries * sizeof(float);
    const double resident = resident_bytes(&store.RCSPRODATA, sizeof(store.RCSPRODATA));
    EXPECT_GE(resident, entries);
    // The places of the points and the pages made resident ahead.
    EXPECT_LE(resident, entries + kPoints * 64.0 + 2.0 * 1024 * 1024);
    EXPECT_EQ(store.RCSPRODATA.at(kPoints, kEntries, 2, 2),
              static_cast<float>(kPoints + kEntries - 1));
    reset_store();
}

} // namespace
} // namespace vistel
