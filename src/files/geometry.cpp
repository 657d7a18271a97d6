#include "files/geometry.h"

#include <cmath>

namespace vistel {

namespace {

// Half turns of the angle routine: the 64-bit value it subtracts from, and
// the 32-bit real nearest to pi/2 that it stores for a vertical sight or a
// sight in the Y-Z plane.
constexpr double kHalfPi64 = 1.570796326795;
constexpr float kHalfPi32 = 1.5707963705062866f;
constexpr double kAngleTolerance = 1.0E-20;

// Indices of the two halves of a polarization vector.
constexpr long kRe = 1;
constexpr long kIm = 2;

} // namespace

void VEC_SUB(const T_VECTOR& VEC1, const T_VECTOR& VEC2, T_VECTOR& RES) {
    for (long k = 1; k <= 3; ++k)
        RES[k] = VEC1[k] - VEC2[k];
}

float VEC_LENGTH(const T_VECTOR& VEC1) {
    const float sum = (VEC1[1] * VEC1[1] + VEC1[2] * VEC1[2]) + VEC1[3] * VEC1[3];
    return std::sqrt(sum);
}

void VEC_DIV(const T_VECTOR& VEC1, float DENOM, T_VECTOR& RES) {
    if (DENOM == 0.0f)
        return;
    for (long k = 1; k <= 3; ++k)
        RES[k] = VEC1[k] / DENOM;
}

float CVEC_LENGTH(const T_CVECTOR& VEC1) {
    float sum = 0.0f;
    for (long half = kRe; half <= kIm; ++half)
        for (long k = 1; k <= 3; ++k)
            sum += VEC1[half][k] * VEC1[half][k];
    return std::sqrt(sum);
}

T_VECTOR XXXVECDIV(const T_VECTOR& VEC1, float DENOM) {
    T_VECTOR res{};
    for (long k = 1; k <= 3; ++k)
        res[k] = VEC1[k] / DENOM;
    return res;
}

void POLINT(T_CVECTOR& POL) {
    POL[kRe][3] = 0.0f;
    POL[kIm][3] = 0.0f;
    const float length = CVEC_LENGTH(POL);
    // A vector too short to carry a direction becomes horizontal; only rX
    // is set, the other components keep what they hold (they are tiny).
    if (static_cast<double>(length) < EPS) {
        POL[kRe][1] = 1.0f;
        return;
    }
    POL[kRe] = XXXVECDIV(POL[kRe], length);
    POL[kIm] = XXXVECDIV(POL[kIm], length);
}

void CHECK_POL(T_CVECTOR& POL, int32_t& POLC) {
    POLC = 0;
    POLINT(POL);
    const float rX = POL[kRe][1];
    const float rY = POL[kRe][2];
    const float iY = POL[kIm][2];
    // The linear tests take the difference in 32 bits; the circular tests
    // widen the component first, so 0.70710678 is not rounded to a float.
    if (static_cast<double>(std::fabs(rX - 1.0f)) < EPS)
        POLC = 1;
    else if (static_cast<double>(std::fabs(rY - 1.0f)) < EPS)
        POLC = 2;
    else if (std::fabs(static_cast<double>(rX) - CIRP) < EPS &&
             std::fabs(static_cast<double>(iY) - CIRP) < EPS)
        POLC = 3;
    else if (std::fabs(static_cast<double>(rX) - CIRP) < EPS &&
             std::fabs(static_cast<double>(iY) + CIRP) < EPS)
        POLC = 4;
}

std::string STRPOL(int32_t POL) {
    switch (POL) {
    case 1:
        return "H";
    case 2:
        return "V";
    case 3:
        return "RC";
    case 4:
        return "LC";
    default:
        return "U";
    }
}

void FIND_ANGLES(float DIST, const T_VECTOR& MELLE, float& ANG_TO_X_AXIS, float& FACET_ANGLE) {
    // A viewing point on the aiming point has no direction: both angles are
    // 0 rather than whatever an unset unit vector would give.
    if (DIST == 0.0f) {
        ANG_TO_X_AXIS = 0.0f;
        FACET_ANGLE = 0.0f;
        return;
    }
    T_VECTOR unit{};
    VEC_DIV(MELLE, DIST, unit);
    const float ux = unit[1];
    const float uy = unit[2];
    const float uz = unit[3];

    const float s1 = 1.0f + uz;
    const float s2 = 1.0f - uz;
    if (static_cast<double>(s1) < kAngleTolerance || static_cast<double>(s2) < kAngleTolerance) {
        // Straight down (s1 is 0) gives -pi/2, as the general formula does
        // for a sight just off the vertical; straight up gives +pi/2.
        ANG_TO_X_AXIS = 0.0f;
        FACET_ANGLE = static_cast<double>(s1) < kAngleTolerance ? -kHalfPi32 : kHalfPi32;
        return;
    }

    // The quotient and the root are 32-bit; the arc tangent and what follows
    // are 64-bit. kHalfPi64 is not exactly pi/2, so a horizontal sight gets
    // an elevation of about 1.03e-13 instead of 0.
    const float root = std::sqrt(s2 / s1);
    FACET_ANGLE = static_cast<float>(kHalfPi64 - 2.0 * std::atan(static_cast<double>(root)));

    if (std::fabs(static_cast<double>(ux)) < kAngleTolerance) {
        ANG_TO_X_AXIS = uy > 0.0f ? kHalfPi32 : -kHalfPi32;
        return;
    }
    // The arc tangent is stored as a 32-bit real before the half turn is
    // added in 64 bits; the result is rounded to 32 bits a second time.
    ANG_TO_X_AXIS = static_cast<float>(std::atan(static_cast<double>(uy / ux)));
    if (ux < 0.0f)
        ANG_TO_X_AXIS = static_cast<float>(static_cast<double>(ANG_TO_X_AXIS) + PI);
}

} // namespace vistel
