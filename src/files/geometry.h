#pragma once
// Viewing geometry and polarization routines used by the setup block readers
// and the range profile window, plus the file-name helper of the packing
// command. All arithmetic is in 32-bit reals unless a routine says otherwise.

#include <cstdint>
#include <string>

#include "store/store_types.h"

namespace vistel {

void VEC_SUB(const T_VECTOR& VEC1, const T_VECTOR& VEC2, T_VECTOR& RES);
float VEC_LENGTH(const T_VECTOR& VEC1);
void VEC_DIV(const T_VECTOR& VEC1, float DENOM, T_VECTOR& RES);
float CVEC_LENGTH(const T_CVECTOR& VEC1);
T_VECTOR XXXVECDIV(const T_VECTOR& VEC1, float DENOM);
void POLINT(T_CVECTOR& POL);
void CHECK_POL(T_CVECTOR& POL, int32_t& POLC);
std::string STRPOL(int32_t POL);
void FIND_ANGLES(float DIST, const T_VECTOR& MELLE, float& ANG_TO_X_AXIS, float& FACET_ANGLE);

} // namespace vistel
