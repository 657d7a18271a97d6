#pragma once
// The files named on the viewer's command line (by a desktop's "Open with"
// or a double click, or typed), as the open dialog would return them.

#include <string>
#include <vector>

namespace vistel {

// Every argument after argument 0 names a file; a relative name is taken
// from the directory DIR (the current one), so that the names are full
// paths like the dialog's. An empty argument names no file and is passed
// over.
std::vector<std::string> files_from_arguments(const std::vector<std::string>& args,
                                              const std::string& dir);

} // namespace vistel
