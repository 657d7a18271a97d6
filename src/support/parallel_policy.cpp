#include "support/parallel_policy.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace vistel {

namespace {

// One pass's rule: below `smallest` units one part; otherwise `per_thread`
// parts for each thread (when there is more than one), at most `most` (0:
// no cap beyond the threads), and at least `per_part` units in each part.
struct SplitRule {
    std::int64_t smallest;
    int per_thread;
    int most;
    std::int64_t per_part;
};

// Too large for any pass to reach.
constexpr std::int64_t kNever = std::int64_t{1} << 40;

// The reasons behind the numbers:
// - The kept threads sleep between splits, so a split pays their wake-up,
//   some 130 microseconds for eleven parts: a pass splits only where one
//   thread takes well over a millisecond for it. No pass of a frame of the
//   show does (a hot-spot image of 1024 x 746, a plot of 8125 points), so a
//   frame runs on one thread and a show costs no more processor time than
//   one thread's; images and copies of 4 M cells or pixels and more, and the
//   preparation of the views, still split.
// - The polar plot's points and curve take a millisecond or more for a
//   large set; a few hundred points are not worth a split, and past four
//   parts the curve's thin bands no longer pay for the threads.
// - The check of the kept plot runs in every frame and takes tens of
//   microseconds even for thousands of points: it never splits.
// - Putting the kept pixels back is a copy of rows: four parts fill the
//   memory bandwidth.
// - A part of fewer than 64 profile rows costs more to hand out than it
//   saves.
// - The picture passes are bound by memory, and the rows that cost most lie
//   together (the spots of a hot-spot image in its middle): a few bands per
//   thread, spread over the picture, give every thread a share of them.
// - Checking a set's images reads its image bytes once, hundreds of
//   megabytes for the largest sets: several cores read them faster than
//   one, but a part of fewer than 64 points is not worth handing out.
constexpr std::array<SplitRule, 8> kRules = {{
    /* PlotPoints       */ {1024, 1, 4, 1},
    /* PlotCheck        */ {kNever, 1, 0, 1},
    /* PlotPutBack      */ {4 * 1024 * 1024, 1, 4, 1},
    /* ProfileRows      */ {0, 1, 0, 64},
    /* HotspotDecode    */ {4 * 1024 * 1024, 4, 0, 1},
    /* PictureCopy      */ {4 * 1024 * 1024, 4, 0, 1},
    /* ScreenConversion */ {4 * 1024 * 1024, 4, 0, 1},
    /* ImageCheck       */ {128, 1, 0, 64},
}};

static_assert(kRules.size() == static_cast<std::size_t>(SplitPass::ImageCheck) + 1,
              "one rule per pass");

} // namespace

int split_parts(SplitPass pass, std::int64_t amount, int threads) {
    const SplitRule& rule = kRules[static_cast<std::size_t>(pass)];
    if (threads <= 1 || amount < rule.smallest)
        return 1;
    std::int64_t parts = std::int64_t{threads} * rule.per_thread;
    if (rule.most > 0)
        parts = std::min<std::int64_t>(parts, rule.most);
    parts = std::min(parts, amount / rule.per_part);
    return static_cast<int>(std::max<std::int64_t>(parts, 1));
}

PictureParts split_picture(SplitPass pass, int rows, std::int64_t pixels, int threads) {
    PictureParts split;
    split.rows = std::max(rows, 0);
    // More parts than blocks of rows would only cut the same rows otherwise.
    split.parts = std::clamp(split_parts(pass, pixels, threads), 1,
                             std::max(row_blocks(split.rows, kPictureRowBlock), 1));
    return split;
}

int split_curve(std::int64_t points, int rows, int threads) {
    const int parts = split_parts(SplitPass::PlotPoints, points, threads);
    return rows >= parts * kCurveBandRows ? parts : 1;
}

} // namespace vistel
