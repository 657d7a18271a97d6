#pragma once
// The full analysis picture of a loaded set without a display: what "Save
// image" saves after "Make full picture" was clicked once after start-up,
// made by the windows' own code on windows that are created but never
// shown (Qt's offscreen platform will do). For the command-line tool and
// for tests.

#include <cstdint>
#include <optional>
#include <string>

#include "views/full/full_view.h"

namespace vistel {

struct FullRenderOptions {
    // The wavelength chosen in the main window before the picture is made.
    int32_t frequency = 1;
    // The data type item chosen in the full analysis window.
    fulla::DataType data = fulla::DataType::SumOfRangegates;
    // The texts typed into the two scale edits after "Use default limits"
    // was unchecked; none keeps the default limits.
    std::optional<std::string> lower, upper;
};

struct FullRender {
    bool ok = false;
    std::string message; // why not, when not ok
};

// The highest wavelength the main window can choose for the loaded set.
int32_t full_render_frequencies();

// Runs what start-up does for the picture (the range profile window's
// preparation and its pass over the points at the chosen wavelength, which
// turns the azimuths into degrees; the full analysis window created with
// TRF and IMAGEDEVICE), then "Make full picture", then the data type item,
// and with scale texts the unchecked box, the two edits and "Recalculate".
// The picture is fulla::unit.MYBITMAP, which outlives the windows. A set
// whose analysis type is not above 0 has no full picture.
FullRender render_full(const FullRenderOptions& options);

} // namespace vistel
