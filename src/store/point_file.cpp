#include "store/point_file.h"

#include "store/store.h"

namespace vistel {

// The points of file k follow those of the files before it, so the file
// that holds a point is the last one with fewer points before it; a file
// that added no point is passed over.
PackedPlace packed_place(int32_t point) {
    PackedPlace found;
    const int32_t files = store.packed_file_count;
    if (point < 1 || point > store.NUMBEROFFILES || files < 1 || files >= MAXNOFILES)
        return found;
    int32_t low = 1, high = files; // the answer lies in low..high
    if (store.packed_points_before[low] >= point)
        return found;
    while (low < high) {
        const int32_t mid = low + (high - low + 1) / 2;
        if (store.packed_points_before[mid] < point)
            low = mid;
        else
            high = mid - 1;
    }
    const int32_t before = store.packed_points_before[low];
    const int32_t next = low < files ? store.packed_points_before[low + 1] : store.NUMBEROFFILES;
    found.file = low;
    found.place = point - before;
    found.count = next - before;
    return found;
}

std::string point_file(int32_t point) {
    if (store.PACKEDMICROFILES) {
        const PackedPlace at = packed_place(point);
        return at.file == 0 ? std::string() : store.IMAGE_FILES[at.file];
    }
    if (point < 1 || point > store.NUMBEROFFILES || !store.IMAGE_FILES.contains(point))
        return {};
    return store.IMAGE_FILES[point];
}

} // namespace vistel
