#pragma once
// Fatal data errors while a result set loads: one message box beginning
// "Exiting the Vistel application, ", then the process ends with exit code 1.

#include <string>

namespace vistel {

// Shows TEXT in an information box with an OK button and ends the program.
[[noreturn]] void LOAD_FATAL(const std::string& text);

// A value the store cannot hold: names the file being loaded and what was
// out of range, e.g. LOAD_LIMIT("number of wavelengths 5, at most 4").
[[noreturn]] void LOAD_LIMIT(const std::string& what);

} // namespace vistel
