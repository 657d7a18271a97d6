// What a split over the kept threads costs by itself: back to back with
// the split before, and after a pause. The kept threads sleep between
// splits either way; the pause lets the processors they ran on go idle,
// and waking a thread there costs more.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/parallel_parts.h"

namespace {

using vistel::parallel_parts;
using vistel::run_in_parts;

void BM_SplitBackToBack(benchmark::State& state) {
    std::atomic<int> sum{0};
    for (auto _ : state)
        run_in_parts(parallel_parts(), [&](int part) { sum.fetch_add(part); });
    benchmark::DoNotOptimize(sum.load());
}
BENCHMARK(BM_SplitBackToBack)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_SplitAfterPause(benchmark::State& state) {
    std::atomic<int> sum{0};
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        state.ResumeTiming();
        run_in_parts(parallel_parts(), [&](int part) { sum.fetch_add(part); });
    }
    benchmark::DoNotOptimize(sum.load());
}
BENCHMARK(BM_SplitAfterPause)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Parts of 20 microseconds of work each, one per thread, split after split
// as a frame of the show splits: the time over 20 microseconds is what
// the threads lose in coming to their parts and in leaving them.
void BM_SplitOfWork(benchmark::State& state) {
    const auto work = std::chrono::microseconds(20);
    for (auto _ : state)
        run_in_parts(parallel_parts(), [&](int) {
            const auto until = std::chrono::steady_clock::now() + work;
            while (std::chrono::steady_clock::now() < until) {
            }
        });
}
BENCHMARK(BM_SplitOfWork)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
