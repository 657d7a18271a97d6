#include "views/profile/point_file_text.h"

#include "store/store.h"
#include "support/join_texts.h"
#include "support/number_text.h"

namespace vistel {

namespace {

constexpr const char* kFilePrefix = "File: ";

struct PackedPlace {
    int32_t file = 0; // 1.. packed_file_count; 0 when no packed file holds the point
    int32_t place = 0;
    int32_t count = 0;
};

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

} // namespace

std::string point_file_text(int32_t point) {
    if (store.PACKEDMICROFILES) {
        const PackedPlace at = packed_place(point);
        if (at.file == 0)
            return kFilePrefix;
        return join_texts(kFilePrefix, store.IMAGE_FILES[at.file], ", point ", HPSTR(at.place, 1),
                          " of ", HPSTR(at.count, 1));
    }
    // A number outside the table names no file.
    return join_texts(kFilePrefix,
                      store.IMAGE_FILES.contains(point) ? store.IMAGE_FILES[point] : std::string());
}

} // namespace vistel
