/*
 * Builds the readout text of one viewing point from its angles, polarization and value, which the
 * full picture's and the polar plot's readouts share.
 */
#include "views/readout/point_readout.h"

#include <cmath>
#include <cstdio>

#include "views/chart/chart_points.h"

namespace vistel {

std::string two_decimals(double value) {
    // Handled apart because the C library may print an infinity as "inf" or "infinity".
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string rcs_text(double value_m2) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g m\u00b2", value_m2);
    // The negated test also catches NaN, which then gets no dBsm either.
    if (!(value_m2 > 0.0))
        return text;
    return std::string(text) + " (" + two_decimals(to_dbsm(value_m2)) + " dBsm)";
}

std::string point_readout_text(int32_t point, const std::string& file, float value_m2) {
    const ViewingAngles angles = viewing_angles(point);
    return "Display number " + std::to_string(point) + "\nFile: " + file + "\nAzimuth " +
           two_decimals(angles.azimuth) + "\u00b0, elevation " + two_decimals(angles.elevation) +
           "\u00b0\nPolarization " + point_polarization_label(point) + "\nRCS " +
           rcs_text(value_m2);
}

} // namespace vistel
