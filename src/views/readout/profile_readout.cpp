/*
 * Undoes the layout of the range profile picture: the row gives the viewing point, the column
 * gives the range and, through magnification and shift, the profile cell whose value is shown.
 */
#include "views/readout/profile_readout.h"

#include "store/store.h"
#include "views/profile/profile_display.h"
#include "views/profile/scale_labels.h"
#include "views/readout/point_readout.h"

namespace vistel {

namespace {

// The profile column (0-based, before the shift) that raster column X
// shows, as DISPLAY_IMAGE paints the halves outward from the centre; -1
// where it paints none.
int32_t painted_column(int x, int32_t p) {
    if (p < 1 || x < 0 || x >= NO_OF_PIXELS)
        return -1;
    // Both halves grow outward from between columns 255 and 256. At factor 2, columns 255 and 254
    // show 255 and 253 shows 254, while 256 and 257 show 256.
    if (x <= 255)
        return 255 - (255 - x) / p;
    return 256 + (x - 256) / p;
}

} // namespace

std::optional<ProfileReadout> profile_readout_at(const ProfileDisplay& display, int x, int y) {
    const int32_t lines = display.DNUMBER_OF_LINES >= 1 ? display.DNUMBER_OF_LINES : 1;
    // Rows above TOP_LINE must go before the division below, which rounds toward zero and would
    // put them in the first band.
    if (store.OPSTART || y < TOP_LINE || x < 0 || x >= NO_OF_PIXELS ||
        display.first_line() > display.last_line())
        return std::nullopt;
    ProfileReadout r;
    // With 3 raster lines per band and first point 5, the row 7 below TOP_LINE belongs to point 5
    // + 7 / 3 = 7.
    r.point = display.first_line() + (y - TOP_LINE) / lines;
    if (r.point > display.last_line() || !THRR::contains(r.point))
        return std::nullopt;
    const RangeWindow window = display.range_window(r.point);
    r.range = MARK_AFSTAND(x, window.lowest, window.highest);
    const int32_t q = painted_column(x, display.DPIXEL_FAKTOR);
    const int32_t shifted = q + column_shift(display.OFFSETESIZE, store.RANGEGATESIZE);
    const int32_t highest = x <= 255 ? NO_OF_PIXELS - 2 : NO_OF_PIXELS - 1;
    // Testing q by itself matters, since a positive shift could turn the -1 of an unpainted column
    // into a valid index.
    if (q >= 0 && shifted >= 0 && shifted <= highest && x != MARK1 && x != MARK3) {
        r.profile_column = shifted + 1;
        r.value = store.HRRDATA[r.point][r.profile_column];
    }
    return r;
}

std::string profile_readout_text(const ProfileReadout& readout) {
    std::string text = "Display number " + std::to_string(readout.point) + "\n" +
                       (store.SELECTPRO == 2 ? "Height " : "Range ") + two_decimals(readout.range) +
                       " m";
    if (readout.profile_column > 0)
        text += "\nRCS " + rcs_text(readout.value);
    return text;
}

} // namespace vistel
