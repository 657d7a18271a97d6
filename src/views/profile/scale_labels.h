#pragma once
// The number and distance labels of the range profile picture: the square
// metre values of the colour scale and the three range labels, each an
// 8-character text.

#include <cstdint>
#include <string>

namespace vistel {

// The square-metre value of colour index MELL on the logarithmic scale from
// MINN to MAXX (0..220 spread over the scale); 0 for a scale that cannot be
// logarithmic.
float LOCONVERT(int32_t MELL, float MINN, float MAXX);

// The number as a right-aligned 8-character label of at most two
// significant digits; very small, negative and large values take the
// exponent form of HPSRR.
std::string SHT_NO_IN(double NUTP);

// Removes every space from ST80; II := its new length.
void FJERN_BLANKE(std::string& ST80, int32_t& II);

// The distance (metres) as an 8-character centred label.
std::string WRANGE(float TTAL);

// The text centred in 8 characters; the odd space goes in front.
std::string CENTRER(std::string FSTR);

// The distance at raster column MELL (counted from 1) of a 512-column range
// window from MINN to MAXX, in 32-bit arithmetic.
float MARK_AFSTAND(int32_t MELL, float MINN, float MAXX);

} // namespace vistel
