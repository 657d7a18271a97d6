#pragma once
// What the picture routines need of the full analysis window: its three
// edits, the chosen data type, its picture and its marker. The window
// implements it; tests and benchmarks use a stand-in without a display.

#include <string>

#include "raster/bitmap.h"

namespace vistel::fulla {

// The items of the data type radio group, by item index.
enum class DataType : int {
    SumOfRangegates = 0, // "Sum of rangegates": SUMOFRGDATA of the chosen wavelength
    PolarPlotData = 1,   // "Data as polar plot": TOTALRCS, what the polar plot shows
};

class FullView {
public:
    virtual ~FullView() = default;

    // Edit1 (lower scale end), Edit2 (upper) and Edit3 (frequency). Setting
    // the text of Edit1 or Edit2 runs its change handler at once, as typing
    // does, so the scale end becomes the value shown.
    virtual void set_lower_text(const std::string& text) = 0;
    virtual void set_upper_text(const std::string& text) = 0;
    virtual void set_frequency_text(const std::string& text) = 0;

    virtual DataType data_type() const = 0;

    // The picture shown in the window (Image1) and its repaint.
    virtual ui::Canvas& picture_canvas() = 0;
    virtual void refresh_picture() = 0;

    // Puts the marker's top-left corner at (x, y) of the window's client area.
    virtual void move_marker(int x, int y) = 0;
};

// The full analysis window of the process, which registers itself when it
// is made; null before that. The polar plot moves the marker through it.
extern FullView* Fullanalysis;

} // namespace vistel::fulla
