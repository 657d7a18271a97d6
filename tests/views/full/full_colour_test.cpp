// Colour index of an RCS on the dB scale, and the unit's own colour table.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "full_fixture.h"
#include "raster/colour_table.h"
#include "views/full/full_colour.h"

namespace vistel::test {
namespace {

using FullColour = FullSet;

// Turns a level in dB back into the linear RCS that CONVERT takes.
double from_db(double db) {
    return std::pow(10.0, db / 10.0);
}

TEST_F(FullColour, ConvertOnTheScale) {
    struct Case {
        float lower, upper;
        double rcs;
        int32_t index;
        const char* shows;
    } cases[] = {
        {0, 30, from_db(15), 110, "the middle of 0..30 dB"},
        {0, 30, from_db(30), 220, "the upper end itself"},
        {0, 30, from_db(0), 0, "the lower end itself"},
        {0, 30, from_db(31), 220, "above the upper end"},
        {0, 30, from_db(-1), 0, "below the lower end"},
        {0, 30, 0.0, 0, "an RCS of 0"},
        {0, 30, -2.0, 0, "a negative RCS"},
        {-20, 20, from_db(0.1), 111, "110.55 rounds to the nearest"},
        {10, 10, from_db(10), 0, "equal ends, a value at that level"},
        {10, 10, from_db(10.5), 220, "equal ends, a value above"},
        {0, 30, std::numeric_limits<double>::quiet_NaN(), 0, "not a number"},
    };
    for (const Case& c : cases) {
        // CONVERT takes the ends of the scale from the store, so they must be set before each
        // call.
        store.LOWERFULLA = c.lower;
        store.UPPERFULLA = c.upper;
        EXPECT_EQ(fulla::CONVERT(c.rcs), c.index) << c.shows;
    }
}

TEST_F(FullColour, ConvertGivesZeroBeforeASetIsLoaded) {
    store.FILES_READ = false;
    store.LOWERFULLA = 0;
    store.UPPERFULLA = 30;
    // With a set loaded, 1000 m2 is 30 dB and would give 220 on this scale.
    EXPECT_EQ(fulla::CONVERT(1000.0), 0);
}

TEST_F(FullColour, ScaleEndOfAnExtremeWithoutLogarithmIsMinus100) {
    EXPECT_FLOAT_EQ(fulla::scale_end_db(1000.0f), 30.0f);
    EXPECT_FLOAT_EQ(fulla::scale_end_db(0.5f), -3.0103f);
    EXPECT_FLOAT_EQ(fulla::scale_end_db(0.0f), -100.0f);
    EXPECT_FLOAT_EQ(fulla::scale_end_db(-4.0f), -100.0f);
}

TEST_F(FullColour, OwnTableIsTheSharedTableOnceASetIsLoaded) {
    fulla::load_colour_table();
    for (int i = 0; i <= 255; ++i)
        EXPECT_EQ(fulla::unit.DEV_BUF.LOOK_TABLE[i], LOOK_TABLE()[i]) << "index " << i;
    EXPECT_EQ(fulla::unit.DEV_BUF.LOOK_TABLE[100], 0xA0C300);
    EXPECT_EQ(fulla::unit.DEV_BUF.LOOK_TABLE[220], 0x0000EC);
    EXPECT_EQ(fulla::unit.ERROR, 0);
}

TEST_F(FullColour, SetupLookupStartsAtZeroAndBuildsNothingBeforeLoading) {
    fulla::LOOKUP_TABLE_TYPE tables{};
    tables.TABLE_1[0] = 1;
    tables.TABLE_2[0] = 2;
    tables.TABLE_3[0] = 3;
    // Entry 9 is filled so that a loop running past index 8 would show up in the result.
    tables.TABLE_1[9] = 9;
    DEVICE_BUFFER_TYPE buffer{};
    // Starting from -1 shows that the call itself sets the error to 0.
    int32_t error = -1;
    fulla::SETUP_LOOKUP(buffer, tables, 5, 8, error);
    // The lowest index asked for is 5, yet entry 0 is filled as well. TABLE_1 supplies the low
    // byte, TABLE_2 the middle and TABLE_3 the high one.
    EXPECT_EQ(buffer.LOOK_TABLE[0], 0x030201);
    EXPECT_EQ(buffer.LOOK_TABLE[9], 0) << "beyond the highest index asked for";
    EXPECT_EQ(error, 0);

    store.FILES_READ = false;
    DEVICE_BUFFER_TYPE untouched{};
    fulla::SETUP_LOOKUP(untouched, tables, 0, 255, error);
    EXPECT_EQ(untouched.LOOK_TABLE[0], 0);
}

} // namespace
} // namespace vistel::test
