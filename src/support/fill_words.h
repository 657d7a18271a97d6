#pragma once
// Filling long stretches of 32-bit values: cells and pixels of a picture.

#include <cstddef>
#include <cstdint>

namespace vistel {

// Sets p[0 .. n - 1] to v.
void fill_words(std::uint32_t* p, std::size_t n, std::uint32_t v);

} // namespace vistel
