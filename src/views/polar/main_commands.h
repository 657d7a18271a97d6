#pragma once
// The main window's two writing commands: "Pack micro files" and "Save
// Korvex.ini". Each asks for a name in the save dialog, asks before it
// replaces a file, and writes from the store.

#include <string>

namespace vistel {

// "OK to overwrite <name>".
std::string OVERWRITE_QUESTION(const std::string& name);

// "Pack micro files": the loaded set as one packed micro file.
void PACK_COMMAND();

// "Save Korvex.ini": the setup of the set as a setup text file.
void SAVE_SETUP_COMMAND();

} // namespace vistel
