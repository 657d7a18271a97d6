#pragma once
// Texts joined in one new string.
//
// GCC 12 at -O3 takes `"literal" + text` and `text.replace(...)` for copies
// that may overlap and warns (-Wrestrict) inside libstdc++ itself; a fresh
// string that every part is appended to gives the same text without it.

#include <string>
#include <string_view>

namespace vistel {

template <class... Parts> std::string join_texts(const Parts&... parts) {
    std::string text;
    text.reserve((std::string_view(parts).size() + ... + 0));
    (text.append(std::string_view(parts)), ...);
    return text;
}

} // namespace vistel
