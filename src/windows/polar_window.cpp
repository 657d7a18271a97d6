/*
 * Builds the main window and brings it from empty to showing a loaded result set. The constructor
 * places the controls, binds the handlers and runs FormCreate, which sets the start state in store
 * and makes the range profile window. The first show makes the other two windows, loads the files
 * and hands over to prepare_views, which fills every view. Much of that filling happens
 * indirectly: setting a text or a check runs its handler, so the order of the steps matters.
 */
#include "windows/polar_window.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "load/loading.h"
#include "raster/control_fonts.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/number_text.h"
#include "support/program_path.h"
#include "views/full/full_picture.h"
#include "views/full/full_unit.h"
#include "views/hotspot/film_unit.h"
#include "windows/full_window.h"
#include "windows/hotspot_window.h"
#include "windows/profile_window.h"
#include "windows/readout_tips.h"

namespace vistel {

TForm1* Form1 = nullptr;

// The radio buttons take their group box as parent, so GroupBox1, RadioGroup1 and GroupBox2 must
// be constructed before the buttons inside them.
TForm1::TForm1()
    : Image2(*this), CheckBox1(*this), StaticText3(*this), Edit4(*this), StaticText1(*this),
      StaticText4(*this), Edit3(*this), StaticText2(*this), GroupBox1(*this),
      RadioButton5(GroupBox1), RadioButton6(GroupBox1), RadioButton11(GroupBox1),
      RadioGroup1(*this), RadioButton1(RadioGroup1), RadioButton2(RadioGroup1),
      RadioButton3(RadioGroup1), RadioButton4(RadioGroup1), RadioButton12(RadioGroup1),
      RadioButton13(RadioGroup1), Button1(*this), Button2(*this), Button4(*this), Button5(*this),
      Button6(*this), Button7(*this), Button10(*this), Edit7(*this), Button11(*this),
      Button8(*this), GroupBox2(*this), RadioButton7(GroupBox2), RadioButton8(GroupBox2),
      RadioButton9(GroupBox2), RadioButton10(GroupBox2), StaticText5(*this), Edit5(*this),
      StaticText6(*this), StaticText7(*this), Edit6(*this), StaticText8(*this) {
    Form1 = this;
    set_caption(kForm1Caption);
    set_client_size(610, 598);
    place_controls();
    bind_handlers();
    bind_window_menu();
    // The core reaches the screen through this pointer, which the destructor takes back.
    polar1.screen = this;
    on_create = [this] { FormCreate(); };
    on_show = [this] { FormShow(); };
    on_close = [this] { FormClose(); };
    // Runs last, when the controls are placed and the callbacks set.
    run_create();
}

TForm1::~TForm1() {
    // Both pointers are cleared only if they still name this form, so one that has since been set
    // to another form survives.
    if (Form1 == this)
        Form1 = nullptr;
    if (polar1.screen == this)
        polar1.screen = nullptr;
}

// The radio buttons get captions but no bounds here. Their places depend on the caption fonts, so
// place_group_buttons sets them once FormCreate has applied those.
void TForm1::place_controls() {
    Image2.set_bounds(160, 0, 448, 448);
    CheckBox1.set_bounds(1, 0, 112, 18);
    CheckBox1.set_caption("Use default grids");
    StaticText3.set_position(1, 18);
    StaticText3.set_caption("Outher value:");
    Edit4.set_bounds(69, 18, 50, 21);
    Edit4.set_text("60");
    StaticText1.set_position(124, 22);
    StaticText1.set_caption("dBsm");
    StaticText4.set_position(1, 41);
    StaticText4.set_caption("Center value:");
    Edit3.set_bounds(69, 37, 50, 21);
    Edit3.set_text("0");
    StaticText2.set_position(124, 45);
    StaticText2.set_caption("dBsm");

    GroupBox1.set_bounds(8, 72, 147, 88);
    GroupBox1.set_caption("Plot as function of:");
    RadioButton5.set_caption("Display number");
    RadioButton5.set_checked(true);
    RadioButton6.set_caption("azimuth angle");
    RadioButton11.set_caption("Elevation angle");

    RadioGroup1.set_bounds(1, 160, 153, 121);
    RadioGroup1.set_caption("Polar plot data");
    const struct {
        ui::RadioButton* button;
        const char* caption;
    } data_types[] = {{&RadioButton1, "Sum of rangegates"},  {&RadioButton2, "Data added in phase"},
                      {&RadioButton3, "Only direct RCS"},    {&RadioButton4, "Only double refl."},
                      {&RadioButton12, "Only triple refl."}, {&RadioButton13, "All other refl."}};
    for (const auto& d : data_types)
        d.button->set_caption(d.caption);
    RadioButton1.set_checked(true);

    const struct {
        ui::Button* button;
        int left, top, width;
        const char* caption;
    } buttons[] = {{&Button1, 24, 312, 97, "Start show"},
                   {&Button2, 24, 336, 97, "Pause/Stop"},
                   {&Button4, 24, 360, 97, "Step one forward"},
                   {&Button5, 24, 384, 97, "Step one backward"},
                   {&Button6, 24, 408, 97, "Save Korvex.ini"},
                   {&Button7, 1, 464, 97, "Make full picture"},
                   {&Button10, 104, 464, 144, "Save polar plot, size:"},
                   {&Button11, 352, 464, 139, "Save Hot Spot Image"},
                   {&Button8, 504, 464, 93, "Pack micro files"}};
    for (const auto& b : buttons) {
        b.button->set_bounds(b.left, b.top, b.width, 25);
        b.button->set_caption(b.caption);
    }
    Button1.set_default(true);
    // These three stay hidden until prepare_views: Button6 then appears for any set, Button7 only
    // with RUNEVALUATION above 0 and Button8 only when the load asks for it.
    Button6.hide();
    Button7.hide();
    Button8.hide();
    Edit7.set_bounds(256, 464, 80, 19);
    // Stands only until prepare_views writes the plot size.
    Edit7.set_text("Edit7");

    GroupBox2.set_bounds(8, 496, 497, 64);
    GroupBox2.set_caption("Frequency");
    // Start captions, replaced by show_frequency_controls for each frequency that has a caption of
    // its own.
    RadioButton7.set_caption("RadioButton7");
    RadioButton8.set_caption("RadioButton8");
    RadioButton9.set_caption("RadioButton9");
    RadioButton10.set_caption("RadioButton10");
    RadioButton7.set_checked(true);

    StaticText5.set_position(1, 568);
    StaticText5.set_caption("Shov every");
    Edit5.set_bounds(80, 568, 40, 21);
    Edit5.set_text("1");
    StaticText6.set_position(130, 568);
    StaticText6.set_caption("Hot spot image");
    StaticText7.set_position(248, 568);
    StaticText7.set_caption("Interval time between images");
    Edit6.set_bounds(440, 568, 56, 21);
    Edit6.set_text("0");
    StaticText8.set_position(504, 568);
    StaticText8.set_caption("ms");
}

namespace {

constexpr int kRadioHeight = 20;

// The layout places the boxes; their buttons share the part of each box
// below its caption evenly, and that part depends on the caption's font.
void spread_down(ui::GroupBox& box, std::initializer_list<ui::RadioButton*> buttons) {
    const int height = box.client()->height();
    const int n = static_cast<int>(buttons.size());
    // Leaves 8 pixels free on the right: in a client area 145 wide a button runs from 6 to 137.
    const int width = box.client()->width() - 8;
    int k = 0;
    for (ui::RadioButton* b : buttons) {
        // Multiplying before dividing keeps rounding from adding up. With 100 pixels and six
        // buttons the tops are 0, 16, 33, 50, 66 and 83; steps of a rounded 16 would put the last
        // at 80.
        const int top = k * height / n;
        // Even in a box too low for its buttons each one keeps a height of 1.
        b->set_bounds(6, top, width - 6, std::max(height / n, 1));
        ++k;
    }
}

} // namespace

void TForm1::place_group_buttons() {
    spread_down(GroupBox1, {&RadioButton5, &RadioButton6, &RadioButton11});
    spread_down(RadioGroup1, {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4,
                              &RadioButton12, &RadioButton13});
    const int freq_left[] = {8, 120, 240, 368};
    ui::RadioButton* freq[] = {&RadioButton7, &RadioButton8, &RadioButton9, &RadioButton10};
    // Centres the row: a client height of 46 gives 13, and one below 20 gives 0 instead of a
    // negative top.
    const int top = std::max((GroupBox2.client()->height() - kRadioHeight) / 2, 0);
    for (int k = 0; k < 4; ++k)
        freq[k]->set_bounds(freq_left[k], top, 110, kRadioHeight);
}

void TForm1::apply_control_fonts() {
    SETGUICHRS();
    SETRG(RadioGroup1);
    SETGB(GroupBox1);
    SETGB(GroupBox2);
    for (ui::Edit* e : {&Edit3, &Edit4, &Edit5, &Edit6, &Edit7})
        SETED(*e);
    for (ui::StaticText* s : {&StaticText1, &StaticText2, &StaticText3, &StaticText4, &StaticText5,
                              &StaticText6, &StaticText7, &StaticText8})
        SETST(*s);
    SETCB(CheckBox1);
    for (ui::Button* b : {&Button1, &Button2, &Button4, &Button5, &Button6, &Button7, &Button8,
                          &Button10, &Button11})
        SETBUTTON(*b);
    for (ui::RadioButton* r :
         {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5, &RadioButton6,
          &RadioButton7, &RadioButton8, &RadioButton9, &RadioButton10, &RadioButton11,
          &RadioButton12, &RadioButton13})
        SETRBUTT(*r);
}

// Puts store into the state before any set is loaded. FREQNR 1 agrees with RadioButton7, which
// place_controls checked. The fonts go first because the button places are measured from them.
void TForm1::FormCreate() {
    apply_control_fonts();
    place_group_buttons();
    store.FILES_READ = false;
    store.FULLIMAGEDONE = false;
    store.FIRSTPUSH = true;
    store.HOPOVER = 1;
    store.FREQNR = 1;
    store.NUMBER_OF_WAVE_LENGTHS = 1;
    GroupBox2.hide();
    Button6.hide();
    // Made this early, while Fletform and Fullanalysis wait for the first show; handlers that may
    // run in between test their pointer.
    Displayform2 = std::make_unique<TDisplayform2>();
    Displayform2->SHOW();
}

void TForm1::FormShow() {
    // Loading belongs to the first show only; a later show leaves the set and the views alone.
    if (m_loaded)
        return;
    // Set before the work begins, so that a show arriving while a dialog is open does not start a
    // second load.
    m_loaded = true;
    store.WORKDIR = GET_WORK_DIR();
    Displayform2->show();
    // Both windows must exist before the steps below: IMAGEDEVICE takes Fullanalysis, and
    // BEGIN_SCREEN and later prepare_views draw into Fletform.
    Fletform = std::make_unique<TFletform>();
    Fullanalysis = std::make_unique<TFullanalysis>();
    fulla::TRF();
    fulla::IMAGEDEVICE(*Fullanalysis);
    set_color(ui::rgb(0, 128, 0));
    Fletform->show();
    // Stays out of sight until the first push of "Make full picture" shows it.
    Fullanalysis->hide();

    store.ENGANG = true;
    store.SHOW_FIL = 1;
    // Matches "Display number", the button checked when the controls were placed.
    store.SELECTANG = 1.0f;
    store.SELECTPRO = 1;
    store.MICTYPE = 0;
    BEGIN_SCREEN(*Fletform);

    // Files handed over with open_files_at_start take the place of the dialog's answer; without
    // any the user is asked.
    const ui::OpenDialogResult chosen =
        m_files_at_start.empty() ? ask_for_files() : ui::OpenDialogResult::chosen(m_files_at_start);
    const LoadOutcome outcome = load_chosen_files(chosen);
    // The open dialog of the next run starts in this set's folder.
    ui::seam().remember_folder(ui::kOpenedSetFolder, store.WORKDIR);
    prepare_views(outcome.pack_button_visible);
    add_readout_tips(*this);
    // Said once, when the set that could be read is shown.
    m_unreadable = outcome.unreadable;
    if (!m_unreadable.empty())
        ui::seam().show_message(unreadable_files_message(m_unreadable));
}

// Has an effect only before the first show, since the list is read once there.
void TForm1::open_files_at_start(std::vector<std::string> files) {
    m_files_at_start = std::move(files);
}

// Expects a finished load and all three other windows. The plot is drawn first on a provisional
// grid, then the range profiles are processed, the grids found again, and the edits, the hot-spot
// image and the final plot follow.
void TForm1::prepare_views(bool pack_button_visible) {
    if (pack_button_visible)
        Button8.show();

    show_frequency_controls();
    Button6.show();
    if (store.RUNEVALUATION > 0)
        Button7.show();
    // From here on the chart window also asks for the drawn points; until then it keeps to its
    // zeros.
    store.FILES_READ = true;
    store.DNSTEP_ANGLE = loaded_dnstep_angle();

    // Checking the box runs its change handler, which draws the plot on
    // the grid it finds before the range profiles exist.
    store.STARTGRID = 0.0f;
    store.STOPGRID = 50.0f;
    CheckBox1.set_checked(true);

    // The default grids are looked for again after this, because the pass started by the check box
    // ran before the profiles existed.
    PROCMICFILES(*Displayform2);
    SETDISTANCE(*Displayform2);
    FINDDEFAULTGRIDS();
    if (CheckBox1.checked()) {
        store.STARTGRID = store.DEFAULTSTART;
        store.STOPGRID = store.DEFAULTSTOP;
    }

    // Each text set runs the edit's change handler: the values in force are
    // the values shown.
    store.PLOTSIZE = 1024;
    Edit4.set_text(HPSRR(store.STOPGRID, 5));
    Edit3.set_text(HPSRR(store.STARTGRID, 5));
    Edit7.set_text(HPSTR(store.PLOTSIZE, 5));

    film1.NUMB_OF_FILES = store.NUMBEROFFILES;
    store.FILMZOOM = 1;
    // The first image sets the size of the hot-spot window. The steps of a show pass false and
    // keep that size.
    SHOW_ONE_FILE(1, true, *Fletform);

    // Drawn after the edits have been read back, so the plot uses the grid values they show.
    redraw_plot();
    NYLINIE(*Displayform2);
}

void TForm1::show_frequency_controls() {
    const FrequencyControls fc = frequency_controls();
    ui::RadioButton* freq[] = {&RadioButton7, &RadioButton8, &RadioButton9, &RadioButton10};
    GroupBox2.set_visible(fc.group_visible);
    for (int k = 0; k < 4; ++k) {
        freq[k]->set_visible(fc.button_visible[k]);
        // An empty caption leaves the button with the text it has.
        if (!fc.caption[k].empty())
            freq[k]->set_caption(fc.caption[k]);
    }
}

// Closing the main window ends the program, also from inside a running
// show (application.h); nothing is saved on the way out. The show stops
// first, so that a pause between its images that is still running ends at
// once wherever the close comes from.
void TForm1::FormClose() {
    // Only the flag is set here; a running show has to notice it and end by itself.
    store.STOPSHOW = true;
}

} // namespace vistel
