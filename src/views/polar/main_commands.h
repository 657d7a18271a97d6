#pragma once
// The main window's two writing commands: "Pack micro files" and "Save
// Korvex.ini". Each asks for a name in the save dialog, asks before it
// replaces a file, and writes from the store.

#include <string>

namespace vistel {

// "OK to overwrite <name>".
std::string overwrite_question(const std::string& name);

// "Pack micro files": the loaded set as one packed micro file.
void pack_micro_files_command();

// "Save Korvex.ini": the setup of the set as a setup text file.
void save_setup_command();

} // namespace vistel
