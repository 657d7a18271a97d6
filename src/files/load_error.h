#pragma once
// What went wrong while a result set loads, as a value: the readers return
// it and the loading sequence, which owns the user's attention, shows the
// message and ends the run.

#include <optional>
#include <string>

namespace vistel {

struct LoadError {
    // The whole text of the message, beginning "Exiting the Vistel
    // application, ".
    std::string message;
    // The file being read, "" when the message names none.
    std::string file;
    // What exceeded the store ("number of wavelengths 5, at most 4"), ""
    // unless the data are beyond the limits of this version.
    std::string limit;
};

// Nothing when the read went well.
using LoadStatus = std::optional<LoadError>;

// A fatal data error with the system's TEXT.
LoadError load_fatal(std::string text);

// A value the store cannot hold, naming the file being loaded
// (store.loading_file) and WHAT was out of range.
LoadError load_limit(const std::string& what);

} // namespace vistel
