#pragma once
// The values of the viewing points as the analysis views read them: the RCS
// of a data type at a wavelength straight from the point's results (without
// the 1E-10 m2 the polar plot adds), and the abscissa of an angle mode.

#include <cstdint>
#include <string>

#include "views/polar/polar_settings.h"

namespace vistel {

// What a chart or a statistic runs over, as "Plot as function of:" offers.
enum class AngleMode {
    Number,    // the display number
    Azimuth,   // degrees
    Elevation, // degrees
};

// The angle mode of SELECTANG (1, 2, 3).
AngleMode angle_mode_of(float selectang);

// The wavelengths whose sums the store holds for the loaded set (0..4).
int32_t loaded_wavelengths();

// Whether point i has data (ENDOFDATA[i] > 0); points outside the loaded
// set have none.
bool point_has_data(int32_t i);

// The RCS in m2 of point i at wavelength w (1..loaded_wavelengths()).
float point_rcs(int32_t i, int32_t w, PolarData data);

struct ViewingAngles {
    float azimuth = 0.0f;   // degrees
    float elevation = 0.0f; // degrees
};

// Point i's azimuth and elevation in degrees from its geometry, the values
// the range profiles leave in ANGLE and ELEVATION; they do not depend on
// whether the views have been prepared.
ViewingAngles viewing_angles(int32_t i);

// The abscissa of point i in MODE: its display number or one of its angles.
double point_abscissa(int32_t i, AngleMode mode);

// "HV" or "VH".
bool point_is_cross_polar(int32_t i);
// Point i's polarization label.
std::string point_polarization_label(int32_t i);

// dBsm of a value in m2: 10 log10; minus infinity for 0 and less.
double to_dbsm(double m2);

} // namespace vistel
