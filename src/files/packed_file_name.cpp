#include "files/packed_file_name.h"

namespace vistel {

std::string FJERNFILEEXTENSION(const std::string& WORK) {
    // Both separators count: on this platform a dot in a directory name
    // (/data/run.v2/x) must not be taken for the start of an extension.
    const std::size_t stop = WORK.find_last_of(".\\/");
    if (stop == std::string::npos || WORK[stop] != '.')
        return WORK;
    return WORK.substr(0, stop);
}

std::string packed_file_name(const std::string& chosen) {
    return FJERNFILEEXTENSION(chosen) + ".pmi";
}

} // namespace vistel
