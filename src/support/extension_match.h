#pragma once
// Whether a file name ends in an extension, whatever the letter case: the
// rule for the names the command-line tool and the analysis windows choose
// their file format by.

#include <algorithm>
#include <cctype>
#include <string>

namespace vistel {

// EXT is given in lower case, with its dot: ".png".
inline bool has_extension(const std::string& name, const std::string& ext) {
    if (name.size() < ext.size())
        return false;
    return std::equal(
        ext.begin(), ext.end(), name.end() - static_cast<long>(ext.size()), [](char e, char c) {
            return e == static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        });
}

} // namespace vistel
