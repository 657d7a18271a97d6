#pragma once
// The main window: the polar plot of RCS and the controls of the show. It
// owns the three other windows. Creation and the one-time loading sequence
// live here (polar_window.cpp), the handlers in polar_handlers.cpp; the
// work of each is a call into the core.

#include <memory>
#include <string>
#include <vector>

#include "load/loading.h"
#include "raster/bitmap.h"
#include "toolkit/containers.h"
#include "toolkit/controls.h"
#include "toolkit/image_control.h"
#include "toolkit/window.h"
#include "views/polar/polar_plot.h"
#include "views/polar/polar_settings.h"
#include "views/polar/show_control.h"
#include "windows/full_window.h"
#include "windows/hotspot_window.h"
#include "windows/profile_window.h"

namespace vistel {

inline constexpr const char* kForm1Caption = "Polar plot of  RCS in sqm";

inline constexpr const char* kMakeFullPictureCaption = "Make full picture";
inline constexpr const char* kPleaseWaitButtonCaption = " - Please wait - ";

class TForm1 : public ui::Window, private PolarScreen, private ShowViews {
public:
    TForm1();
    ~TForm1() override;

    // Creation: control fonts, start state, the range profile window.
    void FormCreate();
    // The first show: the loading sequence (later shows do nothing).
    void FormShow();
    // FILES are loaded at the first show as if they had been chosen in the
    // open dialog, in this order, and the dialog does not open; with none
    // it opens.
    void open_files_at_start(std::vector<std::string> files);
    void FormClose();

    // --- Handlers ---
    void Button1Click();  // "Start show"
    void Button2Click();  // "Pause/Stop"
    void Button4Click();  // "Step one forward"
    void Button5Click();  // "Step one backward"
    void Button6Click();  // "Save Korvex.ini"
    void Button7Click();  // "Make full picture"
    void Button8Click();  // "Pack micro files"
    void Button10Click(); // "Save polar plot, size:"
    void Button11Click(); // "Save Hot Spot Image"
    void CheckBox1Change();
    // The data type: which result fills TOTALRCS.
    void DataTypeClick(PolarData data);
    // The angle mode: SELECTANG 1, 2 or 3.
    void AngleModeClick(float mode);
    // The frequency: FREQNR 1 .. 4.
    void FrequencyClick(int32_t wavelength);
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void Edit7Change();

    // The four windows, in the order of the main window's menu of them.
    enum class OwnedWindow { PolarPlot, HotSpots, RangeProfile, FullAnalysis };
    // A right click on the window's free area: the menu of the four.
    void FormContextMenu();
    // Shows WHICH again, as the show leaves it, and puts it in front; a
    // window that does not exist (yet), or the full analysis of a set that
    // has none, stays as it is.
    void reopen_window(OwnedWindow which);
    bool can_reopen(OwnedWindow which) const;

    // Recompute and redraw after a change of data or limits.
    void SETUPPOLAR();
    void SETFREQUENCY();
    // BLUE_LINE(CALCDATA, TRUE, BITMAPP, width and height of Image2).
    void redraw_plot() override;

    // The chosen files the loading sequence could not read.
    const std::vector<UnreadableFile>& unreadable_files() const { return m_unreadable; }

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
    std::unique_ptr<TDisplayform2> Displayform2;
    std::unique_ptr<TFletform> Fletform;
    std::unique_ptr<TFullanalysis> Fullanalysis;

private:
    void place_controls();
    // Spreads the radio buttons over their boxes once the fonts are set.
    void place_group_buttons();
    void bind_handlers();
    void bind_window_menu();
    void apply_control_fonts();
    void show_frequency_controls();
    // Steps after the files are read: the frequency controls, the buttons,
    // the angle step, the grid, the range profiles, the edits and the first
    // frame in all three views.
    void prepare_views(bool pack_button_visible);
    // Turns an edit white when its text was accepted, red when not.
    static void mark(ui::Edit& edit, bool accepted);

    // PolarScreen.
    ui::Bitmap& image2_picture() override;
    void refresh_image2(const ui::Area& area) override;
    void mark_full_analysis(int32_t display_number) override;
    // ShowViews.
    void show_hotspot(int32_t point) override;
    void show_profile_line() override;

    bool m_loaded = false;
    std::vector<std::string> m_files_at_start;
    std::vector<UnreadableFile> m_unreadable;
};

// The one main window of the process, while it exists.
extern TForm1* Form1;

} // namespace vistel
