// Decoding and drawing one frame of the hot-spot image, and copying it into
// the window's picture: the show must be limited by its interval, not by
// this.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "files/hotspot_section.h"
#include "store/store.h"
#include "views/hotspot/film_unit.h"
#include "views/hotspot/hotspot_bands.h"
#include "views/hotspot/hotspot_drawing.h"

namespace {

using namespace vistel;

constexpr int32_t kCols = 1024;
constexpr int32_t kRows = 746;

void put_integer(std::vector<uint8_t>& out, int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        out.push_back(static_cast<uint8_t>(u >> (8 * k)));
}

// A frame as the calculation writes them: a background of long runs with
// spots of short runs of changing colour on rows in the middle.
std::vector<uint8_t> frame_section(uint32_t seed = 12345) {
    std::vector<uint8_t> out;
    put_integer(out, 0);
    uint32_t state = seed;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int32_t r = 1; r <= kRows; ++r) {
        if (r < kRows / 4 || r > 3 * kRows / 4) {
            out.push_back(0);
            put_integer(out, kCols);
            out.push_back(255);
            continue;
        }
        int32_t left = kCols;
        while (left > 0) {
            const auto length = static_cast<int32_t>(1 + (next() >> 24) % 12);
            const int32_t n = length < left ? length : left;
            out.push_back(static_cast<uint8_t>(n));
            out.push_back(static_cast<uint8_t>(100 + (next() >> 24) % 120));
            left -= n;
        }
    }
    return out;
}

void place_frame(uint32_t seed = 12345) {
    reset_store();
    start_film_unit();
    const std::vector<uint8_t> section = frame_section(seed);
    store.MAX_COL = kCols;
    store.MAX_ROW = kRows;
    store.STARTOFDATA[1] = 0;
    store.FILEPTRS[1] = 1;
    store.ENDOFDATA[1] = static_cast<int32_t>(section.size());
    for (std::size_t k = 0; k < section.size(); ++k)
        store.FILEBUFFERS[1 + static_cast<int32_t>(k)] = section[k];
}

void BM_HotspotFrame1024x746(benchmark::State& state) {
    place_frame();
    for (auto _ : state) {
        const HotspotDecode decoded = LOADMICROFILE(1);
        benchmark::DoNotOptimize(decoded);
        benchmark::DoNotOptimize(film1.MYBITMAP.row(kRows - 1)[kCols - 1]);
    }
    state.SetItemsProcessed(state.iterations() * kCols * kRows);
}
BENCHMARK(BM_HotspotFrame1024x746)->Unit(benchmark::kMillisecond);

// Decoding into the cells only, in as many bands of rows as the argument
// says (0: as the viewer chooses).
void BM_HotspotDecode1024x746(benchmark::State& state) {
    place_frame();
    const auto parts = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const HotspotDecode decoded = decode_hotspot_in_bands(1, nullptr, parts);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_HotspotDecode1024x746)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Walking the runs of a frame without writing a cell, as vistel-cli info
// checks every image of a set.
void BM_HotspotCheck1024x746(benchmark::State& state) {
    place_frame();
    for (auto _ : state) {
        const HotspotDecode checked = check_hotspot_section(1);
        benchmark::DoNotOptimize(checked);
    }
}
BENCHMARK(BM_HotspotCheck1024x746)->Unit(benchmark::kMicrosecond);

// The copy of a frame into the window's picture, which writes and marks
// only the tiles that differ from the frame before: two frames that differ
// in the rows of their spots, in turn, and the same frame again.
void BM_HotspotCopyChanges1024x746(benchmark::State& state) {
    const bool same = state.range(0) != 0;
    ui::Bitmap frames[2];
    for (int k = 0; k < 2; ++k) {
        place_frame(12345u + static_cast<uint32_t>(k));
        LOADMICROFILE(1);
        frames[k] = film1.MYBITMAP;
    }
    const ui::Rect all{0, 0, kCols, kRows};
    ui::Bitmap picture(1280, kRows);
    picture.canvas().copy_rect(all, frames[0].canvas(), all);
    int k = 0;
    std::size_t rects = 0;
    for (auto _ : state) {
        if (!same)
            k = 1 - k;
        const ui::Area changed = picture.canvas().copy_rect_changes(all, frames[k].canvas(), all);
        rects = changed.rects.size();
        benchmark::DoNotOptimize(picture.row(kRows - 1)[kCols - 1]);
    }
    state.counters["rects"] = static_cast<double>(rects);
}
BENCHMARK(BM_HotspotCopyChanges1024x746)
    ->ArgName("same")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
