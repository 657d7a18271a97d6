/*
 * Converts argument bytes to UTF-16 text and back without loss. On the way in, ASCII is copied,
 * longer sequences go through decode_one, and a byte it refuses is escaped alone. On the way back,
 * put_utf8 encodes the characters and escaped bytes are restored by subtraction. The round trip
 * depends on decode_one refusing encoded surrogates, so that a lone one in the text can only be an
 * escape.
 */
#include "cli/argument_text.h"

#include <cstdint>

namespace vistel::cli {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The code point of the valid UTF-8 sequence at BYTES[AT], and its length;
// 0 when none starts there.
int decode_one(const std::string& bytes, std::size_t at, char32_t& code) {
    const auto c = static_cast<unsigned char>(bytes[at]);
    int length = 0;
    char32_t lowest = 0;
    // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards only values past U+10FFFF,
    // so they are refused with the stray continuation bytes.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        code = c & 0x1F;
        lowest = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        code = c & 0x0F;
        lowest = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        code = c & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to length - 1 bytes further on.
    if (at + static_cast<std::size_t>(length) > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
        if (!continuation(next))
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 0x29 =
        // U+00E9.
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (code < lowest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

void put_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

QString argument_text(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t at = 0; at < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        char32_t code = 0;
        if (c < 0x80) {
            text += QChar(c);
            ++at;
        } else if (const int length = decode_one(bytes, at, code); length > 0) {
            const char32_t one[] = {code};
            text += QString::fromUcs4(one, 1);
            at += static_cast<std::size_t>(length);
        } else {
            // Only this one byte is consumed, so the next is tried afresh: E2 41 becomes U+DCE2
            // and then "A".
            text += QChar(static_cast<char16_t>(kEscapeBase + c));
            ++at;
        }
    }
    return text;
}

std::string argument_bytes(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t u = text.at(k).unicode();
        // Pairs are tested before escapes because a real low half can lie in the escape range:
        // U+1F480 is D83D DC80, and its second unit alone would turn into byte 0x80.
        if (QChar::isHighSurrogate(u) && k + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(k + 1).unicode())) {
            put_utf8(bytes, QChar::surrogateToUcs4(u, text.at(k + 1).unicode()));
            ++k;
        } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
            bytes += static_cast<char>(u - kEscapeBase);
        } else {
            put_utf8(bytes, u);
        }
    }
    return bytes;
}

QStringList argument_texts(int argc, char** argv) {
    QStringList texts;
    for (int k = 0; k < argc; ++k)
        texts << argument_text(argv[k]);
    return texts;
}

} // namespace vistel::cli
