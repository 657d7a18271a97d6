#pragma once
// The integer field reader of the main window's two show edits (step and
// interval).

#include <cstdint>
#include <string>

namespace vistel {

// Removes trailing and leading spaces from LINE_REC (the field is changed),
// then reads it as READ_INTEGER does: an optional "-" and at most ten digits
// up to the first inner space. On failure NUMBER holds the trimmed field's
// length.
bool READ_LONGINT(std::string& LINE_REC, int32_t& NUMBER);

} // namespace vistel
