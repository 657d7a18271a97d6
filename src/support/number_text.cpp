#include "support/number_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace vistel {

namespace {

constexpr int kSignificant = 17;

// A magnitude as significant digits and the power of ten of the first one:
// value = d0.d1d2... * 10^exp10. Zero has no digits.
struct Digits {
    std::string digits;
    int exp10 = 0;
};

// The magnitude cut to 17 significant digits, nearest with ties to even, as
// the standard conversion does; every shown rounding starts from this
// string, never from the binary value.
Digits significant_digits(double magnitude) {
    Digits d;
    if (magnitude == 0.0)
        return d;
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificant - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    d.digits.push_back(text[0]);
    d.digits.append(text.substr(2, e - 2));
    std::string_view exponent = text.substr(e + 1);
    if (exponent[0] == '+')
        exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), d.exp10);
    return d;
}

// A first dropped digit of 4 still rounds up when the rest of the 17 digits
// is 9s, then an 8 or 9, then one digit: the 17-digit form of a decimal
// half such as 1.005 is 1.0049999999999999.
bool rounds_up(const std::string& digits, std::size_t first_dropped) {
    const char c = digits[first_dropped];
    if (c >= '5')
        return true;
    if (c != '4')
        return false;
    const std::string_view tail = std::string_view(digits).substr(first_dropped + 1);
    if (tail.size() < 3)
        return false;
    const char next_to_last = tail[tail.size() - 2];
    if (next_to_last != '8' && next_to_last != '9')
        return false;
    return tail.substr(0, tail.size() - 2).find_first_not_of('9') == std::string_view::npos;
}

// Keeps `keep` leading digits, rounding on the digit string. A carry out of
// the first digit moves to the next power of ten.
Digits round_to(const Digits& d, int keep) {
    if (d.digits.empty() || keep < 0)
        return {};
    const std::size_t kept = static_cast<std::size_t>(keep);
    if (kept >= d.digits.size()) {
        Digits padded = d;
        padded.digits.resize(kept, '0');
        return padded;
    }
    Digits r{d.digits.substr(0, kept), d.exp10};
    if (!rounds_up(d.digits, kept))
        return r.digits.empty() ? Digits{} : r;
    std::size_t i = kept;
    while (i > 0 && r.digits[i - 1] == '9')
        r.digits[--i] = '0';
    if (i > 0) {
        ++r.digits[i - 1];
    } else {
        // All kept digits were 9: 99.9 becomes 100 at the next power.
        r.digits.insert(0, 1, '1');
        if (kept > 0)
            r.digits.pop_back();
        ++r.exp10;
    }
    return r;
}

// The digit standing for 10^power.
char digit_at(const Digits& d, int power) {
    const int index = d.exp10 - power;
    if (index < 0 || static_cast<std::size_t>(index) >= d.digits.size())
        return '0';
    return d.digits[static_cast<std::size_t>(index)];
}

std::string pad_left(std::string text, int width) {
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string fixed_form(double value, int width, int decimals) {
    const Digits exact = significant_digits(std::fabs(value));
    const Digits r = round_to(exact, exact.exp10 + 1 + decimals);
    std::string text = value < 0 ? "-" : "";
    if (r.digits.empty() || r.exp10 < 0) {
        text += '0';
    } else {
        for (int p = r.exp10; p >= 0; --p)
            text += digit_at(r, p);
    }
    if (decimals > 0) {
        text += '.';
        for (int p = -1; p >= -decimals; --p)
            text += digit_at(r, p);
    }
    return pad_left(text, width);
}

// width 0: no width given, all 17 digits.
std::string exponent_form(double value, int width) {
    const int n = width > 0 ? std::min(kSignificant, std::max(2, width - 7)) : kSignificant;
    Digits r = round_to(significant_digits(std::fabs(value)), n);
    if (r.digits.empty())
        r = Digits{std::string(static_cast<std::size_t>(n), '0'), 0};
    std::string text(1, value < 0 ? '-' : ' ');
    text += r.digits[0];
    text += '.';
    text.append(r.digits, 1, std::string::npos);
    text += 'E';
    text += r.exp10 < 0 ? '-' : '+';
    std::string exponent = std::to_string(std::abs(r.exp10));
    if (exponent.size() < 3)
        exponent.insert(0, 3 - exponent.size(), '0');
    text += exponent;
    return pad_left(text, width);
}

std::string real_form(double value, int32_t code) {
    const double magnitude = std::fabs(value);
    switch (code) {
    case 1:
        return fixed_form(value, 1, 1);
    case 2:
        return fixed_form(value, 2, 1);
    case 3:
        return fixed_form(value, 3, 2);
    case 4:
    case 5:
    case 6:
        if (magnitude > 1000)
            return fixed_form(value, code, 0);
        if (magnitude < 1)
            return exponent_form(value, code + 3);
        return fixed_form(value, code, 2);
    default:
        if (code >= 7 && code <= 16)
            return exponent_form(value, code + 2);
        return exponent_form(value, 0);
    }
}

std::string trim_spaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Shortens the exponent: its leading zeros go, and a zero exponent goes with
// its "E" and sign. Texts without an exponent come back unpadded.
std::string compact_exponent(std::string text, int32_t width) {
    const std::size_t length = text.size();
    const std::size_t e = text.find('E');
    const std::size_t first = (e == std::string::npos ? length - 1 : e) + 2; // 0-based
    if (first + 1 >= length)
        return text;
    std::size_t zeros = 0;
    while (first + zeros < length && text[first + zeros] == '0')
        ++zeros;
    if (first + zeros == length)
        text.erase(e, zeros + 2);
    else
        text.erase(first, zeros);
    return pad_left(text, width);
}

} // namespace

std::string HPSTR(int32_t INTV, int32_t ANTALT) {
    return pad_left(std::to_string(INTV), ANTALT);
}

std::string HPSRR(double INTV, int32_t ANTALT) {
    // Values that are not numbers only come from damaged data; they are
    // shown the way the standard conversion writes them.
    if (std::isnan(INTV))
        return "Nan";
    if (std::isinf(INTV))
        return INTV < 0 ? "-Inf" : "+Inf";
    return compact_exponent(trim_spaces(real_form(INTV, ANTALT)), ANTALT);
}

} // namespace vistel
