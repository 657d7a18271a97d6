/*
 * Runs show_frames over one table of cases and compares the whole list of frames it returns. A row
 * gives the first and last point, the step and the number of points, all counted from 1. Rows
 * share no state, so they can be added or reordered freely.
 */
#include <gtest/gtest.h>

#include "video/show_frames.h"

namespace vistel::video {
namespace {

TEST(ShowFrames, FollowTheShowsStepsAndWraps) {
    // Overshoot is dropped at a wrap: from 11 by 5 of 12 points gives 16, which becomes 1, where
    // modulo would give 4.
    const struct {
        int32_t from, to, every, count;
        std::vector<int32_t> frames;
        const char* what;
    } cases[] = {
        {1, 5, 1, 5, {1, 2, 3, 4, 5}, "every point"},
        {1, 12, 5, 12, {1, 6, 11}, "a step that would pass the end ends the show"},
        {11, 3, 5, 12, {11, 1}, "past the last point the show goes on from 1, not modulo"},
        {11, 6, 5, 12, {11, 1, 6}, "and reaches the end after the wrap"},
        {3, 1, -2, 12, {3, 1}, "backwards"},
        {1, 10, -2, 12, {1, 12, 10}, "below 1 the show goes on from the last point"},
        {4, 9, 0, 12, {4, 5, 6, 7, 8, 9}, "a step of 0 steps by 1"},
        {5, 5, 3, 12, {5}, "one frame"},
        {2, 2, 100, 12, {2}, "a step over a whole turn"},
        {6, 5, 1, 6, {6, 1, 2, 3, 4, 5}, "all the way round"},
        {0, 5, 1, 5, {}, "outside the set"},
        {1, 6, 1, 5, {}, "outside the set"},
        {1, 1, 1, 0, {}, "no points"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show_frames(c.from, c.to, c.every, c.count), c.frames) << c.what;
}

} // namespace
} // namespace vistel::video
