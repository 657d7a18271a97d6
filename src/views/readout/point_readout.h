#pragma once
// The lines a readout gives for one viewing point: its display number and
// file, azimuth and elevation, polarization and a value in m2 and dBsm.

#include <cstdint>
#include <string>

namespace vistel {

// "Display number 12\nFile: ...\nAzimuth 30.00°, elevation 0.17°\n
// Polarization HH\nRCS 12.5 m² (10.97 dBsm)", the file given by the caller
// (see point_files.h).
std::string point_readout_text(int32_t point, const std::string& file, float value_m2);

// "12.5 m² (10.97 dBsm)"; 0 m² and less have no dBsm.
std::string rcs_text(double value_m2);

// A number with two decimals, "-inf" for minus infinity.
std::string two_decimals(double value);

} // namespace vistel
