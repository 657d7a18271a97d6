#include "cli/form_choices.h"

#include "windows/polar_window.h"

namespace vistel::cli {

ui::RadioButton& data_button(TForm1& form, PolarData data) {
    switch (data) {
    case PolarData::SumOfRangegates:
        return form.RadioButton1;
    case PolarData::AddedInPhase:
        return form.RadioButton2;
    case PolarData::OnlyDirect:
        return form.RadioButton3;
    case PolarData::OnlyDouble:
        return form.RadioButton4;
    case PolarData::OnlyTriple:
        return form.RadioButton12;
    case PolarData::AllOther:
        return form.RadioButton13;
    }
    return form.RadioButton1;
}

ui::RadioButton& angle_button(TForm1& form, AngleMode mode) {
    switch (mode) {
    case AngleMode::Number:
        return form.RadioButton5;
    case AngleMode::Azimuth:
        return form.RadioButton6;
    case AngleMode::Elevation:
        return form.RadioButton11;
    }
    return form.RadioButton5;
}

} // namespace vistel::cli
