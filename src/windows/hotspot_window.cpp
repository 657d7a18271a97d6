#include "windows/hotspot_window.h"

#include "raster/ui_seam.h"
#include "store/store.h"
#include "views/hotspot/film_unit.h"
#include "views/hotspot/hotspot_drawing.h"
#include "views/hotspot/hotspot_save.h"
#include "views/hotspot/hotspot_screen.h"
#include "views/hotspot/hpsleep.h"

namespace vistel {

namespace {

// The layout: position, client area and font.
constexpr int kLeft = 471;
constexpr int kTop = 99;
constexpr int kClientWidth = 1280;
constexpr int kClientHeight = 746;
constexpr const char* kFontName = "MS Sans Serif";
constexpr int kFontHeight = -11;

// The picture of a fresh image control is black, so the control stays
// hidden, and the window shows its own colour, until an image with pixels
// is copied in.
void show_picture(TFletform& FFORM) {
    if (hotspot_width() > 0 && hotspot_height() > 0)
        FFORM.Image1.show();
}

} // namespace

TFletform::TFletform() : Image1(*this) {
    set_caption(kFletformCaption);
    set_position(kLeft, kTop);
    set_client_size(kClientWidth, kClientHeight);
    set_color(ui::kAqua);
    set_font_name(kFontName);
    set_font_height(kFontHeight);
    Image1.set_align(ui::Align::Client);
    Image1.hide();
    on_create = [this] { FormCreate(); };
    run_create();
}

void TFletform::FormCreate() {
    start_film_unit();
}

void TFletform::SAVE1CLICK() {
    vistel::SAVE1CLICK();
}

void BEGIN_SCREEN(TFletform& FFORM) {
    begin_hotspot_picture(FFORM.Image1.picture());
    FFORM.Image1.refresh();
}

void UPDATE_SCREEN(bool SETSIZE, TFletform& FFORM) {
    if (SETSIZE) {
        // The client area takes the image's size; the outer size follows
        // from the platform's frame, whatever its caption bar measures. One
        // resize for both: the height alone would lay the window out once
        // more for nothing.
        FFORM.set_client_size(hotspot_width(), hotspot_height());
        ui::seam().process_events();
    }
    show_picture(FFORM);
    FFORM.Image1.refresh(copy_hotspot_picture(FFORM.Image1.picture()));
}

void SHOW_ONE_FILE(int32_t SFIL, bool SETSIZE, TFletform& FFORM) {
    if (SETSIZE) {
        // Fitting the window lets the toolkit handle events between the
        // drawing and the copy.
        LOADMICROFILE(SFIL);
        UPDATE_SCREEN(true, FFORM);
    } else {
        const ui::Area changed = load_and_copy_hotspot(SFIL, FFORM.Image1.picture());
        show_picture(FFORM);
        FFORM.Image1.refresh(changed);
    }
    HPSLEEP(store.SOVETID);
}

} // namespace vistel
