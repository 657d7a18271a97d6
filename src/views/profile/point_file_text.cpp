/*
 * Builds the status bar text for a point, from the packed file and place for a packed set and from
 * the point's own table entry otherwise.
 */
#include "views/profile/point_file_text.h"

#include "store/point_file.h"
#include "store/store.h"
#include "support/join_texts.h"
#include "support/number_text.h"

namespace vistel {

namespace {

constexpr const char* kFilePrefix = "File: ";

} // namespace

std::string point_file_text(int32_t point) {
    if (store.PACKEDMICROFILES) {
        const PackedPlace at = packed_place(point);
        // File 0 stands for a point outside the set, so it is not used as an index.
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
