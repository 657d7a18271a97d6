#include "views/profile/written_spans.h"

#include "shell/store_types.h"

namespace vistel {

WrittenSpans& hrrdata_spans() {
    static WrittenSpans spans(1, MAX_LINES);
    return spans;
}

WrittenSpans& opdata_spans() {
    static WrittenSpans spans(0, MAX_RASTER_ROW);
    return spans;
}

} // namespace vistel
