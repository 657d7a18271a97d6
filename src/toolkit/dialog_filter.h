#pragma once
// File dialog filters as the windows give them, "description|pattern|
// description|pattern", turned into Qt's name filters. A pattern may list
// several masks separated by ";" ("*.bmp;*.dib"). A description that already
// ends with its masks in parentheses, such as "bmp files (*.bmp)", is kept as
// it is; otherwise the masks are appended in parentheses, which is where Qt
// reads them from.

#include <string>
#include <vector>

namespace vistel::ui {

// One Qt name filter per description and pattern pair, in their order; a
// description without pattern matches every file.
std::vector<std::string> qt_name_filters(const std::string& filter);

} // namespace vistel::ui
