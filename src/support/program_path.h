#pragma once
// Command-line argument 0 and the program's directory.

#include <cstdint>
#include <string>
#include <vector>

namespace vistel {

// The program's arguments, argument 0 first; main() records them.
void set_program_arguments(std::vector<std::string> args);
int32_t PAS_SPARAMETERS(int32_t POSITION, std::string& PARAM);
std::string GET_WORK_DIR();

} // namespace vistel
