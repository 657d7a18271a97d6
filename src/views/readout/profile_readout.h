#pragma once
// The value under the mouse in the range profile picture: the viewing point
// of the band, the range at the column and the value shown there.

#include <cstdint>
#include <optional>
#include <string>

namespace vistel {

class ProfileDisplay;

struct ProfileReadout {
    int32_t point = 0;
    // Metres, as the range labels reckon them for the band's own point: the
    // distance (or the height, for height profiles) at the raster column.
    float range = 0.0f;
    // The profile column shown, 1..1024; 0 where the picture shows no data
    // (beyond the profile, or a mark line).
    int32_t profile_column = 0;
    float value = 0.0f; // m2, of that column
};

// At pixel (X, Y) of the raster; nothing above the bands or below the last.
std::optional<ProfileReadout> profile_readout_at(const ProfileDisplay& display, int x, int y);

std::string profile_readout_text(const ProfileReadout& readout);

} // namespace vistel
