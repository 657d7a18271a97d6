#include "video/show_frames.h"

#include "views/polar/show_control.h"

namespace vistel::video {

std::vector<int32_t> show_frames(int32_t from, int32_t to, int32_t every, int32_t count) {
    std::vector<int32_t> frames;
    if (count < 1 || from < 1 || from > count || to < 1 || to > count)
        return frames;
    const int64_t step = every == 0 ? 1 : every;
    // How far the show has to travel from FROM to TO in its own direction,
    // and how far it has gone: a wrap travels to the end and on from the
    // other end.
    const int64_t goal = step > 0 ? (to - from + count) % count : (from - to + count) % count;
    int64_t travelled = 0;
    int32_t at = from;
    for (;;) {
        frames.push_back(at);
        const int32_t next = wrap_display_number(at + step, count);
        int64_t moved = step > 0 ? next - at : at - next;
        if (moved <= 0)
            moved += count;
        // A step over a whole turn goes round more than once.
        if (step > count || -step > count)
            moved = count;
        travelled += moved;
        if (travelled > goal)
            return frames;
        at = next;
    }
}

} // namespace vistel::video
