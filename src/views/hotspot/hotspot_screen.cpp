#include "views/hotspot/hotspot_screen.h"

#include <algorithm>

#include "shell/store.h"
#include "views/hotspot/film_unit.h"
#include "views/hotspot/hotspot_drawing.h"

namespace vistel {

void begin_hotspot_picture(ui::Bitmap& picture) {
    film1.MYRECT = {0, 0, store.MAX_COL, store.MAX_ROW};
    picture.canvas().set_copy_mode(ui::CopyMode::BLACKNESS);
    film1.MYBITMAP.canvas().rectangle(film1.MYRECT);
    picture.canvas().copy_rect(film1.MYRECT, film1.MYBITMAP.canvas(), film1.MYRECT);
}

ui::Area copy_hotspot_picture(ui::Bitmap& picture) {
    const int32_t w = hotspot_width();
    const int32_t h = hotspot_height();
    film1.MYRECT = {0, 0, w, h};
    if (picture.width() < w || picture.height() < h)
        picture.set_size(std::max(picture.width(), w), std::max(picture.height(), h));
    picture.canvas().set_copy_mode(ui::CopyMode::SRCCOPY);
    // Successive points of a show differ in their spots: only those pixels
    // are written, and only their area needs a repaint.
    return picture.canvas().copy_rect_changes(film1.MYRECT, film1.MYBITMAP.canvas(), film1.MYRECT);
}

} // namespace vistel
