/*
 * Keeps the two scale ends in the store in step with the edits that show them. Typed text goes
 * through READ_REAL into the store, and stored values go back out through HPSRR. Without a loaded
 * set the handlers leave the scale ends alone.
 */
#include "views/full/full_scale.h"

#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/fields.h"
#include "support/frequency.h"
#include "support/number_text.h"
#include "views/full/full_colour.h"
#include "views/full/full_picture.h"
#include "views/full/full_unit.h"

namespace vistel::fulla {

namespace {

FieldCheck read_scale_end(const std::string& text, float& scale_end) {
    if (!store.FILES_READ)
        return FieldCheck::NotRead;
    return READ_REAL(text, scale_end) ? FieldCheck::Accepted : FieldCheck::Rejected;
}

} // namespace

FieldCheck EDIT1CHANGE(const std::string& text) {
    return read_scale_end(text, store.LOWERFULLA);
}

FieldCheck EDIT2CHANGE(const std::string& text) {
    return read_scale_end(text, store.UPPERFULLA);
}

void take_default_limits() {
    // An extreme of 0.01 m2 gives -20 dB and one of 100 m2 gives 20 dB.
    store.LOWERFULLA = scale_end_db(store.MIN_VAL[store.FREQNR]);
    store.UPPERFULLA = scale_end_db(store.MAX_VAL[store.FREQNR]);
}

void write_limit_edits(FullView& FULL) {
    // Each text is made from the store as it stands when it is written: the
    // first edit's handler has already run when the second text is made.
    FULL.set_lower_text(HPSRR(store.LOWERFULLA, 5));
    FULL.set_upper_text(HPSRR(store.UPPERFULLA, 5));
}

void write_scale_edits(FullView& FULL) {
    write_limit_edits(FULL);
    store.HFREQ = static_cast<float>(frequency_ghz(store.WAVE_LNGT[store.FREQNR]));
    FULL.set_frequency_text(HPSRR(store.HFREQ, 6));
}

// The setting is kept even when no set is loaded. Unchecking leaves the current ends as the
// starting values for editing.
void CHECKBOX1CLICK(bool CHECKED, FullView& FULL) {
    unit.USEDEFAULTLIMITS = CHECKED;
    if (!store.FILES_READ)
        return;
    // The ends must be taken before the edits are written, since the texts come from the store.
    if (CHECKED)
        take_default_limits();
    write_scale_edits(FULL);
    ui::seam().process_events();
}

bool reset_for_show() {
    if (!store.FILES_READ)
        return false;
    clear_pick_map();
    store.LOWERFULLA = 0.0f;
    store.UPPERFULLA = 30.0f;
    return true;
}

} // namespace vistel::fulla
