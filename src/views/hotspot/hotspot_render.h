#pragma once
// The hot-spot picture of a loaded set without a display: the picture that
// "Save Hot Spot Image" saves after point N was shown, made by the window's
// own code on a window that is created but never shown (Qt's offscreen
// platform will do). For the command-line tool and for tests.

#include <cstdint>
#include <string>

#include "toolkit/bitmap.h"

namespace vistel {

struct HotspotRender {
    bool ok = false;
    std::string message; // why not, when not ok
};

// Runs what start-up does for the hot-spot window (create it, BEGIN_SCREEN,
// the number of points, zoom 1, point 1 shown fitted), then shows POINT as
// the show does. POINT must lie in 1..NUMBEROFFILES. The picture is
// film1.MYBITMAP, which outlives the window.
HotspotRender render_hotspot(int32_t point);

} // namespace vistel
