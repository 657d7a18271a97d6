#pragma once
// The display numbers of a recorded show, in the show's order: from FROM,
// stepping by EVERY as "Shov every" steps (0 steps by 1, a negative step
// goes backwards) and wrapping at the ends as the show wraps (past the last
// point to 1, below 1 to the last, not modulo), up to TO; a step that
// would pass TO ends the show.

#include <cstdint>
#include <vector>

namespace vistel::video {

// COUNT points; FROM and TO in 1..COUNT (else nothing).
std::vector<int32_t> show_frames(int32_t from, int32_t to, int32_t every, int32_t count);

} // namespace vistel::video
