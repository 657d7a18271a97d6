#pragma once
// The range profile window: the picture of all range (or height) profiles,
// the distance field above it and the column of scale settings and values
// of the current point on the right. The drawing and the handlers' work are
// core code (profile_display.h); the window holds the controls and binds
// them to it.

#include <memory>

#include "toolkit/containers.h"
#include "toolkit/controls.h"
#include "toolkit/image_control.h"
#include "toolkit/window.h"
#include "views/profile/profile_display.h"

namespace vistel {

inline constexpr const char* kDisplayform2Caption = "High Resolution Range Profile";

class TDisplayform2 : public ui::Window {
public:
    TDisplayform2();
    ~TDisplayform2() override;

    ui::Edit Edit2;
    ui::ScrollBox ScrollBox1;
    ui::ImageControl Image1;
    ui::Label Label2;
    ui::StaticText Number;
    ui::Edit Edit10;
    ui::StaticText StaticText1;
    ui::Edit Edit11;
    ui::StaticText StaticText2;
    ui::Edit Edit12;
    ui::StaticText Rangegate;
    ui::Edit Edit5;
    ui::Label Label4;
    ui::Edit Edit4;
    ui::Label Label3;
    ui::Edit Edit3;
    ui::Label Label1;
    ui::Edit Edit1;
    ui::StaticText StaticText4;
    ui::Edit Edit7;
    ui::Label Label6;
    ui::Edit Edit13;
    ui::StaticText StaticText5;
    ui::Edit Edit8;
    ui::Label Label5;
    ui::Edit Edit9;
    ui::Button Button1;
    ui::RadioButton RadioButton1;
    ui::RadioButton RadioButton2;
    ui::StaticText StaticText3;
    ui::Edit Edit6;
    ui::StatusBar StatusBar1;

    // The unit's state and drawing: scale settings, raster, glyphs.
    ProfileDisplay& display() { return m_display; }

    void FormCreate();
    // The set-up routine the main window calls right after creating this
    // window (not the toolkit's show).
    void SHOW();

    void Edit10Change();
    void Edit11Change();
    void Edit12Change();
    void Edit9Change();
    void Edit6Change();
    void Edit5Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();

    ui::Edit& field(ProfileField f);

private:
    class Face;
    void place_controls();
    void bind_handlers();
    void apply_control_fonts();

    std::unique_ptr<Face> m_face;
    ProfileDisplay m_display;
};

// The calls of the main window and the loading sequence.
void PROCMICFILES(TDisplayform2& form);
void SETDISTANCE(TDisplayform2& form);
void NYLINIE(TDisplayform2& form);

} // namespace vistel
