#pragma once
// The pause after each frame of the show.

#include <cstdint>

namespace vistel {

// Sleeps TIME_TO_SLEEP milliseconds, then lets the toolkit handle pending
// events once; 0 only handles the events. A negative pause, which the
// interval edit accepts, waits no time.
void HPSLEEP(int32_t TIME_TO_SLEEP);

} // namespace vistel
