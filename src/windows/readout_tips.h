#pragma once
// The value under the mouse as a tooltip in the four windows' pictures:
// the polar plot, the hot-spot image, the range profiles and the full
// analysis picture. Nothing is drawn and no control is added.

#include <string>

namespace vistel {

class TForm1;

// Hooks the tips into FORM's picture and those of the windows it owns; the
// windows must exist (after the main window's first show).
void add_readout_tips(TForm1& form);

// The polar plot's points and scale made those of the window's plot again,
// after a plot drawn at another size (a saved plot, a video's), by drawing
// it off screen at the window's size: the screen, the radial line and the
// full analysis marker stay as they are.
void refit_plot_points(TForm1& form);

// The tips' texts at a pixel of each picture, as the tips show them; empty
// for none.
std::string polar_tip_at(TForm1& form, int x, int y);
std::string hotspot_tip_at(int x, int y);
std::string profile_tip_at(TForm1& form, int x, int y);
std::string full_tip_at(TForm1& form, int x, int y);

} // namespace vistel
