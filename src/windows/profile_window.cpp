/*
 * Lays out the controls of the range profile window and carries calls both ways between them and
 * the ProfileDisplay it holds. A change or click runs a window handler, which passes the edit's
 * text or the bare event to the display; the display answers through Face, which writes to the
 * controls. Construction follows a fixed order: controls, face, display, layout, handlers, then
 * the creation step. The free functions at the end give other code the same display without going
 * through a handler.
 */
#include "windows/profile_window.h"

#include "raster/control_fonts.h"

namespace vistel {

namespace {

// The layout: position and client area.
constexpr int kLeft = 521;
constexpr int kTop = 24;
constexpr int kClientWidth = 696;
constexpr int kClientHeight = 720;

// The right-hand column of fields.
constexpr int kFieldLeft = 512;
constexpr int kFieldWidth = 89;
constexpr int kFieldHeight = 19;

} // namespace

// What the drawing needs of the window, on the window's controls.
class TDisplayform2::Face : public ProfileFace {
public:
    explicit Face(TDisplayform2& form) : m_form(form) {}

    int picture_width() const override { return m_form.Image1.width(); }
    int picture_height() const override { return m_form.Image1.height(); }
    void set_picture_height(int height) override { m_form.Image1.set_height(height); }
    ui::Bitmap& picture_bitmap() override { return m_form.Image1.picture(); }
    // The picture sizes itself to the bitmap it is given; the copy marked
    // it changed, which repaints it when events are handled.
    void raster_shown(int width, int height) override {
        // The bounds are touched only when the size differs: after the layout, a raster of 512 by
        // 602 changes nothing, while one of 512 by 800 keeps left and top and grows the height.
        if (m_form.Image1.width() != width || m_form.Image1.height() != height)
            m_form.Image1.set_bounds(m_form.Image1.left(), m_form.Image1.top(), width, height);
    }
    void repaint_picture() override { m_form.Image1.refresh(); }
    void repaint_picture(const ui::Area& area) override { m_form.Image1.refresh(area); }
    // The edit runs its change handler on every set_text.
    void set_text(ProfileField field, const std::string& text) override {
        // For the edits bound in bind_handlers, such as Edit10, this call therefore leads back
        // into the display through Edit10Change, so display code that sets a field must expect to
        // be entered again.
        m_form.field(field).set_text(text);
    }
    void set_field_color(ProfileField field, ui::Color color) override {
        m_form.field(field).set_color(color);
    }
    void set_status_text(const std::string& text) override {
        m_form.StatusBar1.set_simple_text(text);
    }
    void set_caption(const std::string& text) override { m_form.set_caption(text); }
    void set_background(ui::Color color) override {
        m_form.StatusBar1.set_color(color);
        m_form.set_color(color);
    }

private:
    // The window owns the face through m_face, so this reference stays valid for the face's whole
    // life.
    TDisplayform2& m_form;
};

// Members are built in the order the class declares them, whatever the order of this list. m_face
// must stay declared before m_display, which is given *m_face; the other way round, a pointer not
// yet built would be dereferenced. Destruction runs in reverse, so the display goes before the
// face it refers to.
TDisplayform2::TDisplayform2()
    : Edit2(*this), ScrollBox1(*this), Image1(ScrollBox1), Label2(*this), Number(*this),
      Edit10(*this), StaticText1(*this), Edit11(*this), StaticText2(*this), Edit12(*this),
      Rangegate(*this), Edit5(*this), Label4(*this), Edit4(*this), Label3(*this), Edit3(*this),
      Label1(*this), Edit1(*this), StaticText4(*this), Edit7(*this), Label6(*this), Edit13(*this),
      StaticText5(*this), Edit8(*this), Label5(*this), Edit9(*this), Button1(*this),
      RadioButton1(*this), RadioButton2(*this), StaticText3(*this), Edit6(*this), StatusBar1(*this),
      m_face(std::make_unique<Face>(*this)), m_display(*m_face) {
    set_caption(kDisplayform2Caption);
    set_position(kLeft, kTop);
    set_client_size(kClientWidth, kClientHeight);
    place_controls();
    // Bound after the layout's texts are in, as a loaded layout runs no
    // change handlers.
    bind_handlers();
    // The creation step comes last, when the controls have their places and start texts and the
    // change handlers are live.
    on_create = [this] { FormCreate(); };
    run_create();
}

// Defined here because deleting through unique_ptr<Face> needs the complete Face, which only this
// file has; a default in the header would not compile for its users.
TDisplayform2::~TDisplayform2() = default;

void TDisplayform2::place_controls() {
    Edit2.set_bounds(0, 0, 512, 22);
    Edit2.set_read_only(true);
    ScrollBox1.set_bounds(0, 24, 511, 620);
    // This is only the start size; raster_shown and set_picture_height change it later.
    Image1.set_bounds(0, -2, 512, 602);

    struct Caption {
        ui::Label& label;
        int top;
        const char* text;
    };
    // Each caption stands 16 or 24 pixels above its field in the table below: Number at 32 belongs
    // to Edit10 at 48, StaticText2 at 120 to Edit12 at 144. Move both entries together.
    const Caption captions[] = {
        {Label2, 8, "Distance in meters"},
        {Number, 32, "Start scale in dB"},
        {StaticText1, 72, "End scale in dB"},
        {StaticText2, 120, "Pixels per point:"},
        {Rangegate, 168, "Rangegate size in m"},
        {Label4, 216, "Polarization"},
        {Label3, 264, "Frequency in GHz"},
        {Label1, 312, "Total RCS in sqm"},
        {StaticText4, 360, "Current display number:"},
        {Label6, 416, "Azimuth angle (degrees)"},
        {StaticText5, 464, "Elevation angle (degrees)"},
        {Label5, 512, "Offset in meters:"},
        {StaticText3, 744, "Number of lines for each scan"},
    };
    for (const Caption& c : captions) {
        c.label.set_caption(c.text);
        c.label.set_position(kFieldLeft, c.top);
    }

    struct Field {
        ui::Edit& edit;
        int top;
        const char* text;
        bool read_only;
    };
    // Read-only fields show values the program writes; the others are settings the user can type.
    // The start texts do not reach the display from here, since no handler is bound yet.
    const Field fields[] = {
        {Edit10, 48, "-10", false},   {Edit11, 88, "40", false}, {Edit12, 144, "2", false},
        {Edit5, 184, "1", true},      {Edit4, 232, "HH", true},  {Edit3, 280, "10", true},
        {Edit1, 328, "0", true},      {Edit7, 384, "0", true},   {Edit13, 432, "0", true},
        {Edit8, 480, "  0.17", true}, {Edit9, 536, "0", false},  {Edit6, 768, "Edit6", false},
    };
    for (const Field& f : fields) {
        f.edit.set_bounds(kFieldLeft, f.top, kFieldWidth, kFieldHeight);
        f.edit.set_text(f.text);
        f.edit.set_read_only(f.read_only);
    }

    Button1.set_bounds(510, 568, 91, 25);
    Button1.set_caption("Save HRR plot");
    RadioButton1.set_caption("Height Profile");
    RadioButton1.set_position(kFieldLeft, 600);
    RadioButton2.set_caption("HRR Profile");
    RadioButton2.set_position(kFieldLeft, 624);
    RadioButton2.set_checked(true);
    // This pair is placed at 744 and 768, below the client height of 720, and hidden as well.
    // Edit6 still gets its change handler, so a text set by the program reaches the display.
    StaticText3.hide();
    Edit6.hide();
}

// The lambdas hold a plain this, which is sound because the controls storing them are members of
// the same window.
void TDisplayform2::bind_handlers() {
    Edit10.on_change = [this] { Edit10Change(); };
    Edit11.on_change = [this] { Edit11Change(); };
    Edit12.on_change = [this] { Edit12Change(); };
    Edit9.on_change = [this] { Edit9Change(); };
    Edit6.on_change = [this] { Edit6Change(); };
    Edit5.on_change = [this] { Edit5Change(); };
    RadioButton1.on_click = [this] { RadioButton1Click(); };
    RadioButton2.on_click = [this] { RadioButton2Click(); };
    Button1.on_click = [this] { Button1Click(); };
}

void TDisplayform2::apply_control_fonts() {
    SETBUTTON(Button1);
    SETRBUTT(RadioButton1);
    SETRBUTT(RadioButton2);
    for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6})
        SETLA(*l);
    for (ui::StaticText* s : {&StaticText1, &StaticText2, &StaticText3, &StaticText4, &StaticText5})
        SETST(*s);
    // These two are static texts as well, though their names fall outside the numbered series.
    SETST(Number);
    SETST(Rangegate);
    // The distance field lays its labels out in columns of characters.
    SETEDSPECIAL(Edit2);
    // Edit2 is left out on purpose: SETED here would follow the SETEDSPECIAL call just made for
    // it.
    for (ui::Edit* e : {&Edit1, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10,
                        &Edit11, &Edit12, &Edit13})
        SETED(*e);
}

