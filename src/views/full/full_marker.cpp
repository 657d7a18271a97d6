#include "views/full/full_marker.h"

namespace vistel::fulla {

namespace {

// A pointer arrow: the head widens from the tip at the top-left corner, the
// stem runs down and to the right from the head's lower edge.
constexpr const char* kArrow[kMarkerHeight] = {
    "X.......", //
    "XX......", //
    "XXX.....", //
    "XXXX....", //
    "XXXXX...", //
    "XXXXXX..", //
    "XXXXXXX.", //
    "XXXXXXXX", //
    "XXXXX...", //
    "XX.XX...", //
    "X...XX..", //
    "....XX..", //
    ".....XX.", //
    ".....XX.", //
    "......XX", //
    "......XX", //
};

} // namespace

void draw_marker(ui::Bitmap& picture) {
    picture.set_size(kMarkerWidth, kMarkerHeight);
    for (int y = 0; y < kMarkerHeight; ++y)
        for (int x = 0; x < kMarkerWidth; ++x)
            picture.set_pixel(x, y, kArrow[y][x] == 'X' ? ui::kBlack : ui::kWhite);
    picture.changed();
}

} // namespace vistel::fulla
