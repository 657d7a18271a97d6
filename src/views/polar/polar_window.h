#pragma once
// The main window: the polar plot of RCS and the controls of the show. It
// owns the three other windows. Creation and the one-time loading sequence
// live here; the work of each step is a call into the core.

#include <memory>

#include "toolkit/bitmap.h"
#include "toolkit/containers.h"
#include "toolkit/controls.h"
#include "toolkit/image_control.h"
#include "toolkit/window.h"

namespace vistel {

class TFletform;

inline constexpr const char* kForm1Caption = "Polar plot of  RCS in sqm";

class TForm1 : public ui::Window {
public:
    TForm1();
    ~TForm1() override;

    // Creation: control fonts, start state, the range profile window.
    void FormCreate();
    // The first show: the loading sequence (later shows do nothing).
    void FormShow();
    void FormClose();

    // The layout's controls, in its order.
    ui::ImageControl Image2;
    ui::CheckBox CheckBox1;
    ui::StaticText StaticText3;
    ui::Edit Edit4;
    ui::StaticText StaticText1;
    ui::StaticText StaticText4;
    ui::Edit Edit3;
    ui::StaticText StaticText2;
    ui::GroupBox GroupBox1;
    ui::RadioButton RadioButton5, RadioButton6, RadioButton11;
    ui::GroupBox RadioGroup1;
    ui::RadioButton RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton12,
        RadioButton13;
    ui::Button Button1, Button2, Button4, Button5, Button6, Button7, Button10;
    ui::Edit Edit7;
    ui::Button Button11, Button8;
    ui::GroupBox GroupBox2;
    ui::RadioButton RadioButton7, RadioButton8, RadioButton9, RadioButton10;
    ui::StaticText StaticText5;
    ui::Edit Edit5;
    ui::StaticText StaticText6;
    ui::StaticText StaticText7;
    ui::Edit Edit6;
    ui::StaticText StaticText8;

    // The off-screen picture of the polar plot.
    ui::Bitmap BITMAPP;

    // The windows this one owns; created by FormCreate and FormShow.
    std::unique_ptr<ui::Window> Displayform2;
    std::unique_ptr<TFletform> Fletform;
    std::unique_ptr<ui::Window> Fullanalysis;

private:
    void place_controls();
    void apply_control_fonts();
    void show_frequency_controls();

    bool m_loaded = false;
};

// The one main window of the process, while it exists.
extern TForm1* Form1;

} // namespace vistel
