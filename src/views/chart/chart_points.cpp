/*
 * Reads single viewing points out of the global store and derives the numbers that curves and
 * sector statistics plot and sort. Nothing is cached, so each call follows the store as it stands.
 * Only point_has_data checks the point number; the other functions index with it directly, so it
 * has to be asked first.
 */
#include "views/chart/chart_points.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "files/geometry.h"
#include "store/store.h"
#include "views/polar/polar_plot.h"

namespace vistel {

AngleMode angle_mode_of(float selectang) {
    if (selectang == 2.0f)
        return AngleMode::Azimuth;
    if (selectang == 3.0f)
        return AngleMode::Elevation;
    return AngleMode::Number;
}

int32_t loaded_wavelengths() {
    return std::clamp(store.NUMBER_OF_WAVE_LENGTHS, 0, MAX_NO_OF_WAVELENGTHS);
}

bool point_has_data(int32_t i) {
    // The range tests come first because && stops at the first failure, which keeps ENDOFDATA from
    // being indexed with a number outside its bounds.
    return i >= 1 && i <= store.NUMBEROFFILES && TFILEPTR::contains(i) && store.ENDOFDATA[i] > 0;
}

float point_rcs(int32_t i, int32_t w, PolarData data) {
    const int32_t k = reflection_class(data);
    // Class 0 is kept in an array of its own, without the class index.
    return k == 0 ? store.SUMOFRGDATA[i][w] : store.RCSDATA[i][w][k];
}

ViewingAngles viewing_angles(int32_t i) {
    // The same steps as the range profiles take, so that the angles equal
    // the ones the polar plot draws with.
    T_VECTOR sight{};
    VEC_SUB(store.VIEWING_POINT[i], store.AIMING_POINT[i], sight);
    float azimuth = 0.0f;
    float elevation = 0.0f;
    FIND_ANGLES(VEC_LENGTH(sight), sight, azimuth, elevation);
    return {static_cast<float>(static_cast<double>(azimuth) * ACONVERT),
            static_cast<float>(static_cast<double>(elevation) * ACONVERT)};
}

double point_abscissa(int32_t i, AngleMode mode) {
    switch (mode) {
    case AngleMode::Number:
        return i;
    case AngleMode::Azimuth:
        return viewing_angles(i).azimuth;
    case AngleMode::Elevation:
        return viewing_angles(i).elevation;
    }
    return i;
}

bool point_is_cross_polar(int32_t i) {
    return is_cross_polar(store.POL[i]);
}

std::string point_polarization_label(int32_t i) {
    return store.POL[i];
}

double to_dbsm(double m2) {
    // Written as a negation so that a value that is not a number also gives minus infinity.
    if (!(m2 > 0.0))
        return -std::numeric_limits<double>::infinity();
    return 10.0 * std::log10(m2);
}

} // namespace vistel
