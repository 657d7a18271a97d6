#pragma once
// What the main window's choices and edits do to the plot's settings: the
// data type behind TOTALRCS, the grid limits, the show settings, the size
// and the file of a saved plot. Each edit's text is checked on every change;
// the caller turns the edit white when it is accepted and red when not.

#include <cstdint>
#include <string>

#include "raster/bitmap.h"

namespace vistel {

// The items of "Polar plot data", in the radio group's order.
enum class PolarData {
    SumOfRangegates, // "Sum of rangegates": SUMOFRGDATA
    AddedInPhase,    // "Data added in phase": class 1
    OnlyDirect,      // "Only direct RCS": class 5
    OnlyDouble,      // "Only double refl.": class 2
    OnlyTriple,      // "Only triple refl.": class 3
    AllOther,        // "All other refl.": class 4
};

// The reflection class of RCSDATA behind a data type; 0 for the sum of
// range gates.
int32_t reflection_class(PolarData data);

// TOTALRCS[1..LINR] from the chosen result of wavelength FREQNR, plus
// 1E-10 m2, so that an RCS of zero is plotted at -100 dBsm.
void fill_totalrcs(PolarData data);
// After a change of frequency: the sum of range gates of the range profile
// mode in force (profile 1 or profile 2).
void fill_totalrcs_for_profile();

// The outer value: accepted when a number above STARTGRID, then STOPGRID.
bool read_outer_value(const std::string& text);
// The centre value: accepted when a number below STOPGRID, then STARTGRID.
bool read_centre_value(const std::string& text);
// "Shov every" into HOPOVER and the interval into SOVETID; a refused text
// leaves the reader's failure value there, the length of the trimmed text.
bool read_show_step(const std::string& text);
bool read_show_interval(const std::string& text);
// The size of a saved plot, clamped to 64..4096; a refused text leaves
// PLOTSIZE as it was.
bool read_plot_size(const std::string& text);

inline constexpr int32_t kSmallestPlotSize = 64;
inline constexpr int32_t kLargestPlotSize = 4096;
int32_t clamp_plot_size(int32_t size);

// The save dialog's proposal and filter for the polar plot.
inline constexpr const char* kPolarSaveName = "Image.bmp";
inline constexpr const char* kPolarSaveFilter = "bmp files (*.bmp)|*.bmp";

// The chosen name with ".bmp" appended unless its extension is exactly
// ".bmp" (letter case counts).
std::string polar_save_name(const std::string& chosen);

// "Save polar plot, size:": the save dialog, then the plot drawn on a new
// PLOTSIZE x PLOTSIZE bitmap, without the radial line, written as BMP.
// Cancel does nothing; a failed write is reported in a simple message.
void save_polar_plot_click();

// The picture save_polar_plot_click writes.
ui::Bitmap saved_plot_picture();

} // namespace vistel
