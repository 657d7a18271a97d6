// A full redraw of the range profile picture (every column of every line
// converted and painted) and one step of the animation's tint, for a set of
// 8000 viewing points. The redraw has to stay well under a tenth of a second.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bench_data.h"
#include "load/loading.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "testing/fake_profile_face.h"
#include "views/profile/profile_display.h"

namespace {

using namespace vistel;

constexpr int32_t kPoints = 8000;

// Every point holds a full profile of 512 entries (the most a point holds)
// around the centre, with RCS values across the whole colour scale.
void fill_points(int32_t entries) {
    reset_store();
    store.FREQNR = 1;
    store.SELECTPRO = 1;
    store.SHOW_FIL = 1;
    store.WAVE_LNGT[1] = 0.03f;
    store.NUMBEROFFILES = kPoints;
    uint32_t state = 99;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int32_t i = 1; i <= kPoints; ++i) {
        store.ENDOFDATA[i] = 1000;
        store.VIEWING_POINT[i][1] = 300.0f;
        store.SUMOFRGDATA[i][1] = 1.0f;
        store.NOHRRDATA[i][1][1] = entries;
        int32_t* cells = store.PTRPRODATA.place(i, 1, 1, entries).entries;
        float* values = store.RCSPRODATA.place(i, 1, 1, entries).entries;
        for (int32_t k = 1; k <= entries; ++k) {
            cells[k - 1] = 256 - entries / 2 + k;
            values[k - 1] = static_cast<float>(next() % 200000) * 0.01f;
        }
    }
}

void BM_ProfileFullRedraw(benchmark::State& state) {
    fill_points(static_cast<int32_t>(state.range(0)));
    testing::FakeProfileFace face;
    face.display.form_create();
    face.display.SHOW();
    face.display.PROCMICFILES();
    for (auto _ : state) {
        face.display.STARTOVER();
        benchmark::DoNotOptimize(face.picture.row(40));
    }
}
BENCHMARK(BM_ProfileFullRedraw)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond);

void BM_ProfileBuildAndRedraw(benchmark::State& state) {
    fill_points(512);
    testing::FakeProfileFace face;
    face.display.form_create();
    face.display.SHOW();
    for (auto _ : state)
        face.display.PROCMICFILES();
}
BENCHMARK(BM_ProfileBuildAndRedraw)->Unit(benchmark::kMillisecond);

void BM_ProfileAnimationStep(benchmark::State& state) {
    fill_points(512);
    testing::FakeProfileFace face;
    face.display.form_create();
    face.display.SHOW();
    face.display.PROCMICFILES();
    int32_t point = 1;
    for (auto _ : state) {
        store.SHOW_FIL = point;
        face.display.NYLINIE();
        point = point % kPoints + 1;
    }
}
BENCHMARK(BM_ProfileAnimationStep)->Unit(benchmark::kMicrosecond);

// The rotation bench set (8125 points of about 150 profile entries each)
// loaded from its packed file, prepared as the viewer prepares the window.
class BenchSetProfiles {
public:
    BenchSetProfiles() {
        const bench::BenchSet set = bench::bench_set(bench::SetKind::Rotation);
        reset_store();
        store.FREQNR = 1;
        store.SELECTPRO = 1;
        try {
            load_chosen_files(ui::OpenDialogResult::chosen({set.packed}));
        } catch (const ui::ProgramEnded&) {
            std::fputs("the bench set does not load\n", stderr);
            std::exit(2);
        }
        face.display.form_create();
        face.display.SHOW();
        face.display.PROCMICFILES();
        store.SHOW_FIL = 1;
        face.display.NYLINIE();
    }
    ~BenchSetProfiles() { reset_store(); }
    BenchSetProfiles(const BenchSetProfiles&) = delete;
    BenchSetProfiles& operator=(const BenchSetProfiles&) = delete;

    ui::ScriptedSeam seam;
    ui::SeamGuard guard{seam};
    testing::FakeProfileFace face;
};

// The profile lines of the same frequency built and painted again, as the
// loading sequence and the radio buttons do; with a tint in between, as
// the show leaves one.
void BM_ProfileBenchSetRebuild(benchmark::State& state) {
    BenchSetProfiles set;
    int32_t point = 1;
    for (auto _ : state) {
        set.face.display.PROCMICFILES();
        store.SHOW_FIL = point;
        set.face.display.NYLINIE();
        point = point % store.NUMBEROFFILES + 1;
    }
}
BENCHMARK(BM_ProfileBenchSetRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same rebuild with its passes over the points and rows cut into a
// given number of parts (0: as many as can run at once), to see what the
// split gains on this machine.
void BM_ProfileBenchSetRebuildInParts(benchmark::State& state) {
    BenchSetProfiles set;
    set.face.display.set_split_parts(static_cast<int>(state.range(0)));
    for (auto _ : state)
        set.face.display.PROCMICFILES();
}
BENCHMARK(BM_ProfileBenchSetRebuildInParts)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Every round the other frequency: all lines and bands change.
void BM_ProfileBenchSetOtherFrequency(benchmark::State& state) {
    BenchSetProfiles set;
    for (auto _ : state) {
        store.FREQNR = 3 - store.FREQNR;
        set.face.display.PROCMICFILES();
    }
}
BENCHMARK(BM_ProfileBenchSetOtherFrequency)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every round the other kind of profile (range, height).
void BM_ProfileBenchSetOtherProfile(benchmark::State& state) {
    BenchSetProfiles set;
    for (auto _ : state) {
        store.SELECTPRO = 3 - store.SELECTPRO;
        set.face.display.PROCMICFILES();
    }
}
BENCHMARK(BM_ProfileBenchSetOtherProfile)->Unit(benchmark::kMillisecond)->UseRealTime();

// One step of the show's tint on the bench set.
void BM_ProfileBenchSetTint(benchmark::State& state) {
    BenchSetProfiles set;
    int32_t point = 1;
    for (auto _ : state) {
        store.SHOW_FIL = point;
        set.face.display.NYLINIE();
        point = point % store.NUMBEROFFILES + 1;
    }
}
BENCHMARK(BM_ProfileBenchSetTint)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
