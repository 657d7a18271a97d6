#pragma once
// The setup text file: the calculation setup of the loaded set written back
// as the commented text file the calculation package takes as its setup.
// Only written, never read.

#include <cstdint>
#include <string>
#include <vector>

#include "store/store.h"
#include "support/file_beside.h"
#include "support/file_open.h"

namespace vistel {

// Filter of the save dialog; filter 1 is the ini form.
inline constexpr const char* kSetupFileFilter =
    "Korvex ini files (*.ini)|*.ini|Text files (*.txt)|*.txt";

// What became of writing the file. On failure `message` is ready to show
// and `error` holds the errno value of the step that failed.
struct SetupFileResult {
    bool ok = false;
    int error = 0;
    std::string message;
};

// The name written for the name chosen in the save dialog: ".ini" appended
// for filter 1, ".txt" for any other, whatever the name already ends with.
std::string setup_file_name(const std::string& chosen, int32_t filter_index);

// "Could not write the setup file <name>: <reason>".
std::string setup_file_failure_message(const std::string& name, int error);

// Every line of the file for the setup section of `s`, without line ends.
std::vector<std::string> setup_text_lines(const ResultStore& s);

// Writes the file from the store. It takes the name FILNAM only when all of
// it was written; on failure an existing FILNAM is left as it was. An
// existing FILNAM is replaced, or refused with EEXIST.
SetupFileResult SAVESETUP(const std::string& FILNAM, Existing existing = Existing::Replace);
SetupFileResult SAVEKORVEXINI(const std::string& FILNA, Existing existing = Existing::Replace);

// Writes the text and CR LF; false when the write failed.
bool PUTLINE(TextFile& WHERETOPUT, const std::string& THINGSTOPUT);

namespace saveini {

// The polarization line of POL: real and imaginary X, then real and
// imaginary Y; the Z components are not written.
void ADD_POL(std::string& FILN, const T_CVECTOR& POL);

} // namespace saveini

} // namespace vistel
