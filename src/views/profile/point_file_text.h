#pragma once
// The range-profile window's status bar: which file the current point came
// from.

#include <cstdint>
#include <string>

namespace vistel {

// "File: " and point POINT's micro file; for a packed set the packed file
// that holds the point and its place there ("File: run.pmi, point 17 of
// 120"), since the chosen packed files are fewer than the points. "File: "
// alone for a number outside the set.
std::string point_file_text(int32_t point);

} // namespace vistel
