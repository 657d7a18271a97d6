#pragma once
// The two number-to-text conversions through which every window and every
// written file formats its numbers.

#include <cstdint>
#include <string>

namespace vistel {

std::string HPSTR(int32_t INTV, int32_t ANTALT);
std::string HPSRR(double INTV, int32_t ANTALT);

} // namespace vistel
