// The main window's handlers: the show, the plot's choices and edits, the
// save buttons and the two writing commands. Each forwards to the core.

#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/number_text.h"
#include "views/full/full_pick.h"
#include "views/full/full_picture.h"
#include "views/polar/main_commands.h"
#include "windows/full_window.h"
#include "windows/hotspot_window.h"
#include "windows/polar_window.h"
#include "windows/profile_window.h"

namespace vistel {

// Called after place_controls, so the texts and checks set there run none of these handlers. Later
// changes made by code do run them, and prepare_views and SETFREQUENCY rely on that.
void TForm1::bind_handlers() {
    Button1.on_click = [this] { Button1Click(); };
    Button2.on_click = [this] { Button2Click(); };
    Button4.on_click = [this] { Button4Click(); };
    Button5.on_click = [this] { Button5Click(); };
    Button6.on_click = [this] { Button6Click(); };
    Button7.on_click = [this] { Button7Click(); };
    Button8.on_click = [this] { Button8Click(); };
    Button10.on_click = [this] { Button10Click(); };
    Button11.on_click = [this] { Button11Click(); };
    CheckBox1.on_change = [this] { CheckBox1Change(); };
    const struct {
        ui::RadioButton* button;
        PolarData data;
    } data_types[] = {
        {&RadioButton1, PolarData::SumOfRangegates}, {&RadioButton2, PolarData::AddedInPhase},
        {&RadioButton3, PolarData::OnlyDirect},      {&RadioButton4, PolarData::OnlyDouble},
        {&RadioButton12, PolarData::OnlyTriple},     {&RadioButton13, PolarData::AllOther}};
    // The data type is captured by value because the table is gone by the time of a click.
    for (const auto& d : data_types)
        d.button->on_click = [this, data = d.data] { DataTypeClick(data); };
    // The modes follow the captions: 1 is the display number, 2 the azimuth angle and 3 the
    // elevation angle.
    RadioButton5.on_click = [this] { AngleModeClick(1.0f); };
    RadioButton6.on_click = [this] { AngleModeClick(2.0f); };
    RadioButton11.on_click = [this] { AngleModeClick(3.0f); };
    ui::RadioButton* frequencies[] = {&RadioButton7, &RadioButton8, &RadioButton9, &RadioButton10};
    // Frequencies count from 1 and the array from 0, so RadioButton7 selects 1 and RadioButton10
    // selects 4.
    for (int32_t k = 1; k <= 4; ++k)
        frequencies[k - 1]->on_click = [this, k] { FrequencyClick(k); };
    Edit3.on_change = [this] { Edit3Change(); };
    Edit4.on_change = [this] { Edit4Change(); };
    Edit5.on_change = [this] { Edit5Change(); };
    Edit6.on_change = [this] { Edit6Change(); };
    Edit7.on_change = [this] { Edit7Change(); };
}

void TForm1::Button1Click() {
    START_SHOW(*this);
}

void TForm1::Button2Click() {
    // Only raises the flag. The click can arrive during a show because SHOW_ONE_FILE lets the
    // toolkit handle events while it waits.
    store.STOPSHOW = true;
}

void TForm1::Button4Click() {
    step_forward(*this);
}

void TForm1::Button5Click() {
    step_backward(*this);
}

void TForm1::Button6Click() {
    save_setup_command();
}

void TForm1::Button7Click() {
    Button7.set_font_color(ui::kRed);
    Button7.set_caption(kPleaseWaitButtonCaption);
    // Lets the red waiting caption appear before the long calculation starts.
    ui::seam().process_events();
    // The window is shown on the first push only, and before the picture is made: showing it runs
    // its FormCreate, which resets limits and pick map.
    if (store.FIRSTPUSH) {
        Fullanalysis->show();
        store.FIRSTPUSH = false;
    }
    fulla::SETFULLPICTURE(*Fullanalysis);
    // Colour and caption are put back while the button is hidden, ready for the next time it is
    // shown.
    Button7.hide();
    Button7.set_font_color(ui::kBlack);
    Button7.set_caption(kMakeFullPictureCaption);
    ui::seam().process_events();
}

void TForm1::Button8Click() {
    pack_micro_files_command();
}

void TForm1::Button10Click() {
    save_polar_plot_click();
}

void TForm1::Button11Click() {
    // The hot-spot window does not exist until the first show of this form.
    if (Fletform)
        Fletform->SAVE1CLICK();
}

void TForm1::CheckBox1Change() {
    SETUPPOLAR();
}

void TForm1::DataTypeClick(PolarData data) {
    // Filled before SETUPPOLAR so that its redraw already has the new data type.
    fill_totalrcs(data);
    SETUPPOLAR();
}

void TForm1::AngleModeClick(float mode) {
    store.SELECTANG = mode;
    SETUPPOLAR();
}

void TForm1::FrequencyClick(int32_t wavelength) {
    store.FREQNR = wavelength;
    SETFREQUENCY();
}

// Brings grids, edits, plot and profile line into agreement after a choice. The default grids are
// found every time but taken over only while the box is checked; unchecked, the grid in force
// stays and is written out again.
void TForm1::SETUPPOLAR() {
    FINDDEFAULTGRIDS();
    if (CheckBox1.checked()) {
        store.STARTGRID = store.DEFAULTSTART;
        store.STOPGRID = store.DEFAULTSTOP;
    }
    // Each text set runs the edit's handler, which reads the value back
    // from the text shown and redraws.
    Edit4.set_text(HPSRR(store.STOPGRID, 5));
    Edit3.set_text(HPSRR(store.STARTGRID, 5));
    // The drawing done by Edit4's handler came before Edit3 was read back; this one comes after
    // both.
    redraw_plot();
    show_profile_line();
}

void TForm1::SETFREQUENCY() {
    // A change of frequency always returns to "Sum of rangegates"; checking
    // it runs its click handler when it was not checked.
    RadioButton1.set_checked(true);
    // Comes after the check above, whose click handler may just have filled the totals.
    fill_totalrcs_for_profile();
    if (Displayform2)
        PROCMICFILES(*Displayform2);
    // Any pass started by the click handler ran before the profiles were processed for this
    // frequency, so the grids and the plot are set up again.
    SETUPPOLAR();
    ui::seam().process_events();
}

void TForm1::mark(ui::Edit& edit, bool accepted) {
    edit.set_color(accepted ? ui::kWhite : ui::kRed);
}

void TForm1::Edit4Change() {
    // The redraw follows whether the text was accepted or not; only the colour tells the two
    // apart.
    mark(Edit4, read_outer_value(Edit4.text()));
    redraw_plot();
    show_profile_line();
}

void TForm1::Edit3Change() {
    mark(Edit3, read_centre_value(Edit3.text()));
    redraw_plot();
    show_profile_line();
}

void TForm1::Edit5Change() {
    mark(Edit5, read_show_step(Edit5.text()));
}

void TForm1::Edit6Change() {
    mark(Edit6, read_show_interval(Edit6.text()));
}

void TForm1::Edit7Change() {
    mark(Edit7, read_plot_size(Edit7.text()));
}

void TForm1::redraw_plot() {
    // Drawn at the size of Image2 on screen; the size typed in Edit7 is not passed here.
    BLUE_LINE(store.CALCDATA, true, BITMAPP, Image2.width(), Image2.height());
}

ui::Bitmap& TForm1::image2_picture() {
    return Image2.picture();
}

void TForm1::refresh_image2(const ui::Area& area) {
    Image2.refresh(area);
}

void TForm1::mark_full_analysis(int32_t display_number) {
    // The pointer is null until FormShow has made the window.
    fulla::SETIMAGE2POS(display_number, Fullanalysis.get());
}

void TForm1::show_hotspot(int32_t point) {
    if (Fletform)
        SHOW_ONE_FILE(point, false, *Fletform);
}

void TForm1::show_profile_line() {
    if (Displayform2)
        NYLINIE(*Displayform2);
}

} // namespace vistel
