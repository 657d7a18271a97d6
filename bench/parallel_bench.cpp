// What a split over the kept threads costs by itself: right after another
// split (the threads are still awake), and after a pause long enough for
// them to have gone to sleep.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/parallel_parts.h"

namespace {

using vistel::parallel_parts;
using vistel::run_in_parts;

void BM_SplitAwake(benchmark::State& state) {
    std::atomic<int> sum{0};
    for (auto _ : state)
        run_in_parts(parallel_parts(), [&](int part) { sum.fetch_add(part); });
    benchmark::DoNotOptimize(sum.load());
}
BENCHMARK(BM_SplitAwake)->Unit(benchmark::kMicrosecond)->UseRealTime();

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
BENCHMARK(BM_SplitAfterPause)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
