#pragma once
// The full analysis window: the picture of all viewing points with its
// colour scale, the marker of the current point, and picking a point by a
// click. The painting is core code (full_picture.h); the window binds its
// controls to it and is the FullView the core routines draw through, so
// TRF, IMAGEDEVICE, SETFULLPICTURE and SETIMAGE2POS of the unit take it as
// it is.

#include "toolkit/containers.h"
#include "toolkit/controls.h"
#include "toolkit/image_control.h"
#include "toolkit/window.h"
#include "views/full/full_view.h"

namespace vistel {

inline constexpr const char* kFullanalysisCaption = "Full analysis";
inline constexpr const char* kRecalculateCaption = "Recalculate";
inline constexpr const char* kPleaseWaitCaption = " - Please wait - ";

class TFullanalysis : public ui::Window, public fulla::FullView {
public:
    TFullanalysis();
    ~TFullanalysis() override;

    // The layout's controls, in its order.
    ui::ImageControl Image1;
    ui::ImageControl Image2;
    ui::CheckBox CheckBox1;
    ui::StaticText StaticText1;
    ui::Edit Edit1;
    ui::StaticText StaticText2;
    ui::Edit Edit2;
    ui::StaticText StaticText3;
    ui::Edit Edit3;
    ui::Button Button1;
    ui::Button Button2;
    ui::RadioGroup RadioGroup1;

    // On create and on every show: the control fonts, and with a result set
    // loaded an empty pick map, "Use default limits" checked, the scale
    // edits and the colour table.
    void FormCreate();
    void Image1Click(int x, int y);
    void Edit1Change();
    void Edit2Change();
    void CheckBox1Click();
    // "Recalculate".
    void Button1Click();
    // "Save image".
    void Button2Click();
    void RadioGroup1Click();

    // FullView.
    void set_lower_text(const std::string& text) override;
    void set_upper_text(const std::string& text) override;
    void set_frequency_text(const std::string& text) override;
    fulla::DataType data_type() const override;
    ui::Canvas& picture_canvas() override;
    void refresh_picture() override;
    void move_marker(int x, int y) override;

private:
    void place_controls();
    void apply_control_fonts();
};

} // namespace vistel
