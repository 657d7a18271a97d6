/*
 * Lists the file of each viewing point.
 */
#include "views/readout/point_files.h"

#include <algorithm>

#include "store/point_file.h"
#include "store/store.h"

namespace vistel {

std::vector<std::string> point_files() {
    const int32_t n = store.NUMBEROFFILES;
    // The extra element lets the point number serve as index; a negative count leaves just element
    // 0.
    std::vector<std::string> files(static_cast<std::size_t>(std::max(n, 0)) + 1);
    for (int32_t i = 1; i <= n; ++i)
        files[static_cast<std::size_t>(i)] = point_file(i);
    return files;
}

} // namespace vistel
