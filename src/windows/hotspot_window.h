#pragma once
// The hot-spot image window: the picture of the point the show is at. The
// decoding and drawing are core code (hotspot_drawing.h); the window only
// holds the image control they are copied into, which shows from the first
// image on: before that the window shows its colour, aqua.

#include <cstdint>

#include "toolkit/image_control.h"
#include "toolkit/window.h"

namespace vistel {

// The window's caption: the double quotes belong to it.
inline constexpr const char* kFletformCaption = "Vistel \"HOT SPOTS\"";

class TFletform : public ui::Window {
public:
    TFletform();

    // The picture, filling the client area.
    ui::ImageControl Image1;

    // Creation: the unit's start state.
    void FormCreate();
    // The main window's "Save Hot Spot Image".
    void SAVE1CLICK();
};

// Prepares Image1 before the result set is read; it paints black until the
// first UPDATE_SCREEN.
void BEGIN_SCREEN(TFletform& FFORM);

// Copies MYBITMAP into Image1, first fitting the window's client area to
// the image when SETSIZE is set.
void UPDATE_SCREEN(bool SETSIZE, TFletform& FFORM);

// Decodes and shows point SFIL, then waits SOVETID milliseconds and lets the
// toolkit handle pending events (a click on "Pause/Stop" arrives here).
void SHOW_ONE_FILE(int32_t SFIL, bool SETSIZE, TFletform& FFORM);

} // namespace vistel
