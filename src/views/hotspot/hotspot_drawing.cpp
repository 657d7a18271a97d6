#include "views/hotspot/hotspot_drawing.h"

#include <algorithm>

#include "raster/colour_table.h"
#include "store/store.h"
#include "views/hotspot/film_unit.h"

namespace vistel {

namespace {

// The picture's size in one dimension; an empty or absurd size gives 0
// rather than overflowing.
int32_t picture_extent(int32_t cells, int32_t zoom) {
    if (cells <= 0 || zoom <= 0)
        return 0;
    const int64_t extent = static_cast<int64_t>(cells) * zoom;
    return extent > INT32_MAX ? 0 : static_cast<int32_t>(extent);
}

// The common case, one pixel per cell, kept free of the zoom loop so that
// a frame costs little more than the memory it writes.
void draw_row_unzoomed(ui::Color* row, const int32_t* cell, int32_t count,
                       const HotspotPalette& palette) {
    for (int32_t k = 0; k < count; ++k)
        row[k] = palette[static_cast<uint8_t>(cell[k])];
}

} // namespace

HotspotPalette hotspot_palette() {
    HotspotPalette palette{};
    for (int v = 0; v < 256; ++v)
        palette[static_cast<std::size_t>(v)] = index_colour(static_cast<uint8_t>(v));
    palette[254] = kHotspotColour254;
    palette[255] = kHotspotColour255;
    return palette;
}

int32_t hotspot_width() {
    return picture_extent(store.MAX_COL, store.FILMZOOM);
}
int32_t hotspot_height() {
    return picture_extent(store.MAX_ROW, store.FILMZOOM);
}

void draw_hotspot_cells(ui::Bitmap& bitmap, int32_t cells) {
    const int32_t cols = store.MAX_COL;
    const int32_t zoom = store.FILMZOOM;
    if (cols <= 0 || zoom <= 0 || cells <= 0 || !hotspot_size_fits(cols, store.MAX_ROW))
        return;
    const HotspotPalette palette = hotspot_palette();
    for (int32_t r = 1; (r - 1) * cols < cells; ++r) {
        const int32_t in_row = std::min(cols, cells - (r - 1) * cols);
        const int32_t* cell = store.FILMIMAGE[r].at_ptr(1);
        for (int32_t b = 0; b < zoom; ++b) {
            const int y = (r - 1) * zoom + b;
            if (y >= bitmap.height())
                return;
            ui::Color* row = bitmap.row(y);
            const int32_t width = bitmap.width();
            if (zoom == 1) {
                draw_row_unzoomed(row, cell, std::min(in_row, width), palette);
                continue;
            }
            int32_t x = 0;
            for (int32_t k = 0; k < in_row && x < width; ++k) {
                // FILMIMAGE holds bytes in a table of integers: a colour
                // index is the low byte.
                const ui::Color c = palette[static_cast<uint8_t>(cell[k])];
                const int32_t end = std::min(x + zoom, width);
                for (; x < end; ++x)
                    row[x] = c;
            }
        }
    }
}

LoadedImage load_micro_file(int32_t SFIL, const HotspotBandDrawn* band_drawn) {
    ui::Bitmap& bitmap = film1.MYBITMAP;
    const int32_t w = hotspot_width();
    const int32_t h = hotspot_height();
    bitmap.set_height(h);
    bitmap.set_width(w);

    LoadedImage loaded;
    if (store.FILMZOOM != 1) {
        bitmap.canvas().rectangle(0, 0, w, h);
        loaded.decoded = decode_hotspot_in_bands(SFIL);
        draw_hotspot_cells(bitmap, loaded.decoded.cells);
        bitmap.changed();
        film1.shown_point = SFIL;
        film1.shown_cells = loaded.decoded.cells;
        return loaded;
    }
    // One pixel per cell: the runs are drawn as they are decoded, a fill per
    // run. A full image covers every pixel of the rectangle, so only an image
    // cut short needs it, under the cells decoded.
    const HotspotPalette palette = hotspot_palette();
    const HotspotPixels pixels{&bitmap, &palette, band_drawn};
    loaded.decoded = decode_hotspot_in_bands(SFIL, &pixels);
    loaded.drawn_in_bands =
        loaded.decoded.status == HotspotSection::Full && w == store.MAX_COL && h == store.MAX_ROW;
    if (!loaded.drawn_in_bands) {
        bitmap.canvas().rectangle(0, 0, w, h);
        draw_hotspot_cells(bitmap, loaded.decoded.cells);
    }
    bitmap.changed();
    film1.shown_point = SFIL;
    film1.shown_cells = loaded.decoded.cells;
    return loaded;
}

HotspotDecode LOADMICROFILE(int32_t SFIL) {
    return load_micro_file(SFIL, nullptr).decoded;
}

} // namespace vistel
