#pragma once
// The main window's radio buttons behind a data type and an angle mode.

#include "toolkit/controls.h"
#include "views/chart/chart_points.h"

namespace vistel {
class TForm1;
}

namespace vistel::cli {

// The item of "Polar plot data" for DATA.
ui::RadioButton& data_button(TForm1& form, PolarData data);
// The item of "Plot as function of:" for MODE.
ui::RadioButton& angle_button(TForm1& form, AngleMode mode);

} // namespace vistel::cli
