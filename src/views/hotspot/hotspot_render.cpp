/*
 * Refuses a point outside the loaded set before any form is made, then leaves the picture in film1
 * and returns only success or a message.
 */
#include "views/hotspot/hotspot_render.h"

#include "shell/store.h"
#include "views/hotspot/film_unit.h"
#include "views/hotspot/hotspot_window.h"

namespace vistel {

HotspotRender render_hotspot(int32_t point) {
    if (point < 1 || point > store.NUMBEROFFILES)
        return {false, "point " + std::to_string(point) + " is not in 1.." +
                           std::to_string(store.NUMBEROFFILES)};
    TFletform form;
    BEGIN_SCREEN(form);
    film1.NUMB_OF_FILES = store.NUMBEROFFILES;
    store.FILMZOOM = 1;
    SHOW_ONE_FILE(1, true, form);
    // The call above already shows point 1; asking for point 5 loads 1, then 5.
    if (point != 1)
        SHOW_ONE_FILE(point, false, form);
    return {true, {}};
}

} // namespace vistel
