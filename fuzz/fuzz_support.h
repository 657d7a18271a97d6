#pragma once
// What the fuzz targets share: every input runs from an empty store, with
// the scripted seam installed, so that a load which ends the program is an
// ordinary outcome and not an exit of the fuzzer.

#include <string>

#include "raster/ui_seam.h"
#include "store/store.h"

namespace vistel::fuzz {

// Frees the heap blocks of the store's texts. They live in pages the leak
// checker does not scan, so texts left behind by an input would be reported
// as leaks; emptying the whole store a second time would double the cost of
// every input.
inline void release_texts() {
    const auto release = [](std::string& s) {
        if (s.capacity() > std::string().capacity())
            std::string().swap(s);
    };
    for (std::string* s : {&store.WORKDIR, &store.loading_file, &store.POLYGONFILE,
                           &store.WORKING_DIR, &store.PROJECT_NAME})
        release(*s);
    for (long k = decltype(store.IMAGE_FILES)::low; k <= decltype(store.IMAGE_FILES)::high; ++k)
        release(store.IMAGE_FILES[k]);
    for (long k = decltype(store.POL)::low; k <= decltype(store.POL)::high; ++k)
        release(store.POL[k]);
    for (long k = decltype(store.DESCRIPTIONS)::low; k <= decltype(store.DESCRIPTIONS)::high; ++k)
        release(store.DESCRIPTIONS[k]);
}

// Runs BODY on an empty store.
template <class Body> void run_on_empty_store(Body&& body) {
    reset_store();
    {
        ui::ScriptedSeam seam;
        ui::SeamGuard guard(seam);
        try {
            body();
        } catch (const ui::ProgramEnded&) {
            // A fatal message for bad data: the load is over, as in the viewer.
        }
    }
    release_texts();
}

} // namespace vistel::fuzz
