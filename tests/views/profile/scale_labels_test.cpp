/*
 * Pins the exact text of eight-character number and distance labels, and the arithmetic that turns
 * a colour index or a mark position into the value to be labelled. Most tests walk a table of
 * cases; expected texts are compared after dots() has made the padding visible, so a shifted label
 * fails as surely as a wrong digit. The functions are called directly with plain arguments and
 * share no fixture, so the tests do not depend on their order.
 */
#include "views/profile/scale_labels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/number_text.h"

namespace vistel {
namespace {

// Labels are written with middle dots for spaces in the tables below.
std::string dots(std::string s) {
    for (char& c : s)
        if (c == ' ')
            c = '.';
    return s;
}

// Two significant digits, right-aligned. The number of decimals follows the value before rounding:
// 0.999 gets the two decimals of values below 1 and becomes 1.00, and 9.99 gets one and becomes
// 10.0.
TEST(ScaleLabels, ShortNumberLabels) {
    struct Case {
        double x;
        const char* label;
    } cases[] = {
        {0.001, "..0.0010"},   {0.05, "...0.050"},    {0.5, "....0.50"},    {1.0, ".....1.0"},
        {5.25, ".....5.2"},    {12.3, "......12"},    {123.4, ".....120"},  {1234.5, "....1200"},
        {12345.6, "...12000"}, {99999.8, "..100000"}, {0.0123, "...0.012"}, {0.999, "....1.00"},
        {9.99, "....10.0"},    {10000.0, "...10000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dots(SHT_NO_IN(c.x)), c.label) << c.x;
}

TEST(ScaleLabels, OutsideTheShortRangeTheExponentFormIsUsed) {
    // 0.0009 and 99999.9 lie just outside the range; the table above holds 0.001 and 99999.8 just
    // inside it.
    for (double x : {0.0, 0.0009, -5.0, 99999.9, 1.0e7})
        EXPECT_EQ(SHT_NO_IN(x), HPSRR(x, 8)) << x;
    EXPECT_EQ(SHT_NO_IN(std::numeric_limits<double>::quiet_NaN()),
              HPSRR(std::numeric_limits<double>::quiet_NaN(), 8));
}

TEST(ScaleLabels, LogarithmicValueOfAColourIndex) {
    const float lo = 0.1f, hi = 10000.0f;
    EXPECT_EQ(LOCONVERT(0, lo, hi), lo);
    EXPECT_EQ(LOCONVERT(-3, lo, hi), lo);
    EXPECT_EQ(LOCONVERT(220, lo, hi), hi);
    EXPECT_EQ(LOCONVERT(400, lo, hi), hi);
    // Halfway up the 220 steps lies the geometric mean of the ends: sqrt(0.1 * 10000) = 31.6228.
    EXPECT_NEAR(LOCONVERT(110, lo, hi), 31.6228f, 1e-3f);
    // The three labels of the default scale.
    EXPECT_EQ(dots(SHT_NO_IN(LOCONVERT(1, lo, hi))), "....0.11");
    // 0.1 * 100000^(100/220) is about 18.7, which two digits show as 19.
    EXPECT_EQ(dots(SHT_NO_IN(LOCONVERT(100, lo, hi))), "......19");
    EXPECT_EQ(dots(SHT_NO_IN(LOCONVERT(220, lo, hi))), "...10000");
}

TEST(ScaleLabels, ScalesThatCannotBeLogarithmicGiveZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float lo, hi;
    } cases[] = {
        {"start above end less 0.01", 5.0f, 5.005f},
        {"negative start", -1.0f, 10.0f},
        {"negative end", 0.1f, -10.0f},
        {"start 0", 0.0f, 10.0f},
        // exp(-500 dB) narrows to 0 as a 32-bit real.
        {"start narrowed to 0", static_cast<float>(std::exp(-50.0 * 2.302585092994046)), 10.0f},
        {"start not a number", nan, 10.0f},
        {"end not a number", 0.1f, nan},
    };
    // Indices 0 and 220 are included because a valid scale returns its ends there; an invalid one
    // must give 0 even so.
    for (const Case& c : cases)
        for (int mell : {0, 1, 100, 220})
            EXPECT_EQ(LOCONVERT(mell, c.lo, c.hi), 0.0f) << c.what << " at " << mell;
}

// Two decimals, centred, with one decimal from the 12345.67 case. A value that rounds to zero
// loses its minus sign, as -0.004 does.
TEST(ScaleLabels, DistanceLabels) {
    struct Case {
        float t;
        const char* label;
    } cases[] = {
        {0.0f, "..0.00.."},     {0.05f, "..0.05.."},    {-0.05f, "..-0.05."},
        {1.0f, "..1.00.."},     {-12.5f, ".-12.50."},   {127.75f, ".127.75."},
        {1234.5f, ".1234.50"},  {-5000.0f, "-5000.00"}, {12345.67f, ".12345.7"},
        {210.074f, ".210.07."}, {-0.004f, "..0.00.."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dots(WRANGE(c.t)), c.label) << c.t;
}

TEST(ScaleLabels, DistancesBeyondTheFixedFormsStayEightCharacters) {
    for (float t : {123456.0f, -2.5e9f, std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(WRANGE(t).size(), 8u) << t;
}

// Outer spaces are dropped before centring, and an odd space left over goes to the left: "A" gets
// four before and three after. Text longer than eight characters is returned whole.
TEST(ScaleLabels, Centring) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", "........"},         {"ABCDEFGH", "ABCDEFGH"},     {"1.00", "..1.00.."},
        {"-0.05", "..-0.05."},    {"  127.75", ".127.75."},     {"A", "....A..."},
        {"        ", "........"}, {"ABCDEFGHIJ", "ABCDEFGHIJ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dots(CENTRER(c.in)), c.out) << c.in;
}

TEST(ScaleLabels, RemovingSpacesGivesTheNewLength) {
    std::string s = "  1 2  3 ";
    // Starting at -1 shows that the 3 below was set by the call.
    int32_t n = -1;
    FJERN_BLANKE(s, n);
    EXPECT_EQ(s, "123");
    EXPECT_EQ(n, 3);
}

// Positions count from 1 and the window spans 511 steps, so position 77 gives 172 + 76 * 256 / 511
// = 210.074.
TEST(ScaleLabels, MarkDistancesOfThe300MetreWindow) {
    EXPECT_NEAR(MARK_AFSTAND(77, 172.0f, 428.0f), 210.074f, 1e-3f);
    EXPECT_NEAR(MARK_AFSTAND(256, 172.0f, 428.0f), 299.749f, 1e-3f);
    EXPECT_NEAR(MARK_AFSTAND(418, 172.0f, 428.0f), 380.908f, 1e-3f);
    EXPECT_EQ(MARK_AFSTAND(1, 172.0f, 428.0f), 172.0f);
}

} // namespace
} // namespace vistel
