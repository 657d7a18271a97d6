#pragma once
// Test helper: vectors and complex vectors written as their components.

#include "store/store_types.h"

namespace vistel::test {

inline T_VECTOR vec(float x, float y, float z) {
    T_VECTOR v{};
    v[1] = x;
    v[2] = y;
    v[3] = z;
    return v;
}

// A complex vector in the XY plane: [1] holds the real parts of X and Y,
// [2] the imaginary ones.
inline T_CVECTOR cvec(float rX, float iX, float rY, float iY) {
    T_CVECTOR c{};
    c[1] = vec(rX, rY, 0.0f);
    c[2] = vec(iX, iY, 0.0f);
    return c;
}

} // namespace vistel::test
