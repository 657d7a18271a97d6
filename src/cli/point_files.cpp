/*
 * Maps each loaded point to the file that supplied it. Unpacked sets copy the stored names, while
 * packed sets have each file's first block read again for its point count.
 */
#include "cli/point_files.h"

#include <algorithm>
#include <cstdint>

#include "files/codec.h"
#include "store/store.h"
#include "support/file_open.h"

namespace vistel::cli {

std::vector<std::string> point_files() {
    const int32_t n = store.NUMBEROFFILES;
    std::vector<std::string> files(static_cast<std::size_t>(n) + 1);
    if (store.USEMICFILES) {
        for (int32_t i = 1; i <= n; ++i)
            files[i] = store.IMAGE_FILES[i];
        return files;
    }
    static T_GRCBUFFER head;
    int32_t first = 1;
    for (int32_t k = 1; k <= MAXNOFILES && first <= n && !store.IMAGE_FILES[k].empty(); ++k) {
        PackedFile pmi;
        A_RESET(pmi.file, store.IMAGE_FILES[k]);
        int32_t pos = 0;
        int32_t m = 0;
        if (grc_first_block(pmi, head, pos) > 0)
            GRCININT(pmi, m, head, pos);
        pmi.file.close();
        // With n = 5 and files holding 3 and 4 points, the first fills 1..3 and the second 4..5,
        // cut off at n.
        for (int32_t i = first; i < first + m && i <= n; ++i)
            files[i] = store.IMAGE_FILES[k];
        // A file whose count could not be read adds 0, so the next one starts at the same point.
        first += std::max(m, 0);
    }
    return files;
}

} // namespace vistel::cli
