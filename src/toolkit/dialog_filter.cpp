/*
 * Splits a filter string at its bars, walks the parts two at a time as description and pattern,
 * and rebuilds each pair in Qt's form. For example, "Images|*.bmp; *.dib" becomes "Images (*.bmp
 * *.dib)". An empty filter gives an empty list.
 */
#include "toolkit/dialog_filter.h"

#include <cstddef>

namespace vistel::ui {
namespace {

std::vector<std::string> split_bars(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        // Without a further bar the count is huge and substr cuts it to the rest. Empty parts are
        // kept, since dropping one would shift the later pairs.
        parts.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos)
            return parts;
        start = bar + 1;
    }
}

std::string trimmed(const std::string& s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Qt separates masks by spaces.
std::string qt_masks(const std::string& pattern) {
    std::string masks;
    std::size_t start = 0;
    for (;;) {
        const std::size_t semi = pattern.find(';', start);
        const std::string mask = trimmed(pattern.substr(start, semi - start));
        // Empty masks are skipped, so "*.bmp;;*.dib" gives "*.bmp *.dib" with a single space.
        if (!mask.empty())
            masks += (masks.empty() ? "" : " ") + mask;
        if (semi == std::string::npos)
            return masks.empty() ? "*" : masks;
        start = semi + 1;
    }
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

std::vector<std::string> qt_name_filters(const std::string& filter) {
    std::vector<std::string> result;
    if (filter.empty())
        return result;
    const std::vector<std::string> parts = split_bars(filter);
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        // An odd last part has no pattern; the empty one turns into "*" in qt_masks, so "All"
        // becomes "All (*)".
        const std::string pattern = i + 1 < parts.size() ? parts[i + 1] : "";
        const std::string description = trimmed(parts[i]);
        if (description.empty() && trimmed(pattern).empty())
            continue; // a stray bar at the end
        const std::string masks = qt_masks(pattern);
        if (ends_with(description, "(" + masks + ")"))
            result.push_back(description);
        else if (description.empty())
            result.push_back("(" + masks + ")");
        else
            result.push_back(description + " (" + masks + ")");
    }
    return result;
}

} // namespace vistel::ui
