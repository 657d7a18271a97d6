#pragma once
// The display colour of every colour index 0..255, shared by the range
// profile, the hot-spot image and the full analysis picture.
//
// How to call it: `LOOK_TABLE()[v]` is the colour (00BBGGRR, the layout of
// ui::Color) of colour index v. The table is built on first use, so a view
// may colour its pixels before the range profile window exists. A view that
// keeps its own copy builds it with SETUP_LOOKUP from the three constant
// channel tables.

#include <cstdint>

#include "store/store_types.h"

namespace vistel {

// Red, green and blue of each colour index: 0 black, 1..99 a grey ramp,
// 100..220 blue-green through green, yellow and orange to red, 221..249
// dark red, 250..255 single colours no data index reaches.
extern const TABLE_TYPE REED_LOOK_UP_TABLE;
extern const TABLE_TYPE GREEN_LOOK_UP_TABLE;
extern const TABLE_TYPE BLUE_LOOK_UP_TABLE;

struct DEVICE_BUFFER_TYPE {
    LOOK_UP_ARR LOOK_TABLE;
};

// Entry i := blue(i) * 65536 + green(i) * 256 + red(i) for i = 0..MAX_INDEX.
// ERROR is always 0: the build cannot fail.
void SETUP_LOOKUP(DEVICE_BUFFER_TYPE& DEV_BUF, const TABLE_TYPE& RED, const TABLE_TYPE& GREEN,
                  const TABLE_TYPE& BLUE, int32_t MAX_INDEX, int32_t& ERROR);

// The colour table built from the three constant tables, once per process.
const LOOK_UP_ARR& LOOK_TABLE();

// The colour of one index as ui::Color takes it (the top byte is 0).
inline uint32_t index_colour(uint8_t index) {
    return static_cast<uint32_t>(LOOK_TABLE()[index]);
}

} // namespace vistel