void TDisplayform2::FormCreate() {
    apply_control_fonts();
    m_display.form_create();
}

void TDisplayform2::SHOW() {
    m_display.SHOW();
}

// Gives Face the control for a field identifier. There is no default case, so a compiler can warn
// when a new enumerator is not handled; Edit13 leaves the switch by break, which gives every path
// a return value.
ui::Edit& TDisplayform2::field(ProfileField f) {
    switch (f) {
    case ProfileField::Edit1:
        return Edit1;
    case ProfileField::Edit2:
        return Edit2;
    case ProfileField::Edit3:
        return Edit3;
    case ProfileField::Edit4:
        return Edit4;
    case ProfileField::Edit5:
        return Edit5;
    case ProfileField::Edit6:
        return Edit6;
    case ProfileField::Edit7:
        return Edit7;
    case ProfileField::Edit8:
        return Edit8;
    case ProfileField::Edit9:
        return Edit9;
    case ProfileField::Edit10:
        return Edit10;
    case ProfileField::Edit11:
        return Edit11;
    case ProfileField::Edit12:
        return Edit12;
    case ProfileField::Edit13:
        break;
    }
    return Edit13;
}

// The text goes on unparsed, as it stands after each change. Typing -10 can deliver "-" and "-1"
// first, so the display has to cope with empty and half-typed input.
void TDisplayform2::Edit10Change() {
    m_display.Edit10Change(Edit10.text());
}
void TDisplayform2::Edit11Change() {
    m_display.Edit11Change(Edit11.text());
}
void TDisplayform2::Edit12Change() {
    m_display.Edit12Change(Edit12.text());
}
void TDisplayform2::Edit9Change() {
    m_display.Edit9Change(Edit9.text());
}
void TDisplayform2::Edit6Change() {
    m_display.Edit6Change(Edit6.text());
}
// Edit5 is read-only, so this runs when the program sets its text rather than from typing.
void TDisplayform2::Edit5Change() {
    m_display.Edit5Change(Edit5.text());
}
void TDisplayform2::RadioButton1Click() {
    m_display.RadioButton1Click();
}
void TDisplayform2::RadioButton2Click() {
    m_display.RadioButton2Click();
}
void TDisplayform2::Button1Click() {
    m_display.Button1Click();
}

void PROCMICFILES(TDisplayform2& form) {
    form.display().PROCMICFILES();
}

void SETDISTANCE(TDisplayform2& form) {
    form.display().SETDISTANCE();
}

void NYLINIE(TDisplayform2& form) {
    form.display().NYLINIE();
}

} // namespace vistel
