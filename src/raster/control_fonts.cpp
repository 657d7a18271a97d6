#include "raster/control_fonts.h"

#include "store/store.h"

namespace vistel {

namespace {

// Face first, then height, then size: the size replaces the height, so the
// order decides the font the control ends with.
void set_font(FontTarget& control, const char* face, int height, int size) {
    control.set_font_name(face);
    control.set_font_height(height);
    control.set_font_size(size);
}

void set_general(FontTarget& control, const char* face) {
    set_font(control, face, -store.GUICHARSIZE1, store.GUICHARSIZE1);
}

} // namespace

void SETGUICHRS() {
    store.GUICHARSIZE1 = 8;
    store.GUICHARSIZE2 = 10;
}

// The negative size gives a positive height: the whole character cell of
// the fixed-width face is GUICHARSIZE2 points high.
void SETEDSPECIAL(FontTarget& E) {
    set_font(E, "Courier", -store.GUICHARSIZE2, -store.GUICHARSIZE2);
}

void SETED(FontTarget& E) {
    set_general(E, "Arial");
}
void SETLA(FontTarget& L) {
    set_general(L, "Arial");
}
void SETST(FontTarget& S) {
    set_general(S, "Arial");
}
void SETCB(FontTarget& C) {
    set_general(C, "Arial");
}
void SETRBUTT(FontTarget& R) {
    set_general(R, "Arial");
}
void SETRADIOGROUP(FontTarget& R) {
    set_general(R, "Arial");
}
void SETBUTTON(FontTarget& B) {
    set_general(B, "Arial");
}
void SETRG(FontTarget& R) {
    set_general(R, "Arial Black");
}
void SETGB(FontTarget& G) {
    set_general(G, "Arial Black");
}

} // namespace vistel
