#pragma once
// State of the hot-spot image unit that lives as long as the program: the
// off-screen picture of the point drawn last, the area copied from it to
// the window, and the window's copy of the number of points.

#include <cstdint>

#include "raster/bitmap.h"

namespace vistel {

struct FilmUnit {
    // MAX_COL x FILMZOOM by MAX_ROW x FILMZOOM pixels once a point is drawn.
    ui::Bitmap MYBITMAP;
    // The rectangle copied from MYBITMAP into the window's picture.
    ui::Rect MYRECT;
    // Number of points of the show; the main window steps through 1..this.
    int32_t NUMB_OF_FILES = 0;
    // The point MYBITMAP was drawn for last and how many of its cells, in
    // row order, were decoded (the rest shows the empty rectangle), so that
    // the value under the mouse is read only where the picture shows one.
    int32_t shown_point = 0;
    int32_t shown_cells = 0;
};

// The one hot-spot unit of the process.
extern FilmUnit& film1;

// The state the hot-spot window starts with: no pause, the show stopped, no
// point shown, zoom 1, no points, and an empty MYBITMAP that holds no
// point's image.
void start_film_unit();

} // namespace vistel
