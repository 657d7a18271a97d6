#pragma once
// Checking and converting typed number fields.

#include <cstdint>
#include <string>

namespace vistel {

bool READ_INTEGER(const std::string& LINE_REC, int32_t& NUMBER);
bool READ_REAL(const std::string& LINE_REC, float& NUMBER);

} // namespace vistel
