/*
 * Checks the polarisation and vector helpers, the angles of a line of sight and the cutting of
 * file extensions, mostly with tables of inputs and expected results. Vectors count their
 * components from 1, and complex ones keep real parts in row 1 and imaginary parts in row 2.
 * Several routines answer through their arguments, which the tests preset with values that no
 * expected result has.
 */
#include "files/geometry.h"
#include "files/packed_file_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "vector_values.h"

namespace vistel {
namespace {

using test::cvec;
using test::vec;

// pi/2 rounded to a float, about 4e-8 above the true value, for the exact comparisons below.
constexpr float kHalfPi32 = 1.5707963705062866f;

TEST(StrPol, TextPerCode) {
    struct Case {
        int32_t code;
        const char* text;
    };
    const Case cases[] = {{1, "H"}, {2, "V"}, {3, "RC"}, {4, "LC"}, {0, "U"}, {5, "U"}, {-1, "U"}};
    for (const Case& c : cases)
        EXPECT_EQ(STRPOL(c.code), c.text) << c.code;
}

// The length covers real and imaginary parts together, so (1, 0, 0, 1) is divided by the square
// root of 2. The code then depends on the sign too: a real 1 in X is horizontal, while -1 gets
// code 0, as the 45 degree case does.
TEST(CheckPol, NormalisesInPlaceAndClassifies) {
    struct Case {
        const char* name;
        T_CVECTOR in;
        int32_t code;
        float rX, iX, rY, iY; // normalised
    };
    const float h = 0.7071068f;
    const Case cases[] = {
        {"long horizontal", cvec(2, 0, 0, 0), 1, 1, 0, 0, 0},
        {"right circular", cvec(1, 0, 0, 1), 3, h, 0, 0, h},
        {"vertical", cvec(0, 0, 1, 0), 2, 0, 0, 1, 0},
        {"left circular", cvec(1, 0, 0, -1), 4, h, 0, 0, -h},
        {"linear at 45 degrees", cvec(1, 0, 1, 0), 0, h, 0, h, 0},
        {"negative horizontal", cvec(-1, 0, 0, 0), 0, -1, 0, 0, 0},
        {"all zero becomes horizontal", cvec(0, 0, 0, 0), 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        T_CVECTOR pol = c.in;
        int32_t code = -7;
        CHECK_POL(pol, code);
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_NEAR(pol[1][1], c.rX, 1e-7) << c.name;
        EXPECT_NEAR(pol[2][1], c.iX, 1e-7) << c.name;
        EXPECT_NEAR(pol[1][2], c.rY, 1e-7) << c.name;
        EXPECT_NEAR(pol[2][2], c.iY, 1e-7) << c.name;
    }
}

TEST(CheckPol, ZComponentsAreDropped) {
    // Only Z set: the vector is emptied to zero, then made horizontal.
    T_CVECTOR pol = cvec(0, 0, 0, 0);
    // With Z counted the length would be 5, and the vector would not pass as all zero.
    pol[1][3] = 3.0f;
    pol[2][3] = -4.0f;
    int32_t code = 0;
    CHECK_POL(pol, code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(pol[1][3], 0.0f);
    EXPECT_EQ(pol[2][3], 0.0f);
}

TEST(VectorRoutines, LengthDifferenceAndDivision) {
    T_VECTOR d{};
    VEC_SUB(vec(4, 6, 3), vec(1, 2, 3), d);
    EXPECT_EQ(d[1], 3.0f);
    EXPECT_EQ(d[2], 4.0f);
    EXPECT_EQ(d[3], 0.0f);
    EXPECT_EQ(VEC_LENGTH(d), 5.0f);
    // 1 + 4 + 4 + 16 = 25: real and imaginary parts both add to the length.
    EXPECT_EQ(CVEC_LENGTH(cvec(1, 2, 2, 4)), 5.0f);

    T_VECTOR q = vec(9, 9, 9);
    VEC_DIV(d, 0.0f, q); // a zero divisor leaves the result as it was
    EXPECT_EQ(q[1], 9.0f);
    VEC_DIV(d, 2.0f, q);
    EXPECT_EQ(q[1], 1.5f);
    EXPECT_EQ(q[2], 2.0f);
}

struct AngleCase {
    const char* name;
    T_VECTOR sight;
    float azimuth;
    double elevation;
    double elevation_tolerance;
};

TEST(FindAngles, AzimuthAndElevation) {
    const double pi = std::numbers::pi;
    // The azimuth is the arc tangent of Y over X, plus a half turn when X is negative. For (-1,
    // -1, 0) that is pi/4 + pi = 5 pi/4; it is not folded back to -3 pi/4, so callers can meet
    // values above pi.
    const AngleCase cases[] = {
        // The 64-bit half turn is not exactly pi/2, so a level sight keeps a
        // trace of elevation.
        {"level diagonal", vec(1, 1, 0), static_cast<float>(pi / 4), 1.0347278589506459e-13, 1e-18},
        {"behind: arc tangent 0 plus a half turn", vec(-1, 0, 0), 3.1415927f, 1.03e-13, 1e-15},
        {"minus Y", vec(0, -1, 0), -kHalfPi32, 1.03e-13, 1e-15},
        {"plus Y", vec(0, 1, 0), kHalfPi32, 1.03e-13, 1e-15},
        {"third quadrant", vec(-1, -1, 0), static_cast<float>(5 * pi / 4), 1.03e-13, 1e-15},
        {"raised 45 degrees", vec(1, 0, 1), 0.0f, pi / 4, 1e-6},
        {"lowered 30 degrees", vec(std::sqrt(3.0f), 0, -1), 0.0f, -pi / 6, 1e-6},
        {"almost straight down", vec(1e-3f, 0, -1), 0.0f, -pi / 2 + 1e-3, 1e-4},
    };
    for (const AngleCase& c : cases) {
        float azimuth = -99.0f;
        float elevation = -99.0f;
        FIND_ANGLES(VEC_LENGTH(c.sight), c.sight, azimuth, elevation);
        EXPECT_FLOAT_EQ(azimuth, c.azimuth) << c.name;
        EXPECT_NEAR(elevation, c.elevation, c.elevation_tolerance) << c.name;
    }
}

TEST(FindAngles, LevelSightElevationInDegrees) {
    float azimuth = 0.0f;
    float elevation = 0.0f;
    const T_VECTOR sight = vec(1, 1, 0);
    FIND_ANGLES(VEC_LENGTH(sight), sight, azimuth, elevation);
    // 1.0347e-13 radians are about 5.93e-12 degrees, so code that looks for a level sight cannot
    // compare the elevation with 0 exactly.
    EXPECT_NEAR(static_cast<double>(elevation) * ACONVERT, 5.93e-12, 1e-14);
}

// X and Y are both 0, so there is no quotient to take: the azimuth is 0 and the sign of Z picks
// the quarter turn.
TEST(FindAngles, VerticalSightsPointTheirWay) {
    struct Case {
        const char* name;
        T_VECTOR sight;
        float elevation;
    };
    const Case cases[] = {
        {"straight up", vec(0, 0, 5), kHalfPi32},
        {"straight down", vec(0, 0, -5), -kHalfPi32},
    };
    for (const Case& c : cases) {
        float azimuth = -99.0f;
        float elevation = -99.0f;
        FIND_ANGLES(VEC_LENGTH(c.sight), c.sight, azimuth, elevation);
        EXPECT_EQ(azimuth, 0.0f) << c.name;
        EXPECT_EQ(elevation, c.elevation) << c.name;
    }
}

// Without a length there is no direction, yet both outputs must be written over the presets.
TEST(FindAngles, ZeroLengthSightGivesZeroAngles) {
    float azimuth = -99.0f;
    float elevation = -99.0f;
    FIND_ANGLES(0.0f, vec(0, 0, 0), azimuth, elevation);
    EXPECT_EQ(azimuth, 0.0f);
    EXPECT_EQ(elevation, 0.0f);
}

// The last dot counts only behind the last separator. In C:\run.1\file it belongs to a directory
// and the name stays whole, while .mic is all extension and leaves an empty text.
TEST(FjernFileExtension, StripsTheLastExtensionOnly) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"C:\\data\\run.mic", "C:\\data\\run"},
        {"a.b.c", "a.b"},
        {"C:\\run.1\\file", "C:\\run.1\\file"},
        {".mic", ""},
        {"plain", "plain"},
        {"", ""},
        // A slash separates directories too.
        {"/data/run.v2/x", "/data/run.v2/x"},
        {"C:/data.x/file", "C:/data.x/file"},
        {"/data/run.pmi", "/data/run"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FJERNFILEEXTENSION(c.in), c.out) << c.in;
}

} // namespace
} // namespace vistel
