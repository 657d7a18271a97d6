#pragma once
// One uniform control font for every window, set when a window is created.
// Controls take part through FontTarget, so these routines need no toolkit.

#include <string>

namespace vistel {

class FontTarget {
public:
    virtual ~FontTarget() = default;
    virtual void set_font_name(const std::string& face) = 0;
    // A negative height is the character height in pixels without internal
    // leading, a positive one the cell height.
    virtual void set_font_height(int height) = 0;
    // Size in points; a negative size gives a positive height of
    // -size * pixels per inch / 72 (nearest).
    virtual void set_font_size(int size) = 0;
};

void SETGUICHRS();
void SETEDSPECIAL(FontTarget& E);
void SETED(FontTarget& E);
void SETLA(FontTarget& L);
void SETST(FontTarget& S);
void SETCB(FontTarget& C);
void SETRBUTT(FontTarget& R);
void SETRADIOGROUP(FontTarget& R);
void SETBUTTON(FontTarget& B);
void SETRG(FontTarget& R);
void SETGB(FontTarget& G);

} // namespace vistel
