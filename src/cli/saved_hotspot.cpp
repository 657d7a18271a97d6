#include "cli/saved_pictures.h"
#include "views/hotspot/film_unit.h"
#include "windows/polar_window.h"

namespace vistel::cli {

ui::Bitmap saved_hotspot_picture(TForm1& form, int32_t point) {
    // A frame of the show: decode and draw the point, copy it into the
    // window unfitted, then the pause of "Interval time between images".
    SHOW_ONE_FILE(point, false, *form.Fletform);
    return film1.MYBITMAP;
}

} // namespace vistel::cli
