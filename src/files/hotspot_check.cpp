#include <algorithm>

#include "files/hotspot_runs.h"
#include "files/hotspot_section.h"

namespace vistel {

// The runs are walked as the reader walks them, short ones many at a time,
// and a run that reaches the image's end ends the walk, as it ends the
// reader's: what the reader would write is known without writing it.
HotspotDecode check_hotspot_section(int32_t SFIL) {
    const HotspotOpened opened = open_hotspot_section(SFIL);
    if (!opened.runs)
        return opened.refused;
    const HotspotRuns& runs = *opened.runs;
    const int64_t image = int64_t{runs.cols} * runs.rows;
    hotspot_runs::RunReader reader(runs, runs.first_run);
    hotspot_runs::Run run{};
    int64_t at = 0;
    while (at < image) {
        reader.skip_short_runs(image, at);
        if (at >= image || !reader.next(run))
            break;
        at += std::max<int32_t>(run.length, 1);
    }
    return {at >= image ? HotspotSection::Full : HotspotSection::CutShort,
            static_cast<int32_t>(std::min(at, image))};
}

} // namespace vistel
