/*
 * Maps an RCS to a colour in two steps: CONVERT places it on the dB scale as an index, and the
 * table built by load_colour_table turns that index into a packed colour. The table has to be
 * loaded before indices are looked up in it.
 */
#include "views/full/full_colour.h"

#include <cmath>

#include "store/store.h"

namespace vistel::fulla {

namespace {
constexpr float kNoLevelDb = -100.0f;
} // namespace

void SETUP_LOOKUP(DEVICE_BUFFER_TYPE& DEV_BUF, const LOOKUP_TABLE_TYPE& LOOK_UP_TABLE,
                  int32_t /*MIN_INDEX*/, int32_t MAX_INDEX, int32_t& ERROR) {
    if (store.FILES_READ) {
        const int32_t top = MAX_INDEX < MAX_LOOKUP_TABLE ? MAX_INDEX : MAX_LOOKUP_TABLE;
        // Each entry packs three channels into one number, the first lowest: channels 1, 2 and 3
        // give 1 + 512 + 196608 = 197121.
        for (int32_t i = 0; i <= top; ++i)
            DEV_BUF.LOOK_TABLE[i] = LOOK_UP_TABLE.TABLE_1[i] + 256 * LOOK_UP_TABLE.TABLE_2[i] +
                                    65536 * LOOK_UP_TABLE.TABLE_3[i];
    }
    ERROR = 0;
}

void load_colour_table() {
    // The channel tables have to be in place before SETUP_LOOKUP reads them.
    unit.LOOK_UP_TABLE.TABLE_1 = REED_LOOK_UP_TABLE;
    unit.LOOK_UP_TABLE.TABLE_2 = GREEN_LOOK_UP_TABLE;
    unit.LOOK_UP_TABLE.TABLE_3 = BLUE_LOOK_UP_TABLE;
    SETUP_LOOKUP(unit.DEV_BUF, unit.LOOK_UP_TABLE, 0, 255, unit.ERROR);
}

int32_t CONVERT(double INP) {
    if (!store.FILES_READ || INP <= 0.0)
        return 0;
    const double d = 10.0 * std::log10(INP);
    const double upper = store.UPPERFULLA;
    const double lower = store.LOWERFULLA;
    if (d > upper)
        return kTopColourIndex;
    if (d < lower)
        return 0;
    // Only equal ends leave an empty span here, with d exactly at that level.
    if (upper == lower)
        return 0;
    // On a scale of -40 to 15 dB one dB spans 220 / 55 = 4 indices, so 0.01 m2, which is -20 dB,
    // gets index 80.
    const double index = std::nearbyint((d - lower) * kTopColourIndex / (upper - lower));
    // Written so that a value that is not a number (damaged data) gives 0.
    if (!(index > 0.0))
        return 0;
    if (index >= kTopColourIndex)
        return kTopColourIndex;
    return static_cast<int32_t>(index);
}

float scale_end_db(float extreme) {
    if (!(extreme > 0.0f))
        return kNoLevelDb;
    return static_cast<float>(10.0 * std::log10(static_cast<double>(extreme)));
}

} // namespace vistel::fulla
