/*
 * Pins down, character by character, the texts that HPSRR makes from real numbers and HPSTR and
 * STRWRITE make from integers. The real numbers run through one table of value, code and expected
 * text, with separate tests for values that are not finite and for long exponents. Spaces, signs
 * and lengths are part of the result, so a change of padding fails here just as a wrong digit
 * does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "support/join_texts.h"
#include "support/number_text.h"
#include "support/strings.h"

namespace vistel {
namespace {

// The code picks the layout, not just a width. In the table, codes 4 to 6 give two decimals from 1
// to 1000, none above that and an exponent below 1. Codes 8, 10 and 12 give code minus 5 mantissa
// digits: 0.1 with code 8 has three, 1.00E-1.
struct RealCase {
    double value;
    int32_t code;
    const char* expected;
    const char* shows;
};

// Brackets in the messages make leading spaces visible.
const RealCase kRealCases[] = {
    {0, 4, " 0.0", "zero in the exponent form loses its exponent"},
    {0.5, 4, "5.0E-1", "below 1 takes the exponent form"},
    {12.345, 4, "12.35", "two decimals from 1 to 1000"},
    {1.005, 4, "1.01", "17-digit 1.0049999999999999 rounds up"},
    {1000, 4, "1000.00", "1000 itself keeps two decimals"},
    {1000.5, 4, "1001", "above 1000 no decimals, rounded up"},
    {-3.14159, 5, "-3.14", "negative fixed"},
    {0.0123, 5, "1.2E-2", "exponent leading zeros removed"},
    {0.99999, 5, "  1.0", "rounds into the next power of ten"},
    {12345.6, 5, "12346", "no decimals above 1000"},
    {2.5, 6, "2.50", "fixed forms are not padded"},
    {-0.5, 6, "-5.0E-1", "negative exponent form"},
    {0.1, 8, " 1.00E-1", "three mantissa digits"},
    {1.5, 10, "    1.5000", "zero exponent dropped, padded to 10"},
    {123.456, 10, " 1.2346E+2", "five mantissa digits, rounded"},
    {-123.456, 10, "-1.2346E+2", "sign takes the place of the space"},
    {1234.5, 10, " 1.2345E+3", "exact digits are not rounded"},
    {0.001, 12, " 1.000000E-3", "seven mantissa digits"},
    {-2.5, 12, "   -2.500000", "negative with zero exponent"},
    {1E-100, 12, "1.000000E-100", "three-digit exponent kept whole, longer than 12"},

    {0.999, 4, " 1.0", "just below 1: exponent form rounded up"},
    {1, 4, "1.00", "1 itself takes the fixed form"},
    {-1, 4, "-1.00", "the bound holds for the magnitude"},
    {1000.01, 4, "1000", "just above 1000"},
    {999.999, 4, "1000.00", "fixed form carries into a new digit"},
    {-1000.5, 5, "-1001", "negative above 1000"},
    {1.5e10, 10, "1.5000E+10", "E+010 loses only its leading zero"},
    {-2.5e-10, 10, "-2.5000E-10", "E-010 loses only its leading zero"},
    {0, 10, "    0.0000", "zero with five mantissa digits"},
    {2.675, 4, "2.68", "17-digit 2.6749999999999998 rounds up"},
    {0.145, 5, "1.5E-1", "4 then 9s rounds up in the exponent form too"},
    {1.0049999999999981, 4, "1.01", "4, 9s, then 8 and one digit rounds up"},
    {1.0049999999999979, 4, "1.00", "4, 9s, then 7 and one digit rounds down"},
    {1.0041, 4, "1.00", "4 then other digits rounds down"},
    {9.99, 1, "10.0", "one decimal, carry into the next power"},
    {123.45, 2, "123.5", "first dropped 5 rounds up"},
    {-0.04, 1, "-0.0", "negative sign kept when all shown digits are 0"},
    {0.005, 3, "0.01", "rounding up from below the first shown decimal"},
    {0.0004, 3, "0.00", "too small for the shown decimals"},
    {1234.5, 1, "1234.5", "code 1 is one decimal at any size"},
    {0.1, 0, "1.0000000000000001E-1", "no width: 17 digits, nearest"},
    {1, 17, "1.0000000000000000", "code 17: 17 digits, zero exponent dropped"},
    {1234567890123456.25, 0, "1.2345678901234562E+15", "17-digit cut ties to even"},
    {5e-324, 0, "4.9406564584124654E-324", "smallest subnormal"},
    {0.5, 24, "   5.0000000000000000E-1", "code 24: 17 digits, padded to 24"},
};

// Rounding is judged on 17 digits, and a dropped 4 followed by 9s counts as a 5. So 1.005, stored
// as 1.0049999999999999, gives 1.01, where printf with two decimals gives 1.00. Replacing the
// routine by a library format would break these rows.
TEST(Hpsrr, FormatsAsTheWindowsShowIt) {
    for (const RealCase& c : kRealCases) {
        EXPECT_EQ(join_texts("[", HPSRR(c.value, c.code), "]"), join_texts("[", c.expected, "]"))
            << c.shows << " (value " << c.value << ", code " << c.code << ")";
    }
}

TEST(Hpsrr, ValuesThatAreNotNumbersGiveTheirName) {
    // The names are not padded: code 10 still gives three characters.
    EXPECT_EQ(HPSRR(std::numeric_limits<double>::quiet_NaN(), 10), "Nan");
    EXPECT_EQ(HPSRR(std::numeric_limits<double>::infinity(), 4), "+Inf");
    EXPECT_EQ(HPSRR(-std::numeric_limits<double>::infinity(), 12), "-Inf");
}

// From width 9 to 24 the exponent form is exactly the width before its
// exponent is shortened; a three-digit exponent shows that.
TEST(Hpsrr, ExponentFormsWithThreeDigitExponentsFillTheirCode) {
    // With code 10 the text is -1.2500E-200: one sign, six characters of mantissa and five of
    // exponent make 12, which is the code plus 2.
    for (int32_t code = 7; code <= 16; ++code) {
        EXPECT_EQ(HPSRR(-1.25e-200, code).size(), static_cast<std::size_t>(code + 2))
            << "code " << code;
    }
}

struct IntCase {
    int32_t value;
    int32_t width;
    const char* expected;
};

TEST(Hpstr, PadsToTheWidthAndNeverCuts) {
    // A width of 0 or less adds nothing, so 17 with width -3 stays 17. The smallest int32_t has 11
    // characters and gets one space at width 12; its magnitude does not fit an int32_t, so the
    // sign cannot simply be taken off first.
    const IntCase cases[] = {
        {42, 6, "    42"},
        {-7, 5, "   -7"},
        {1234567, 5, "1234567"},
        {5, 11, "          5"},
        {0, 0, "0"},
        {17, -3, "17"},
        {std::numeric_limits<int32_t>::min(), 12, " -2147483648"},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(join_texts("[", HPSTR(c.value, c.width), "]"), join_texts("[", c.expected, "]"));
}

TEST(Strwrite, RightJustifiesInTenCharacters) {
    // Old text, to show that the result replaces the string and is not added to it.
    std::string st = "old";
    int32_t out = 0;
    // -15 has three characters, so seven spaces bring it to ten, and out receives that length.
    STRWRITE(st, 1, out, -15);
    EXPECT_EQ(st, "       -15");
    EXPECT_EQ(out, 10);
    STRWRITE(st, 3, out, -2147483647); // a wrong start is only reported
    EXPECT_EQ(st, "-2147483647");
    // Ten is a minimum: the sign and ten digits make 11 characters, and none is cut.
    EXPECT_EQ(out, 11);
}

} // namespace
} // namespace vistel
