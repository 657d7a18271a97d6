#pragma once
// Options that take two numbers with a comma: --grid CENTRE,OUTER,
// --scale START,END, --limits LOWER,UPPER.

#include <QString>

#include <optional>
#include <string>

namespace vistel {

struct NumberPair {
    // The texts as typed, for the edits, and their values.
    std::string first, second;
    float first_value = 0.0f, second_value = 0.0f;
};

// Both texts must be numbers as the edits accept them: a text an edit
// refuses would keep or draw with another value, which is never what a
// script means. Nothing when TEXT is not two such numbers.
std::optional<NumberPair> parse_number_pair(const QString& text);

} // namespace vistel
