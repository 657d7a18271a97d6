#pragma once
// How the passes that can run in parts are split: from what size a pass is
// worth splitting, into how many parts, and on which rows a picture is cut.
// A pass names itself and its size here and runs the parts it is given
// (run_in_parts); retuning a split is an edit of this file and its .cpp.
// Every split pass gives the same result for any number of parts: the
// policy decides speed, never pixels.

#include <cstdint>

#include "support/parallel_parts.h"

namespace vistel {

// Passes over the rows of one picture (decoding a hot-spot image into it,
// the comparing copy into a window's picture, the conversion for the
// screen) cut its rows at multiples of this many rows, and the comparing
// copy reports its changes in tiles this high. So the same picture is cut
// the same way by every such pass, part p of each runs on the same kept
// thread (run_in_parts) and finds the rows the pass before left in its
// core's cache; and a band of the copy is made of whole tiles.
inline constexpr int kPictureRowBlock = 16;

// The polar plot's curve is drawn by thin bands of this many rows dealt out
// to the parts in turn: the curve gathers around the centre, and a few
// thick bands would give nearly all of its pixels to the middle ones.
inline constexpr int kCurveBandRows = 32;

// The passes that run in parts, and the unit their size is counted in.
enum class SplitPass {
    PlotPoints,       // the polar plot's points and its curve: viewing points
    PlotCheck,        // the kept plot's inputs checked against the store: points
    PlotPutBack,      // the kept plot's pixels written back: pixels
    ProfileRows,      // range profile lines built, rows converted, bands painted
    HotspotDecode,    // a hot-spot image decoded by bands of rows: cells
    PictureCopy,      // the comparing copy into a window's picture: pixels
    ScreenConversion, // a picture converted to the screen's pixels: pixels
    ImageCheck,       // every point's hot-spot image checked (vistel-cli info): points
};

// The parts a pass of `amount` units is cut into when `threads` threads can
// take them (parallel_parts()); 1 for a pass too small to be worth a split.
int split_parts(SplitPass pass, std::int64_t amount, int threads);
inline int split_parts(SplitPass pass, std::int64_t amount) {
    return split_parts(pass, amount, parallel_parts());
}

// The parts of a pass over the `rows` rows of a picture of `pixels` pixels
// (cells for the decoding), cut at multiples of kPictureRowBlock rows.
struct PictureParts {
    int parts = 1;
    int rows = 0;

    RowRange rows_of(int part) const {
        return part_rows_in_blocks(rows, parts, part, kPictureRowBlock);
    }
};
PictureParts split_picture(SplitPass pass, int rows, std::int64_t pixels, int threads);
inline PictureParts split_picture(SplitPass pass, int rows, std::int64_t pixels) {
    return split_picture(pass, rows, pixels, parallel_parts());
}

// The parts of the polar plot's curve of `points` points on a bitmap of
// `rows` rows: 1 unless every part gets a band of kCurveBandRows rows.
int split_curve(std::int64_t points, int rows, int threads);
inline int split_curve(std::int64_t points, int rows) {
    return split_curve(points, rows, parallel_parts());
}

} // namespace vistel
