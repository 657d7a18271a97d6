#pragma once
// The rules the setup block readers and writer share: how a flag, a marker
// and a selector are judged, the checks against the store's bounds, and the
// values derived from a block once it has been read.

#include <cstdint>
#include <string>

#include "files/load_error.h"

namespace vistel {

// "Y" at the start and nothing else makes a flag true ("yes" does not).
bool flag_of_text(const std::string& text);
// A show-data marker at or below 0.001 means the block has no receiver
// selector. The 32-bit marker is compared in 64 bits.
bool marks_old_show_data(float marker);
// A selector strictly between 0.9 and 1.1 picks the first receiver,
// compared in 64 bits on the 32-bit value.
bool selects_first_receiver(float selector);

// Fixes the load's block type with the first block; a later block of
// another type is an error.
[[nodiscard]] LoadStatus accept_block_type(int32_t block_type);
// An error naming WHAT when VALUE lies outside LO..HI.
[[nodiscard]] LoadStatus require_within(int32_t value, int32_t lo, int32_t hi, const char* what);
// An error when the material table is larger than the store's.
[[nodiscard]] LoadStatus require_material_count(int32_t count);

// Running smallest and largest SUMOFRGDATA of wavelength W, started again
// by point 1.
void update_rcs_extremes(int32_t I, int32_t W);
// Distance, azimuth (radians) and elevation (degrees) of point I.
void derive_point_geometry(int32_t I);
// Puts point I into the current elevation group or opens the next one; an
// error when the store holds no further group.
[[nodiscard]] LoadStatus add_to_elevation_groups(int32_t I);
// POL[I] from the transmitter and the chosen receiver, normalising both.
void make_polarization_label(int32_t I);
// Keeps point I's polarization vectors and selector for packing.
void keep_point_polarization(int32_t I);
// Everything above that follows a completely read block.
[[nodiscard]] LoadStatus derive_point_values(int32_t I);

} // namespace vistel
