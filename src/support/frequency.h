#pragma once
// Frequency in GHz of a wavelength in metres.

namespace vistel {

inline constexpr double kLightSpeedMetresPerNs = 0.299796;

// A wavelength of 0 (none was read) shows as frequency 0 rather than the
// infinity of the division.
inline double frequency_ghz(float wavelength) {
    if (wavelength == 0.0f)
        return 0.0;
    return kLightSpeedMetresPerNs / static_cast<double>(wavelength);
}

} // namespace vistel
