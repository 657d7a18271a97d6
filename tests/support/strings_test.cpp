/*
 * Pins down the string helpers by example: each case hands a helper a fresh string or literal and
 * compares what comes back. Character positions count from 1, and the editing helpers change their
 * string argument in place. Positions, counts and number texts that make no sense still have a
 * defined outcome, either an unchanged or clamped string or the value 0, and much of the tables is
 * about those.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "support/strings.h"

namespace vistel {
namespace {

TEST(Strings, LengthAndTruncation) {
    std::string st = "abcdef";
    EXPECT_EQ(STRLEN(st), 6);
    // Asking for more than the current length changes nothing: the call can cut a string but does
    // not pad it.
    SETSTRLEN(st, 9);
    EXPECT_EQ(st, "abcdef");
    SETSTRLEN(st, 2);
    EXPECT_EQ(st, "ab");
    SETSTRLEN(st, 0);
    EXPECT_EQ(st, "");
}

TEST(Strings, DeleteCutsAtTheEndAndIgnoresBadPositions) {
    struct Case {
        int32_t pos, count;
        const char* expected;
    };
    // Position 2 with count 3 takes out b, c and d and leaves "aef". Positions 0 and 7 lie outside
    // 1..6, so nothing is deleted.
    const Case cases[] = {
        {2, 3, "aef"},    {5, 10, "abcd"},  {1, 6, ""},        {0, 2, "abcdef"},
        {7, 1, "abcdef"}, {3, 0, "abcdef"}, {3, -1, "abcdef"},
    };
    for (const Case& c : cases) {
        std::string st = "abcdef";
        STRDELETE(st, c.pos, c.count);
        EXPECT_EQ(st, c.expected) << "position " << c.pos << ", count " << c.count;
    }
}

TEST(Strings, TrimsOnlySpaces) {
    EXPECT_EQ(STRLTRIM("  \ta b "), "\ta b ");
    EXPECT_EQ(STRRTRIM(" a b\t  "), " a b\t");
    EXPECT_EQ(STRLTRIM("    "), "");
    EXPECT_EQ(STRRTRIM("    "), "");
    EXPECT_EQ(STRLTRIM(""), "");
}

TEST(Strings, InsertAndAppend) {
    struct Case {
        int32_t pos;
        const char* expected;
    };
    // Unlike deletion, insertion clamps a bad position: 9 lies past the end of "abc" and appends,
    // -5 acts as 1.
    const Case cases[] = {{1, "XYabc"}, {2, "aXYbc"}, {4, "abcXY"}, {9, "abcXY"}, {-5, "XYabc"}};
    for (const Case& c : cases) {
        std::string valu = "abc";
        STRINSERT("XY", valu, c.pos);
        EXPECT_EQ(valu, c.expected) << "position " << c.pos;
    }
    std::string st = "ab";
    STRAPPEND(st, "cd");
    EXPECT_EQ(st, "abcd");
}

TEST(Strings, ReadIntegerFromSubstring) {
    struct Case {
        const char* text;
        int32_t start, count, expected;
    };
    const Case cases[] = {
        {"123", 1, 3, 123},
        {"-42xyz", 1, 3, -42},
        {"+7", 1, 5, 7},
        {"ab12", 3, 2, 12},
        {"2147483647", 1, 10, 2147483647},
        {"-2147483648", 1, 11, -2147483647 - 1},
        {"2147483648", 1, 10, 0}, // out of range
        {"9999999999", 1, 10, 0},
        {"12a", 1, 3, 0},
        {"-", 1, 1, 0},
        {"", 1, 0, 0},
        {"12", 5, 2, 0},
    };
    for (const Case& c : cases) {
        // No case expects -99, so a failed read must store 0 and not merely leave the variable
        // alone.
        int32_t value = -99;
        STRREAD(c.text, c.start, c.count, value);
        EXPECT_EQ(value, c.expected) << "[" << c.text << "] from " << c.start;
    }
}

TEST(Strings, ReadRealFromSubstring) {
    struct Case {
        const char* text;
        int32_t count;
        float expected;
    };
    const Case cases[] = {
        {"12.75", 5, 12.75f},
        {"-1.5E-03", 8, -1.5e-3f},
        {"+2e3", 4, 2000.0f},
        {"0.1", 3, 0.1f},
        {"3.4028235e38", 12, 3.4028235e38f},
        {"1e-60", 5, 0.0f}, // below the smallest 32-bit real
        {"1e39", 4, 0.0f},  // beyond the largest: not a number of this type
        {"1.5 dB", 6, 0.0f},
        {"5.", 2, 0.0f},
        {"inf", 3, 0.0f},
        {"12.75", 2, 12.0f},
    };
    for (const Case& c : cases) {
        float value = -99.0f;
        STRREADD(c.text, 1, c.count, value);
        EXPECT_EQ(value, c.expected) << "[" << c.text << "]";
    }
    // Just above the midpoint of 1 and the next 32-bit real: a conversion
    // through a 64-bit real would land on the midpoint and round to 1.
    float once = 0.0f;
    // All 31 characters have to count: the final digit alone lifts the value above the midpoint.
    STRREADD("1.00000005960464477539062500001", 1, 31, once);
    EXPECT_EQ(once, std::nextafter(1.0f, 2.0f));
}

} // namespace
} // namespace vistel
