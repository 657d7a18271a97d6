/*
 * Holds the one hot-spot unit and resets it together with the store's show fields.
 */
#include "views/hotspot/film_unit.h"

#include "store/store.h"

namespace vistel {

namespace {
FilmUnit& create_film_unit() {
    // Built on the first call, which the initialisation of film1 makes.
    static FilmUnit unit;
    return unit;
}
} // namespace

FilmUnit& film1 = create_film_unit();

void start_film_unit() {
    store.SOVETID = 0;
    store.STOPSHOW = true;
    store.SHOW_FIL = 0;
    store.FILMZOOM = 1;
    film1.NUMB_OF_FILES = 0;
    film1.MYBITMAP = ui::Bitmap{};
    film1.MYRECT = {};
    film1.shown_point = 0;
    film1.shown_cells = 0;
}

} // namespace vistel
