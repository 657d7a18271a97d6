#include "views/hotspot/hpsleep.h"

#include <chrono>
#include <thread>

#include "raster/ui_seam.h"

namespace vistel {

void HPSLEEP(int32_t TIME_TO_SLEEP) {
    if (TIME_TO_SLEEP > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(TIME_TO_SLEEP));
    ui::seam().process_events();
}

} // namespace vistel
