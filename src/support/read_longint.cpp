/*
 * Trims the caller's field in place, so the text READ_INTEGER parses is also what remains in it.
 */
#include "support/read_longint.h"

#include "support/fields.h"
#include "support/strings.h"

namespace vistel {

bool READ_LONGINT(std::string& LINE_REC, int32_t& NUMBER) {
    LINE_REC = STRLTRIM(STRRTRIM(LINE_REC));
    return READ_INTEGER(LINE_REC, NUMBER);
}

} // namespace vistel
