// The field readers of the numeric edits, and the number-to-text
// conversions that show what they read.

#include <cstddef>
#include <cstdint>
#include <string>

#include "support/fields.h"
#include "support/number_text.h"

using namespace vistel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string field(reinterpret_cast<const char*>(data), size);
    int32_t integer = 0;
    if (READ_INTEGER(field, integer))
        (void)HPSTR(integer, 10);
    float real = 0.0f;
    if (READ_REAL(field, real))
        for (const int32_t code : {4, 5, 10, 12, 14})
            (void)HPSRR(static_cast<double>(real), code);
    return 0;
}
