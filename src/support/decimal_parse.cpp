/*
 * Converts decimal text to 32-bit integers and reals, accepting it only when the number fills the
 * whole text. Both parsers check the syntax by hand first, then let std::from_chars compute the
 * value, stepping over a leading plus. The output argument is assigned only on success, so a
 * refused text leaves the caller's value alone.
 */
#include "support/decimal_parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace vistel {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skip_digits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && is_digit(text[pos]))
        ++pos;
    return pos;
}

// The parts of a real number's text, as positions into it.
struct RealSyntax {
    std::string_view integer;
    std::string_view fraction;
    std::string_view exponent; // with its sign
};

bool split_real(std::string_view text, RealSyntax& parts) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    std::size_t end = skip_digits(text, pos);
    // A digit must come before any point, so .5 is refused here, as are inf and nan, which
    // from_chars would take.
    if (end == pos)
        return false;
    parts.integer = text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size() && text[pos] == '.') {
        end = skip_digits(text, pos + 1);
        if (end == pos + 1)
            return false;
        parts.fraction = text.substr(pos + 1, end - pos - 1);
        pos = end;
    }
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        const std::size_t start = ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        end = skip_digits(text, pos);
        if (end == pos)
            return false;
        parts.exponent = text.substr(start, end - start);
        pos = end;
    }
    return pos == text.size();
}

// Decimal exponent of the leading non-zero digit; only its sign is needed,
// so the written exponent saturates instead of overflowing.
long leading_exponent(const RealSyntax& parts) {
    long written = 0;
    std::size_t pos = 0;
    const bool negative = !parts.exponent.empty() && parts.exponent[0] == '-';
    if (!parts.exponent.empty() && !is_digit(parts.exponent[0]))
        pos = 1;
    for (; pos < parts.exponent.size(); ++pos)
        written = std::min(written * 10 + (parts.exponent[pos] - '0'), 1000000L);
    if (negative)
        written = -written;
    // Counts the integer digits behind the leading one: 0012.5E-3 has size 4 and first 2, giving 4
    // - 2 - 1 - 3 = -2.
    const std::size_t first = parts.integer.find_first_not_of('0');
    if (first != std::string_view::npos)
        return static_cast<long>(parts.integer.size() - first) - 1 + written;
    // The integer part is all zeros, so the fraction must hold a non-zero digit; it does, as the
    // caller asks only about out-of-range values. 0.001E2 gives -2 - 1 + 2 = -1.
    const std::size_t zeros = parts.fraction.find_first_not_of('0');
    return -static_cast<long>(zeros) - 1 + written;
}

} // namespace

bool parse_int32(std::string_view text, int32_t& value) {
    std::size_t pos = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        pos = 1;
    // The second test refuses an empty text and a lone sign, so text[0] below exists.
    if (skip_digits(text, pos) != text.size() || pos == text.size())
        return false;
    // from_chars takes a "-" but no "+".
    const std::size_t from = text[0] == '+' ? 1 : 0;
    int32_t result = 0;
    const auto [end, ec] = std::from_chars(text.data() + from, text.data() + text.size(), result);
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    value = result;
    return true;
}

bool parse_real32(std::string_view text, float& value) {
    RealSyntax parts;
    if (!split_real(text, parts))
        return false;
    const std::size_t from = text[0] == '+' ? 1 : 0;
    float result = 0.0f;
    const auto [end, ec] = std::from_chars(text.data() + from, text.data() + text.size(), result);
    // from_chars reports too large and too small with the same code, and the exponent's sign tells
    // them apart: 1E-50 becomes zero, 1E50 is refused below.
    if (ec == std::errc::result_out_of_range && leading_exponent(parts) < 0) {
        value = std::copysign(0.0f, text[0] == '-' ? -1.0f : 1.0f);
        return true;
    }
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    value = result;
    return true;
}

} // namespace vistel
