#include "views/hotspot/hotspot_screen.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "store/store.h"
#include "support/parallel_policy.h"
#include "views/hotspot/film_unit.h"
#include "views/hotspot/hotspot_drawing.h"

namespace vistel {

void begin_hotspot_picture(ui::Bitmap& picture) {
    film1.MYRECT = {0, 0, store.MAX_COL, store.MAX_ROW};
    picture.canvas().set_copy_mode(ui::CopyMode::BLACKNESS);
    film1.MYBITMAP.canvas().rectangle(film1.MYRECT);
    picture.canvas().copy_rect(film1.MYRECT, film1.MYBITMAP.canvas(), film1.MYRECT);
}

namespace {

// MYRECT, the picture's size and copy mode as the copy of the image takes
// them.
void prepare_copy(ui::Bitmap& picture) {
    const int32_t w = hotspot_width();
    const int32_t h = hotspot_height();
    film1.MYRECT = {0, 0, w, h};
    if (picture.width() < w || picture.height() < h)
        picture.set_size(std::max(picture.width(), w), std::max(picture.height(), h));
    picture.canvas().set_copy_mode(ui::CopyMode::SRCCOPY);
}

void append(ui::Area& to, const std::vector<ui::Rect>& rects) {
    to.rects.insert(to.rects.end(), rects.begin(), rects.end());
}

} // namespace

ui::Area copy_hotspot_picture(ui::Bitmap& picture) {
    prepare_copy(picture);
    // Successive points of a show differ in their spots: only those pixels
    // are written, and only their area needs a repaint.
    return picture.canvas().copy_rect_changes(film1.MYRECT, film1.MYBITMAP.canvas(), film1.MYRECT);
}

ui::Area load_and_copy_hotspot(int32_t SFIL, ui::Bitmap& picture) {
    prepare_copy(picture);
    const ui::Rect r = film1.MYRECT;
    // A band's rectangles by its first block of rows, so that they join in
    // the order of the rows, as the whole copy gives them.
    std::vector<std::vector<ui::Rect>> bands(
        static_cast<std::size_t>(row_blocks(std::max(r.height(), 0), kPictureRowBlock)));
    std::atomic<bool> copied{true};
    const HotspotBandDrawn copy_band = [&](int first, int last) {
        const auto block = static_cast<std::size_t>(first / kPictureRowBlock);
        if (block >= bands.size() || !picture.canvas().copy_band_changes(
                                         r, film1.MYBITMAP.canvas(), r, first, last, bands[block]))
            copied.store(false);
    };
    const LoadedImage loaded = load_micro_file(SFIL, &copy_band);
    ui::Area area;
    for (const std::vector<ui::Rect>& rects : bands)
        append(area, rects);
    picture.changed(area);
    if (!loaded.drawn_in_bands || !copied.load()) {
        // The bitmap was drawn again after its bands were copied, or some
        // band was not: the whole copy, which compares, takes what is left.
        append(area, copy_hotspot_picture(picture).rects);
    }
    return area;
}

} // namespace vistel
