/*
 * Holds the two span tables as function-local statics, each built empty on first call.
 */
#include "views/profile/written_spans.h"

#include "store/store_types.h"

namespace vistel {

WrittenSpans& hrrdata_spans() {
    static WrittenSpans spans(1, MAX_LINES);
    return spans;
}

WrittenSpans& opdata_spans() {
    static WrittenSpans spans(0, kMaxRasterRow);
    return spans;
}

} // namespace vistel
