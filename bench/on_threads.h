#pragma once
// The floors' own threads: started for each round, so that every share
// runs on a thread of its own from the start, as no pool guarantees.

#include <functional>
#include <thread>
#include <vector>

namespace vistel::bench {

// Runs share(k) for k in 0 .. threads - 1, the calling thread taking
// share 0, and returns when all have run.
inline void on_threads(int threads, const std::function<void(int)>& share) {
    std::vector<std::thread> others;
    for (int k = 1; k < threads; ++k)
        others.emplace_back(share, k);
    share(0);
    for (std::thread& t : others)
        t.join();
}

} // namespace vistel::bench
