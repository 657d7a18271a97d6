#pragma once
// The colour scale of the full analysis picture: its two edits, "Use
// default limits", and the frequency shown beside them.

#include <string>

#include "views/full/full_view.h"

namespace vistel::fulla {

// What an edit's change handler made of its text.
enum class FieldCheck {
    NotRead,  // no result set is loaded yet: the text is not looked at
    Accepted, // a number: it is the new scale end, the edit turns white
    Rejected, // anything else: the scale end stays, the edit turns red
};

// Change handlers of Edit1 (LOWERFULLA) and Edit2 (UPPERFULLA). They do not
// redraw; "Recalculate" applies the new ends.
FieldCheck EDIT1CHANGE(const std::string& text);
FieldCheck EDIT2CHANGE(const std::string& text);

// The scale ends from the data: 10 log10 of MIN_VAL and MAX_VAL of the
// chosen wavelength (-100 dB for an extreme of 0 m2 or less).
void take_default_limits();

// Edit1 := HPSRR(LOWERFULLA, 5), then Edit2 := HPSRR(UPPERFULLA, 5); each
// is read back by its handler, so the ends become the values shown.
void write_limit_edits(FullView& FULL);

// write_limit_edits, then HFREQ := the chosen wavelength's frequency in
// GHz and Edit3 := HPSRR(HFREQ, 6).
void write_scale_edits(FullView& FULL);

// "Use default limits" clicked, CHECKED its new state.
void CHECKBOX1CLICK(bool CHECKED, FullView& FULL);

// The part of the window's create and show handler that needs no control:
// with a result set loaded, the pick map is emptied and the scale set to
// 0 .. 30 dB. Returns whether a set is loaded, that is whether the handler
// goes on with "Use default limits", the edits and the colour table.
bool reset_for_show();

} // namespace vistel::fulla
