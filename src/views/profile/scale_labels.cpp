#include "views/profile/scale_labels.h"

#include <cmath>
#include <cstdio>

#include "support/join_texts.h"
#include "support/number_text.h"
#include "support/strings.h"

namespace vistel {

namespace {

// Every rounding of the labels goes to the nearest integer, ties to even.
int32_t nearest(double v) {
    return static_cast<int32_t>(std::nearbyint(v));
}

std::string digits_of(int32_t value) {
    std::string text;
    int32_t length = 0;
    STRWRITE(text, 1, length, value);
    FJERN_BLANKE(text, length);
    return text;
}

std::string right_justified(int32_t value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

// The digits of a label between 0.001 and 99999.8, by the decade of x.
std::string short_digits(double x) {
    const int32_t n = nearest(x * 10000.0);
    if (n <= 99) {
        const int32_t m = nearest(x * 10000.0);
        std::string s = digits_of(m);
        STRINSERT("0.0", s, 1);
        if (m < 100)
            STRINSERT("0", s, 3);
        if (m < 10)
            STRINSERT("0", s, 3);
        return s;
    }
    if (n <= 999) {
        const int32_t m = nearest(x * 1000.0);
        std::string s = digits_of(m);
        STRINSERT("0.", s, 1);
        if (m < 100)
            STRINSERT("0", s, 3);
        if (m < 10)
            STRINSERT("0", s, 3);
        return s;
    }
    if (n <= 9999) {
        const int32_t m = nearest(x * 100.0);
        std::string s = digits_of(m);
        if (m >= 100) {
            STRINSERT(".", s, 2);
        } else {
            STRINSERT("0.", s, 1);
            if (m < 10)
                STRINSERT("0", s, 3);
        }
        return s;
    }
    if (n <= 99999) {
        const int32_t m = nearest(x * 10.0);
        std::string s = digits_of(m);
        if (m < 10)
            STRINSERT("0.", s, 1);
        else if (m < 100)
            STRINSERT(".", s, 2);
        else
            STRINSERT(".", s, 3);
        return s;
    }
    if (n <= 999999)
        return digits_of(nearest(x));
    if (n <= 9999999)
        return digits_of(nearest(x / 10.0)) + "0";
    if (n <= 99999999)
        return digits_of(nearest(x / 100.0)) + "00";
    return digits_of(nearest(x / 1000.0)) + "000";
}

// Any 8-character scientific form will do beyond 99999 m; a value that is
// not a number takes this path too, so that it never reaches a rounding to
// an integer.
std::string scientific8(float t) {
    char text[32];
    std::snprintf(text, sizeof text, "%8.1E", static_cast<double>(t));
    return text;
}

} // namespace

float LOCONVERT(int32_t MELL, float MINN, float MAXX) {
    // A start that narrowed to 0 would take the logarithm of 0; written as
    // negated comparisons so that a NaN bound gives 0 as well.
    if (!(MAXX >= 0.0f) || !(MINN > 0.0f) ||
        !(static_cast<double>(MINN) <= static_cast<double>(MAXX) - 0.01))
        return 0.0f;
    if (MELL <= 0)
        return MINN;
    if (MELL >= 220)
        return MAXX;
    // The quotient is a 32-bit real; the rest is done in 64 bits.
    const float quotient = MAXX / MINN;
    const double value = std::exp(MELL * std::log(static_cast<double>(quotient)) / 220.0 +
                                  std::log(static_cast<double>(MINN)));
    return static_cast<float>(value);
}

std::string SHT_NO_IN(double NUTP) {
    // The negated test also sends a NaN to the exponent form.
    if (std::fabs(NUTP) > 99999.8 || !(NUTP >= 0.001))
        return HPSRR(NUTP, 8);
    std::string label = short_digits(NUTP);
    if (label.size() < 8)
        label.insert(0, 8 - label.size(), ' ');
    return label;
}

void FJERN_BLANKE(std::string& ST80, int32_t& II) {
    std::erase(ST80, ' ');
    II = STRLEN(ST80);
}

std::string WRANGE(float TTAL) {
    const double t = static_cast<double>(TTAL);
    if (!std::isfinite(t) || std::fabs(t) > 99999.0)
        return CENTRER(scientific8(TTAL));
    std::string text;
    if (std::fabs(t) > 9999.0) {
        text = right_justified(nearest(t * 10.0), 7);
        STRINSERT(".", text, 7);
    } else {
        const int32_t s = nearest(t * 100.0);
        const int32_t a = std::abs(s);
        if (a >= 100) {
            text = right_justified(s, 7);
            STRINSERT(".", text, 6);
        } else {
            text = join_texts(s < 0 ? "-" : "", a < 10 ? "0.0" : "0.", std::to_string(a));
        }
    }
    return CENTRER(text);
}

std::string CENTRER(std::string FSTR) {
    if (FSTR.size() < 8)
        FSTR.append(8 - FSTR.size(), ' ');
    int f = 0;
    while (f < 8 && FSTR[static_cast<std::size_t>(f)] == ' ')
        ++f;
    if (f == 8)
        return FSTR;
    int b = 0;
    while (b < 8 && FSTR[static_cast<std::size_t>(7 - b)] == ' ')
        ++b;
    const int n = (f + b) / 2;
    for (; b > n; --b) {
        FSTR.erase(7, 1);
        FSTR.insert(0, 1, ' ');
    }
    for (; b < n; ++b) {
        FSTR.erase(0, 1);
        FSTR.push_back(' ');
    }
    return FSTR;
}

float MARK_AFSTAND(int32_t MELL, float MINN, float MAXX) {
    return MINN + static_cast<float>(MELL - 1) * ((MAXX - MINN) / 511.0f);
}

} // namespace vistel
