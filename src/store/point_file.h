#pragma once
// Which chosen file each viewing point came from.

#include <cstdint>
#include <string>

namespace vistel {

// A point of a packed set: the packed file that holds it (IMAGE_FILES
// index), its place there and the points that file holds.
struct PackedPlace {
    int32_t file = 0; // 1..packed_file_count; 0 when no packed file holds the point
    int32_t place = 0;
    int32_t count = 0;
};

// Where point POINT lies in the packed files of a packed set.
PackedPlace packed_place(int32_t point);

// Point POINT's micro file, or the packed file that holds it; "" for a
// number outside the set.
std::string point_file(int32_t point);

} // namespace vistel
