#include "views/hotspot/hpsleep.h"

#include <algorithm>
#include <thread>

#include "raster/ui_seam.h"
#include "store/store.h"

namespace vistel {

void HPSLEEP(int32_t TIME_TO_SLEEP) {
    using Clock = std::chrono::steady_clock;
    // Slices are measured against one deadline, so that the interval as a
    // whole stays what was typed however long each slice's events take.
    const Clock::time_point end =
        Clock::now() + std::chrono::milliseconds(std::max<int32_t>(TIME_TO_SLEEP, 0));
    bool handled = false;
    while (!store.STOPSHOW) {
        const Clock::duration left = end - Clock::now();
        if (left <= Clock::duration::zero())
            break;
        std::this_thread::sleep_for(std::min<Clock::duration>(left, kPauseSlice));
        ui::seam().process_events();
        handled = true;
    }
    if (!handled)
        ui::seam().process_events();
}

} // namespace vistel
