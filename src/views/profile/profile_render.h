#pragma once
// The range profile picture of a loaded set without a display: what "Save
// HRR plot" saves after start-up and a few changes made in the window,
// made by the window's own code on a window that is created but never shown
// (Qt's offscreen platform will do). For the command-line tool and tests.

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/bitmap.h"

namespace vistel {

enum class ProfileMode { Range, Height };

// The changes after start-up, made in this order; an unset one is not made.
// Texts are typed into their edits as they stand, so a text the edit does
// not accept has the edit's own effect (its default, a red field).
struct ProfileRenderOptions {
    // A change of frequency in the main window: FREQNR, then the pass over
    // the points again.
    std::optional<int32_t> frequency;
    // A click on "HRR Profile" or "Height Profile".
    std::optional<ProfileMode> mode;
    std::optional<std::string> scale_start, scale_end;
    std::optional<std::string> pixels_per_point;
    std::optional<std::string> offset;
};

struct ProfileRender {
    bool ok = false;
    std::string message; // why not, when not ok
};

// The highest wavelength the main window can choose for the loaded set.
int32_t profile_render_frequencies();

// Runs what start-up does for the window (created and prepared before the
// set was read, then the loading sequence's pass over the points, the range
// labels and the first point's band), then the changes, and leaves in
// `picture` the raster as the save button writes it.
ProfileRender render_profile(const ProfileRenderOptions& options, ui::Bitmap& picture);

} // namespace vistel
