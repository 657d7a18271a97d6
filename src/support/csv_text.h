#pragma once
// Numbers and fields of the CSV files the command-line tool writes.

#include <charconv>
#include <string>
#include <system_error>

namespace vistel {

// The shortest text that reads back as the same number, with "." whatever
// the locale.
template <typename T> std::string csv_number(T value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc{} ? std::string(text, end) : std::string{};
}

// RFC 4180 quoting: a field with a comma, a quote or a line break is quoted,
// its quotes doubled.
inline std::string csv_field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace vistel
