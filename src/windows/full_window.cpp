/*
 * Connects the full analysis controls to the core routines in both directions. Clicks and edits
 * are forwarded to fulla functions, and those write back through the FullView methods at the end,
 * which set texts, give out the canvas and move the marker. The first window made registers itself
 * in fulla::Fullanalysis and withdraws when destroyed. Every show runs FormCreate again, so limits
 * typed earlier give way to the defaults when a result set is loaded.
 */
#include "windows/full_window.h"

#include "raster/control_fonts.h"
#include "raster/ui_seam.h"
#include "views/full/full_colour.h"
#include "views/full/full_marker.h"
#include "views/full/full_pick.h"
#include "views/full/full_picture.h"
#include "views/full/full_save.h"
#include "views/full/full_scale.h"

namespace vistel {

namespace {

constexpr int kClientWidth = 823;
constexpr int kClientHeight = 644;
constexpr int kEditWidth = 89;

// A text that was not read says nothing about its validity, so the field keeps the colour it had.
ui::Color field_colour(fulla::FieldCheck check, ui::Color old) {
    switch (check) {
    case fulla::FieldCheck::Accepted:
        return ui::kWhite;
    case fulla::FieldCheck::Rejected:
        return ui::kRed;
    case fulla::FieldCheck::NotRead:
        break;
    }
    return old;
}

} // namespace

TFullanalysis::TFullanalysis()
    : Image1(*this), Image2(*this), CheckBox1(*this), StaticText1(*this), Edit1(*this),
      StaticText2(*this), Edit2(*this), StaticText3(*this), Edit3(*this), Button1(*this),
      Button2(*this), RadioGroup1(*this) {
    set_caption(kFullanalysisCaption);
    set_client_size(kClientWidth, kClientHeight);
    set_color(ui::kSilver);
    // Done before the handlers are bound, so the start texts are not read as limits and the start
    // data type does not set off a calculation.
    place_controls();

    Image1.on_click = [this](int x, int y) { Image1Click(x, y); };
    Edit1.on_change = [this] { Edit1Change(); };
    Edit2.on_change = [this] { Edit2Change(); };
    CheckBox1.on_click = [this] { CheckBox1Click(); };
    Button1.on_click = [this] { Button1Click(); };
    Button2.on_click = [this] { Button2Click(); };
    RadioGroup1.on_click = [this] { RadioGroup1Click(); };
    on_create = [this] { FormCreate(); };
    on_show = [this] { FormCreate(); };

    // A second window leaves the first one registered.
    if (fulla::Fullanalysis == nullptr)
        fulla::Fullanalysis = this;
    // Has to come last: FormCreate checks the box and writes the edits, and their handlers must be
    // in place by then.
    run_create();
}

TFullanalysis::~TFullanalysis() {
    // Only its own registration is cleared, so destroying a second window does not unregister the
    // first.
    if (fulla::Fullanalysis == this)
        fulla::Fullanalysis = nullptr;
}

void TFullanalysis::place_controls() {
    Image1.set_bounds(0, 0, fulla::kPictureSize, kClientHeight);
    Image1.set_align(ui::Align::Left);
    // Until TRF's picture is copied in, the picture shows the window's colour.
    Image1.picture().fill(ui::kSilver);
    Image1.picture().changed();

    Image2.set_bounds(432, 280, fulla::kMarkerWidth, fulla::kMarkerHeight);
    // Painted once here; move_marker afterwards changes only the control's position.
    fulla::draw_marker(Image2.picture());

    CheckBox1.set_bounds(616, 88, 114, 18);
    CheckBox1.set_caption("Use default limits");
    StaticText1.set_position(616, 120);
    StaticText1.set_caption("Lower scale (dB)");
    Edit1.set_position(616, 144);
    Edit1.set_width(kEditWidth);
    Edit1.set_text("Edit1");
    StaticText2.set_position(616, 176);
    StaticText2.set_caption("Upper scale (dB)");
    Edit2.set_position(616, 200);
    Edit2.set_width(kEditWidth);
    Edit2.set_text("Edit2");
    StaticText3.set_position(616, 240);
    StaticText3.set_caption("Frequency GHz");
    Edit3.set_position(616, 256);
    Edit3.set_width(kEditWidth);
    Edit3.set_text("Edit3");
    Edit3.set_read_only(true);

    Button1.set_bounds(616, 296, 86, 25);
    Button1.set_caption(kRecalculateCaption);
    Button2.set_bounds(616, 344, 83, 25);
    Button2.set_caption("Save image");

    RadioGroup1.set_bounds(616, 392, 185, 105);
    RadioGroup1.set_caption("Data type");
    RadioGroup1.set_items({"Sum of rangegates", "Data as polar plot"});
    RadioGroup1.set_item_index(static_cast<int>(fulla::DataType::SumOfRangegates));
}

void TFullanalysis::apply_control_fonts() {
    for (ui::Edit* e : {&Edit1, &Edit2, &Edit3})
        SETED(*e);
    for (ui::StaticText* s : {&StaticText1, &StaticText2, &StaticText3})
        SETST(*s);
    SETCB(CheckBox1);
    SETBUTTON(Button1);
    SETBUTTON(Button2);
    SETRADIOGROUP(RadioGroup1);
}

void TFullanalysis::FormCreate() {
    apply_control_fonts();
    // A false answer leaves the box, the limits and the colour table as they are; the fonts have
    // been set either way.
    if (!fulla::reset_for_show())
        return;
    // Checking the box runs its click handler only when it was not checked.
    CheckBox1.set_checked(true);
    // Needed besides the check above, since a box that was already checked ran no handler to write
    // the limits.
    fulla::write_limit_edits(*this);
    fulla::load_colour_table();
}

void TFullanalysis::Image1Click(int x, int y) {
    fulla::IMAGE1CLICK(x, y);
}

void TFullanalysis::Edit1Change() {
    // The present colour is passed in as the fallback for a text that was not read.
    Edit1.set_color(field_colour(fulla::EDIT1CHANGE(Edit1.text()), Edit1.color()));
}

void TFullanalysis::Edit2Change() {
    Edit2.set_color(field_colour(fulla::EDIT2CHANGE(Edit2.text()), Edit2.color()));
}

void TFullanalysis::CheckBox1Click() {
    // The window goes along as the view, through which the core can write the limit texts back.
    fulla::CHECKBOX1CLICK(CheckBox1.checked(), *this);
}

void TFullanalysis::Button1Click() {
    Button1.set_caption(kPleaseWaitCaption);
    // Gives the toolkit a chance to paint the waiting caption before the calculation occupies the
    // thread. Other pending events are handled here as well.
    ui::seam().process_events();
    fulla::SETFULLPICTURE(*this);
    Button1.set_caption(kRecalculateCaption);
    ui::seam().process_events();
}

void TFullanalysis::Button2Click() {
    fulla::BUTTON2CLICK();
}

void TFullanalysis::RadioGroup1Click() {
    const int item = RadioGroup1.item_index();
    // Goes through Button1Click so that a new data type shows the same waiting caption. Any other
    // index starts nothing.
    if (item == 0 || item == 1)
        Button1Click();
}

void TFullanalysis::set_lower_text(const std::string& text) {
    // A changed text runs Edit1Change, so a limit written by the core is read back and colours the
    // field like a typed one.
    Edit1.set_text(text);
}

void TFullanalysis::set_upper_text(const std::string& text) {
    Edit2.set_text(text);
}

void TFullanalysis::set_frequency_text(const std::string& text) {
    Edit3.set_text(text);
}

fulla::DataType TFullanalysis::data_type() const {
    // Any index other than the polar one, also one that matches no item, counts as
    // SumOfRangegates.
    return RadioGroup1.item_index() == static_cast<int>(fulla::DataType::PolarPlotData)
               ? fulla::DataType::PolarPlotData
               : fulla::DataType::SumOfRangegates;
}

ui::Canvas& TFullanalysis::picture_canvas() {
    return Image1.canvas();
}

void TFullanalysis::refresh_picture() {
    Image1.refresh();
}

void TFullanalysis::move_marker(int x, int y) {
    Image2.set_position(x, y);
}

} // namespace vistel
