/*
 * Builds the error values the readers return, each carrying store.loading_file as it stands at the
 * call, so that name must be set first.
 */
#include "files/load_error.h"

#include <utility>

#include "store/store.h"

namespace vistel {

LoadError load_fatal(std::string text) {
    return LoadError{std::move(text), store.loading_file, {}};
}

LoadError load_limit(const std::string& what) {
    return LoadError{"Exiting the Vistel application, the data in file " + store.loading_file +
                         " exceed the limits of this version: " + what + ".",
                     store.loading_file, what};
}

} // namespace vistel
