#pragma once
// A tooltip that follows the mouse over a control, with a text the caller
// makes for each position: the value under the pointer. No control is
// added; the tip is Qt's own.

#include <functional>
#include <string>

#include "toolkit/control.h"

namespace vistel::ui {

// TEXT_AT gives the tip for a position in the control's own pixels (which
// are its picture's for an image control); an empty text hides the tip. The
// tip goes with the control.
void add_hover_tip(Control& control, std::function<std::string(int x, int y)> text_at);

// The same for a widget of the window layer's own (a chart).
void add_hover_tip(QWidget* widget, std::function<std::string(int x, int y)> text_at);

} // namespace vistel::ui
