#include "support/fields.h"

#include <cstddef>
#include <string_view>

#include "support/decimal_parse.h"
#include "support/strings.h"

namespace vistel {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// At most ten digits are looked at: a longer integer field is refused on
// sight, whatever its value.
constexpr std::size_t kMaxIntegerDigits = 10;
// A real field's exponent has one to four digits.
constexpr std::size_t kMaxExponentDigits = 4;

std::size_t count_digits(std::string_view text, std::size_t pos) {
    std::size_t n = 0;
    while (pos + n < text.size() && is_digit(text[pos + n]))
        ++n;
    return n;
}

// sign? digits ("." digits)? ([Ee] sign? digits{1,4})?, the whole field.
bool is_real_field(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    std::size_t n = count_digits(text, pos);
    if (n == 0)
        return false;
    pos += n;
    if (pos < text.size() && text[pos] == '.') {
        n = count_digits(text, pos + 1);
        if (n == 0)
            return false;
        pos += 1 + n;
    }
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        n = count_digits(text, pos);
        if (n == 0 || n > kMaxExponentDigits)
            return false;
        pos += n;
    }
    return pos == text.size();
}

} // namespace

bool READ_INTEGER(const std::string& LINE_REC, int32_t& NUMBER) {
    const std::string field = STRLTRIM(STRRTRIM(LINE_REC));
    // The length stays in NUMBER when the field is refused.
    NUMBER = STRLEN(field);
    const std::size_t start = !field.empty() && field[0] == '-' ? 1 : 0;
    std::size_t stop = field.find(' ', start);
    if (stop == std::string::npos)
        stop = field.size();
    // Text behind an inner space is not looked at: [12 34] is 12.
    for (std::size_t i = start; i < stop; ++i)
        if (!is_digit(field[i]))
            return false;
    // A "-" with no digit behind it, alone or before a space, is no number.
    if (stop == start || stop - start > kMaxIntegerDigits)
        return false;
    int32_t value = 0;
    if (!parse_int32(std::string_view(field).substr(0, stop), value))
        return false; // ten digits beyond the 32-bit range
    NUMBER = value;
    return true;
}

bool READ_REAL(const std::string& LINE_REC, float& NUMBER) {
    const std::string field = STRLTRIM(STRRTRIM(LINE_REC));
    if (!is_real_field(field))
        return false;
    float value = 0.0f;
    if (!parse_real32(field, value))
        return false; // beyond the 32-bit real range
    NUMBER = value;
    return true;
}

} // namespace vistel
