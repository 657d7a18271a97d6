#pragma once
// The value under the mouse in the full analysis picture: the viewing point
// that owns the pixel, as the pick map has it.

#include <cstdint>
#include <string>
#include <vector>

namespace vistel {

// The point owning pixel (X, Y) of the picture; 0 for none, before a
// picture exists and outside the pick map.
int32_t full_owner_at(int x, int y);

// The owner's lines with the value the polar plot plots for it; empty for
// no owner.
std::string full_readout_text(int32_t owner, const std::vector<std::string>& files);

} // namespace vistel
