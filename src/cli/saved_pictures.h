#pragma once
// The pictures the viewer's save buttons write after a render kind's
// changes, made on a started viewer (ViewerSession) through its windows'
// own controls, in an order a person can make them. Values that depend on
// the loaded set (a frequency, a display number) must lie in its range: the
// caller checks them.

#include <cstdint>
#include <optional>
#include <string>

#include "raster/bitmap.h"
#include "views/full/full_view.h"

namespace vistel {
class TForm1;
}

namespace vistel::cli {

// The frequency buttons the main window offers for the loaded set: one per
// wavelength, at most four.
int32_t frequency_choices();

// Clicks frequency button K (1..frequency_choices()) of the main window, a
// change of frequency. The button already checked changes nothing.
void choose_frequency(TForm1& form, int32_t k);

// "Save Hot Spot Image" after point POINT (1..NUMBEROFFILES) was shown as
// a frame of the show shows it, after start-up had shown point 1.
ui::Bitmap saved_hotspot_picture(TForm1& form, int32_t point);

enum class ProfileMode { Range, Height };

// The changes of the range profile picture, made in this order; an unset
// one is not made. Texts are typed into their edits as they stand, so a text
// an edit does not accept has that edit's own effect.
struct ProfileChanges {
    int32_t frequency = 1;           // the main window's frequency button
    std::optional<ProfileMode> mode; // "HRR Profile" or "Height Profile"
    std::optional<std::string> scale_start, scale_end;
    std::optional<std::string> pixels_per_point;
    std::optional<std::string> offset;
};

// "Save HRR plot" of the range profile window after CHANGES: the window's
// own picture, valid while the window is.
const ui::Bitmap& saved_profile_picture(TForm1& form, const ProfileChanges& changes);

// The changes of the full analysis picture.
struct FullChanges {
    int32_t frequency = 1; // the main window's frequency button
    fulla::DataType data = fulla::DataType::SumOfRangegates;
    // The texts typed into the two scale edits after "Use default limits"
    // was unchecked; none keeps the default limits.
    std::optional<std::string> lower, upper;
};

// Whether the loaded set has a full analysis picture: a full or
// straight-line analysis, for which start-up shows "Make full picture".
bool has_full_picture();

// "Save image" of the full analysis window after the frequency was chosen,
// "Make full picture" clicked once, and then the data type item and the
// limits set there, as a person sets them once the window is shown. The
// set must have a full picture.
ui::Bitmap saved_full_picture(TForm1& form, const FullChanges& changes);

} // namespace vistel::cli
