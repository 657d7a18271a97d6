#pragma once
// Strict decimal conversions shared by the substring readers and the field
// readers: the whole text must be the number, and a value the target type
// cannot hold is refused instead of being converted.

#include <cstdint>
#include <string_view>

namespace vistel {

// [+-]digits. False for any other text and outside the signed 32-bit range.
bool parse_int32(std::string_view text, int32_t& value);

// [+-]digits[.digits][(E|e)[+-]digits], rounded to the nearest 32-bit real.
// False for any other text and for a magnitude beyond the largest 32-bit
// real; a magnitude below the smallest one gives zero of the same sign.
bool parse_real32(std::string_view text, float& value);

} // namespace vistel
