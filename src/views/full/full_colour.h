#pragma once
// The colours of the full analysis picture: the unit's own colour table and
// the colour index of an RCS on the dB scale LOWERFULLA .. UPPERFULLA.

#include <cstdint>

#include "views/full/full_unit.h"

namespace vistel::fulla {

// The highest colour index a value gets: the picture uses 0 .. 220 only.
inline constexpr int32_t kTopColourIndex = 220;

// When a result set is loaded, entry i := TABLE_1 + 256 * TABLE_2 + 65536 *
// TABLE_3 of index i for i = 0 .. MAX_INDEX (at most 255); the loop starts
// at 0 whatever MIN_INDEX says. ERROR := 0.
void SETUP_LOOKUP(DEVICE_BUFFER_TYPE& DEV_BUF, const LOOKUP_TABLE_TYPE& LOOK_UP_TABLE,
                  int32_t MIN_INDEX, int32_t MAX_INDEX, int32_t& ERROR);

// LOOK_UP_TABLE := the three constant channel tables, then the unit's
// DEV_BUF built from them (indices 0 .. 255).
void load_colour_table();

// Colour index 0 .. 220 of an RCS in square metres: 0 before a set is
// loaded and for an RCS of 0 or less, 220 above UPPERFULLA, 0 below
// LOWERFULLA, else the nearest (ties to even) of the linear scale between.
// Equal scale ends give 0 for a value at exactly that level.
int32_t CONVERT(double INP);

// 10 log10 of the extreme in dB, or -100 dB for an extreme of 0 m2 or less,
// whose logarithm does not exist.
float scale_end_db(float extreme);

} // namespace vistel::fulla
