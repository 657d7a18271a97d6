#pragma once
// The full analysis picture as a map: the marker that follows the current
// viewing point, and a click that selects the point owning a pixel.

#include <cstdint>

#include "views/full/full_view.h"

namespace vistel::fulla {

// Moves the marker's tip to the last pixel painted for point SFIL, once a
// picture exists. A point that owns no pixel leaves it where an earlier
// picture put it.
void SETIMAGE2POS(int32_t SFIL, FullView& FULL);
// The same for the registered window, when there is one.
void SETIMAGE2POS(int32_t SFIL, FullView* FULL);

// A click at pixel (X, Y) of the picture: XPOS, YPOS := X, Y, and when a
// point owns that pixel it becomes the current display number SHOW_FIL.
// A position outside the pick map 0 .. 640 selects nothing. Nothing is
// redrawn.
void IMAGE1CLICK(int32_t X, int32_t Y);

} // namespace vistel::fulla
