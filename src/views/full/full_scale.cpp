#include "views/full/full_scale.h"

#include "shell/store.h"
#include "support/fields.h"
#include "support/frequency.h"
#include "support/number_text.h"
#include "toolkit/ui_seam.h"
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

void TAKE_DEFAULT_LIMITS() {
    store.LOWERFULLA = SCALE_END_DB(store.MIN_VAL[store.FREQNR]);
    store.UPPERFULLA = SCALE_END_DB(store.MAX_VAL[store.FREQNR]);
}

void WRITE_LIMIT_EDITS(FullView& FULL) {
    // Each text is made from the store as it stands when it is written: the
    // first edit's handler has already run when the second text is made.
    FULL.set_lower_text(HPSRR(store.LOWERFULLA, 5));
    FULL.set_upper_text(HPSRR(store.UPPERFULLA, 5));
}

void WRITE_SCALE_EDITS(FullView& FULL) {
    WRITE_LIMIT_EDITS(FULL);
    store.HFREQ = static_cast<float>(FREQUENCY_GHZ(store.WAVE_LNGT[store.FREQNR]));
    FULL.set_frequency_text(HPSRR(store.HFREQ, 6));
}

void CHECKBOX1CLICK(bool CHECKED, FullView& FULL) {
    unit.USEDEFAULTLIMITS = CHECKED;
    if (!store.FILES_READ)
        return;
    if (CHECKED)
        TAKE_DEFAULT_LIMITS();
    WRITE_SCALE_EDITS(FULL);
    ui::seam().process_events();
}

bool RESET_FOR_SHOW() {
    if (!store.FILES_READ)
        return false;
    CLEAR_PICK_MAP();
    store.LOWERFULLA = 0.0f;
    store.UPPERFULLA = 30.0f;
    return true;
}

} // namespace vistel::fulla
