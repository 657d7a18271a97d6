/*
 * Computes display colours from piecewise formulas and packs them into integers, blue highest and
 * red lowest. The formulas in channels_of feed both the three channel tables and the cached packed
 * table, so a changed segment reaches both. SETUP_LOOKUP instead packs whatever channel tables its
 * caller passes.
 */
#include "raster/colour_table.h"

namespace vistel {

namespace {

struct Channels {
    int red, green, blue;
};

// The grey ramp, green-blue start and the run to red are piecewise linear;
// each segment is written as the formula it follows.
Channels channels_of(int i) {
    auto grey = [](int v) { return Channels{v, v, v}; };
    if (i == 0)
        return grey(0);
    if (i == 1)
        return grey(10);
    if (i <= 29)
        return grey(14 + 4 * (i - 2));
    if (i <= 62)
        return grey(124 + 2 * (i - 30));
    if (i <= 70)
        return grey(189 + (i - 63));
    if (i <= 99)
        return grey(198 + 2 * (i - 71));
    if (i <= 108)
        return {0, 195 + 5 * (i - 100), 160 - 10 * (i - 100)};
    // Blue keeps counting from 100 across three segments while green restarts: index 109 gives
    // green 238 and blue 70.
    if (i <= 111)
        return {0, 238 + 3 * (i - 109), 160 - 10 * (i - 100)};
    if (i <= 115)
        return {0, 246 + 2 * (i - 112), 160 - 10 * (i - 100)};
    if (i == 116)
        return {0, 253, 0};
    if (i == 117)
        return {0, 254, 0};
    if (i <= 142)
        return {6 + 6 * (i - 118), 255, 0};
    if (i <= 152)
        return {155 + 5 * (i - 143), 255, 0};
    if (i <= 165)
        return {204 + 4 * (i - 153), 255, 0};
    if (i <= 200)
        return {255, 252 - 3 * (i - 166), 0};
    if (i <= 204)
        return {255, 145 - 5 * (i - 201), 0};
    if (i <= 214)
        return {255, 120 - 10 * (i - 205), 0};
    if (i <= 217)
        return {252 - 3 * (i - 215), 120 - 10 * (i - 205), 0};
    if (i <= 219)
        return {252 - 3 * (i - 215), 0, 0};
    if (i <= 224)
        return {236 - 4 * (i - 220), 0, 0};
    if (i <= 249)
        return {215 - 5 * (i - 225), 0, 0};
    switch (i) {
    case 250:
        return {0, 200, 255};
    case 251:
        return {85, 0, 0};
    case 252:
        return {80, 0, 0};
    case 253:
        return {75, 0, 0};
    case 254:
        return {20, 100, 100};
    default:
        return {0, 0, 255};
    }
}

// The member pointer picks the channel, so one loop serves all three tables.
TABLE_TYPE channel_table(int Channels::*channel) {
    TABLE_TYPE t;
    for (int i = 0; i <= 255; ++i)
        t[i] = static_cast<uint8_t>(channels_of(i).*channel);
    return t;
}

} // namespace

const TABLE_TYPE REED_LOOK_UP_TABLE = channel_table(&Channels::red);
const TABLE_TYPE GREEN_LOOK_UP_TABLE = channel_table(&Channels::green);
const TABLE_TYPE BLUE_LOOK_UP_TABLE = channel_table(&Channels::blue);

void SETUP_LOOKUP(DEVICE_BUFFER_TYPE& DEV_BUF, const TABLE_TYPE& RED, const TABLE_TYPE& GREEN,
                  const TABLE_TYPE& BLUE, int32_t MAX_INDEX, int32_t& ERROR) {
    // The second bound keeps a large MAX_INDEX inside the table; a negative one writes nothing.
    for (int32_t i = 0; i <= MAX_INDEX && i <= MAX_LOOKUP_TABLE; ++i)
        DEV_BUF.LOOK_TABLE[i] = BLUE[i] * 65536 + GREEN[i] * 256 + RED[i];
    ERROR = 0;
}

const LOOK_UP_ARR& LOOK_TABLE() {
    // Built from the channel values directly rather than the three globals,
    // so that a caller running during static initialisation still gets the
    // right colours.
    static const LOOK_UP_ARR table = [] {
        LOOK_UP_ARR t;
        for (int i = 0; i <= 255; ++i) {
            const Channels c = channels_of(i);
            // Index 100 has blue 160, green 195 and red 0, which packs to 0xA0C300.
            t[i] = c.blue * 65536 + c.green * 256 + c.red;
        }
        return t;
    }();
    // The local static is filled by the first call, and concurrent first callers wait for it.
    return table;
}

} // namespace vistel
