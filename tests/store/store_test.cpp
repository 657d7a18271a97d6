/*
 * Checks the global store: it starts zeroed, reset_store clears numbers and strings alike, and its
 * tables keep their index ranges. Builds with VISTEL_CHECK_BOUNDS also require a bad index to
 * abort. Compile-time checks further down demand that the number tables are trivially constructed.
 */
#include "store/store.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace vistel {
namespace {

TEST(Store, StartsZeroAndResetsToZero) {
    reset_store();
    EXPECT_EQ(store.NUMBEROFFILES, 0);
    // The upper bound is itself a valid index, so this reads the last byte of the table.
    EXPECT_EQ(store.FILEBUFFERS[TOTALNUMBEROFBYTES], 0);
    EXPECT_EQ(store.RCSPRODATA.at(MAX_LINES, 512, 2, 4), 0.0f);
    EXPECT_TRUE(store.IMAGE_FILES[MAXNOFILES].empty());

    store.NUMBEROFFILES = 7;
    store.FILEBUFFERS[1] = 42;
    // 100 characters are more than common string implementations keep inside the object, so the
    // reset also meets a string with memory of its own.
    store.IMAGE_FILES[3] = std::string(100, 'x');
    store.POL[MAX_LINES] = "HV";
    reset_store();
    EXPECT_EQ(store.NUMBEROFFILES, 0);
    EXPECT_EQ(store.FILEBUFFERS[1], 0);
    EXPECT_TRUE(store.IMAGE_FILES[3].empty());
    EXPECT_TRUE(store.POL[MAX_LINES].empty());
}

TEST(Store, TablesKeepTheirDocumentedRanges) {
    EXPECT_EQ(decltype(store.ENDOFDATA)::low, 1);
    EXPECT_EQ(decltype(store.ENDOFDATA)::high, MAX_LINES);
    EXPECT_EQ(decltype(store.IMAGE)::low, 0);
    EXPECT_EQ(decltype(store.IMAGE)::high, 16258);
    EXPECT_EQ(decltype(store.FULLIMAGE)::high, 640);
    EXPECT_EQ(sizeof(store.FILEBUFFERS), static_cast<size_t>(TOTALNUMBEROFBYTES));
}

#if defined(VISTEL_CHECK_BOUNDS)
TEST(StoreDeathTest, IndexOutsideItsTableAborts) {
    EXPECT_DEATH(store.ENDOFDATA[0] = 1, "outside 1..16256");
    EXPECT_DEATH(store.MIN_ELEVATION[93] = 1, "outside 0..92");
}
#endif

} // namespace
} // namespace vistel

namespace vistel {
namespace {

// Constructing the store must write none of its number tables, and a local
// table must come out zeroed from value-initialisation.
static_assert(std::is_trivially_default_constructible_v<PTRT_FILEBUFFERS>);
static_assert(std::is_trivially_default_constructible_v<Table<T_RCS_SDATA, 1, MAX_LINES>>);
static_assert(std::is_trivially_default_constructible_v<ProfileTable<float>>);

TEST(Table, ValueInitialisedLocalIsZero) {
    // The braces matter: a trivially constructed local without them would hold indeterminate
    // values.
    T_CVECTOR v{};
    for (int h = 1; h <= 2; ++h)
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(v[h][k], 0.0f);
}

} // namespace
} // namespace vistel
