#pragma once
// The name a packed micro file is written under.

#include <string>

namespace vistel {

// WORK without its extension: everything from the last "." on, unless a
// "/" or "\\" stands behind that dot.
std::string FJERNFILEEXTENSION(const std::string& WORK);

// The packing command's target: the chosen name without its extension,
// followed by ".pmi".
std::string packed_file_name(const std::string& chosen);

} // namespace vistel
