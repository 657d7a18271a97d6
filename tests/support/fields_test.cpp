/*
 * Feeds text fields to READ_INTEGER and READ_REAL and checks both the verdict and the number left
 * in the output argument. That argument starts at -99, so a result that was written can be told
 * from one left alone. The two readers differ in what they accept and in what they do with the
 * argument on a refusal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/fields.h"

namespace vistel {
namespace {

struct IntegerCase {
    const char* field;
    bool accepted;
    int32_t number; // the value, or the trimmed length when refused
};

// An accepted number ends at the first blank and the rest is ignored, so "12 34" gives 12 while
// "12a" is refused. Eleven digits are refused even where the value would be 1. Tabs are not
// trimmed, which is why "\t5" has length 2.
TEST(ReadInteger, AcceptsAndRefusesFields) {
    const IntegerCase cases[] = {
        {"5", true, 5},
        {"  -17  ", true, -17},
        {"0000000001", true, 1},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483647", true, 2147483647},
        {"12 34", true, 12},
        {"-12 x", true, -12},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 1},
        {" - 5", false, 3},
        {"+5", false, 2},
        {"5.0", false, 3},
        {"1e3", false, 3},
        {"12a", false, 3},
        {"--5", false, 3},
        {"00000000001", false, 11},
        {"2147483648", false, 10},
        {"-2147483649", false, 11},
        {"9999999999", false, 10},
        {"\t5", false, 2},
    };
    for (const IntegerCase& c : cases) {
        int32_t number = -99;
        EXPECT_EQ(READ_INTEGER(c.field, number), c.accepted) << "[" << c.field << "]";
        EXPECT_EQ(number, c.number) << "[" << c.field << "]";
    }
}

struct RealCase {
    const char* field;
    bool accepted;
    float number; // unchanged (-99) when refused
};

// Here "12 34" is refused, and a point needs digits on both sides. A value too small for a float
// becomes 0, as 1e-60 does, but one too large is refused: 1e39 is above the float limit of about
// 3.4e38.
TEST(ReadReal, AcceptsAndRefusesFields) {
    const RealCase cases[] = {
        {"5", true, 5.0f},
        {"-5", true, -5.0f},
        {"+5", true, 5.0f},
        {"0.5", true, 0.5f},
        {"12.75", true, 12.75f},
        {"1e5", true, 1e5f},
        {"-1.5E-03", true, -1.5e-3f},
        {"2.0e+12", true, 2.0e12f},
        {"  5.0 ", true, 5.0f},
        {"1e3", true, 1000.0f},
        {"1e0038", true, 1e38f},
        {"1e-60", true, 0.0f},
        {"", false, -99.0f},
        {".5", false, -99.0f},
        {"5.", false, -99.0f},
        {"-.5", false, -99.0f},
        {"1.5.2", false, -99.0f},
        {"1,5", false, -99.0f},
        {"5e", false, -99.0f},
        {"5e+", false, -99.0f},
        {"1e12345", false, -99.0f},
        {"12 34", false, -99.0f},
        {"1.5 dB", false, -99.0f},
        {"inf", false, -99.0f},
        {"1e39", false, -99.0f},
        {"-1e39", false, -99.0f},
    };
    for (const RealCase& c : cases) {
        float number = -99.0f;
        EXPECT_EQ(READ_REAL(c.field, number), c.accepted) << "[" << c.field << "]";
        // Compared exactly, so an accepted field has to give the very float the compiler makes of
        // the literal.
        EXPECT_EQ(number, c.number) << "[" << c.field << "]";
    }
}

} // namespace
} // namespace vistel
