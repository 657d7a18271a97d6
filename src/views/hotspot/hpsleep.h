#pragma once
// The pause after each frame of the show.

#include <chrono>
#include <cstdint>

namespace vistel {

// How long the pause sleeps at a time before it lets the toolkit handle the
// events that came meanwhile.
inline constexpr std::chrono::milliseconds kPauseSlice{10};

// Waits TIME_TO_SLEEP milliseconds and lets the toolkit handle pending
// events; 0 only handles the events, once. The wait is slept in slices of
// kPauseSlice with the events handled after each, so that the windows stay
// live during a long interval, and it ends at once when STOPSHOW is set: by
// "Pause/Stop" or a step during the wait, by closing the main window, or
// before the wait began (a step's own frame waits for nothing). A negative
// pause, which the interval edit accepts, waits no time.
void HPSLEEP(int32_t TIME_TO_SLEEP);

} // namespace vistel
