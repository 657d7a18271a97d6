// Preparation of the range profile picture and the handlers of the window's
// edits and buttons.

#include "raster/bmp_file.h"
#include "raster/bmp_save_name.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/fields.h"
#include "support/number_text.h"
#include "support/program_path.h"
#include "views/profile/profile_display.h"

namespace vistel {

// OPSTART makes STARTOVER return at once, so the scale handlers that SHOW sets off only store
// their values until PROCMICFILES clears it.
void ProfileDisplay::form_create() {
    store.OPSTART = true;
    store.WORKDIR = GET_WORK_DIR();
    SCALE_FAKTOR = -10.0f;
    SCALE_AREA = 40.0f;
    DNUMBER_OF_LINES = 1;
    DISPLAY_NUMBER = 1;
    DPIXEL_FAKTOR = 1;
    store.RANGEGATESIZE = 0.5f;
    OFFSETESIZE = 0.0f;
    store.NOOLDLINE = true;
}

void ProfileDisplay::SHOW() {
    int32_t error = 0;
    INITIALIZE(error);
    m_face.set_background(ui::kGreen);
    INIT_CHR(CIMA, error);
    if (error != 0)
        return;
    // Each of these runs the field's change handler; before any data is
    // loaded (OPSTART) they redraw nothing.
    m_face.set_text(ProfileField::Edit2, "No data yet.");
    // The handler reads the printed text back, so SCALE_FAKTOR becomes the value as shown.
    m_face.set_text(ProfileField::Edit10, HPSRR(static_cast<double>(SCALE_FAKTOR), 6));
    m_face.set_text(ProfileField::Edit11, HPSRR(static_cast<double>(SCALE_AREA), 6));
    m_face.set_text(ProfileField::Edit6, HPSTR(DNUMBER_OF_LINES, 6));
    m_face.set_text(ProfileField::Edit7, HPSTR(DISPLAY_NUMBER, 6));
    m_face.set_text(ProfileField::Edit12, HPSTR(DPIXEL_FAKTOR, 6));
    m_face.set_text(ProfileField::Edit5, HPSRR(static_cast<double>(store.RANGEGATESIZE), 6));
    m_face.set_text(ProfileField::Edit4, "HH");
    m_face.set_text(ProfileField::Edit3, HPSRR(static_cast<double>(store.HFREQ), 6));
    m_face.set_text(ProfileField::Edit1, "0.0");
    m_face.set_text(ProfileField::Edit8, "0.0");
    m_face.set_text(ProfileField::Edit13, "0.0");
    WRITE_LOG_SCALE(static_cast<float>(LOWER_SCALE), static_cast<float>(UPPER_SCALE), error);
}

void ProfileDisplay::set_accepted(ProfileField field, bool accepted) {
    m_face.set_field_color(field, accepted ? ui::kWhite : ui::kRed);
}

// Unreadable text puts the start back to -10, turns the field red and still calls STARTOVER, so
// the picture follows the fallback.
void ProfileDisplay::Edit10Change(const std::string& text) {
    float value = 0.0f;
    const bool accepted = READ_REAL(text, value);
    SCALE_FAKTOR = accepted ? value : -10.0f;
    set_accepted(ProfileField::Edit10, accepted);
    STARTOVER();
}

void ProfileDisplay::Edit11Change(const std::string& text) {
    float value = 0.0f;
    const bool accepted = READ_REAL(text, value);
    SCALE_AREA = accepted ? value : 40.0f;
    set_accepted(ProfileField::Edit11, accepted);
    STARTOVER();
}

void ProfileDisplay::Edit12Change(const std::string& text) {
    // Fewer than one pixel per point would paint no data and divide the
    // range labels by zero; such a value is refused like an unreadable one.
    int32_t value = 0;
    const bool accepted = READ_INTEGER(text, value) && value >= 1;
    DPIXEL_FAKTOR = accepted ? value : 1;
    set_accepted(ProfileField::Edit12, accepted);
    // A refused value, such as 0, sets the factor to 1 but leaves the picture as it is; the next
    // redraw uses the 1.
    if (accepted)
        STARTOVER();
}

void ProfileDisplay::Edit9Change(const std::string& text) {
    float value = 0.0f;
    const bool accepted = READ_REAL(text, value);
    OFFSETESIZE = accepted ? value : 0.0f;
    set_accepted(ProfileField::Edit9, accepted);
    if (!accepted)
        return;
    FIND_DISPLAY_DATA();
    UPDATE_SCREEN();
    FIND_IMAGE();
    // FIND_IMAGE has painted the bands without a tint, and OLD_LINE still holds indices of the
    // former picture. The flag makes the next NYLINIE skip restoring them over the new band.
    store.NOOLDLINE = true;
}

// Only stores the rows per band; the picture changes when DISPLAY_IMAGE next lays out the bands.
void ProfileDisplay::Edit6Change(const std::string& text) {
    int32_t value = 0;
    const bool accepted = READ_INTEGER(text, value);
    DNUMBER_OF_LINES = accepted ? value : 1;
    set_accepted(ProfileField::Edit6, accepted);
}

// Must not redraw: DISPLAY_IMAGE sets this field itself, so a redraw from here would call itself
// again. Unreadable text replaces a positive gate size by 1.0 and marks the field red, while a
// size of 0 or less is kept and the field stays white.
void ProfileDisplay::Edit5Change(const std::string& text) {
    float value = 0.0f;
    if (READ_REAL(text, value)) {
        store.RANGEGATESIZE = value;
        set_accepted(ProfileField::Edit5, true);
    } else if (store.RANGEGATESIZE > 0.0f) {
        store.RANGEGATESIZE = 1.0f;
        set_accepted(ProfileField::Edit5, false);
    } else {
        set_accepted(ProfileField::Edit5, true);
    }
}

void ProfileDisplay::RadioButton1Click() {
    // Stored first, because PROCMICFILES reads SELECTPRO to choose which profile the lines are
    // built from.
    store.SELECTPRO = 2;
    PROCMICFILES();
    store.NOOLDLINE = true;
    m_face.set_caption("Height Profile");
}

void ProfileDisplay::RadioButton2Click() {
    store.SELECTPRO = 1;
    PROCMICFILES();
    store.NOOLDLINE = true;
    m_face.set_caption("High Resolution Range Profile");
}

void ProfileDisplay::fit_raster_to_picture() {
    const int32_t width = BITMAP.width();
    const int32_t height = BITMAP.height();
    BITMAP.set_size(m_face.picture_width(), m_face.picture_height());
    // After a real resize the row flags no longer describe the difference, so a full copy is asked
    // for; an unchanged size keeps the cheaper row copy.
    if (BITMAP.width() != width || BITMAP.height() != height)
        m_mirror.forget();
}

void ProfileDisplay::Button1Click() {
    fit_raster_to_picture();
    ui::SaveDialogRequest request;
    request.file_name = "HRRImage.bmp";
    request.filter = "bmp files (*.bmp)|*.bmp";
    request.kind = "profile_image";
    const ui::SaveDialogResult answer = ui::seam().run_save_dialog(request);
    if (!answer.accepted)
        return;
    // The picture may have changed size while the dialog was open, so the raster is fitted again
    // before it is written.
    fit_raster_to_picture();
    // The blue tint is painted on the picture alone, so the saved raster shows the current point's
    // band in its plain colours.
    const ui::BmpStatus saved = ui::save_bmp(BITMAP, bmp_save_name(answer.file_name));
    if (!saved)
        ui::seam().show_message(saved.message);
}

} // namespace vistel
