// Loading a result set (micro files, or their packed file) and packing it,
// each beside its floor measured in the same run: reads of the same files
// into a buffer, and plain writes of the same number of bytes to a file.
// bench/run prints the ratios; every benchmark counts the process's CPU
// time beside the elapsed time.
//
// The store is emptied (reset_store) before every load, so each load lands
// in pages the process has not touched, as the one load of a viewer run
// does. The read floors read by as many threads as the loader may use, each
// a contiguous share, into fresh pages too; the "Resident" references read
// on one thread into pages made resident beforehand.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench_data.h"
#include "files/packed_file.h"
#include "load/loading.h"
#include "on_threads.h"
#include "page_buffer.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/parallel_parts.h"

namespace {

using namespace vistel;
using bench::BenchSet;
using bench::on_threads;
using bench::PageBuffer;
using bench::SetKind;

constexpr int32_t kBlock = MAXGRCBUF;

[[noreturn]] void fail(const std::string& why) {
    std::perror(why.c_str());
    std::exit(2);
}

void load(const ui::OpenDialogResult& chosen) {
    try {
        load_chosen_files(chosen);
    } catch (const ui::ProgramEnded&) {
        fail("the benchmark set does not load");
    }
}

// Reads up to LIMIT bytes of NAME into DST with plain reads; the count.
int64_t read_file(const std::string& name, uint8_t* dst, int64_t limit) {
    const int fd = open(name.c_str(), O_RDONLY);
    if (fd < 0)
        fail(name);
    int64_t done = 0;
    while (done < limit) {
        const ssize_t n =
            read(fd, dst + done, static_cast<std::size_t>(std::min<int64_t>(limit - done, kBlock)));
        if (n <= 0)
            break;
        done += n;
    }
    close(fd);
    return done;
}

void count_bytes(benchmark::State& state, int64_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}

// User and system time and page faults of the timed part of each round, as
// counters per round: they tell the work in the program from the work the
// system does for it, and are less disturbed by other load on the machine
// than the elapsed time.
class Usage {
public:
    explicit Usage(benchmark::State& state) : m_state(state) {}
    ~Usage() {
        const double rounds = std::max<double>(1.0, static_cast<double>(m_state.iterations()));
        m_state.counters["user_ms"] = m_user_ms / rounds;
        m_state.counters["sys_ms"] = m_sys_ms / rounds;
        m_state.counters["faults"] = m_faults / rounds;
    }
    Usage(const Usage&) = delete;
    Usage& operator=(const Usage&) = delete;

    void begin() { getrusage(RUSAGE_SELF, &m_at); }
    void end() {
        rusage now{};
        getrusage(RUSAGE_SELF, &now);
        m_user_ms += ms(now.ru_utime) - ms(m_at.ru_utime);
        m_sys_ms += ms(now.ru_stime) - ms(m_at.ru_stime);
        m_faults += static_cast<double>(now.ru_minflt - m_at.ru_minflt);
    }

private:
    static double ms(const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
    }

    benchmark::State& m_state;
    rusage m_at{};
    double m_user_ms = 0.0, m_sys_ms = 0.0, m_faults = 0.0;
};

// CPU time of the calling thread.
double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Loads CHOSEN from an empty store each round, as the viewer's one load does.
void load_rounds(benchmark::State& state, const ui::OpenDialogResult& chosen) {
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    Usage usage(state);
    double main_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset_store();
        state.ResumeTiming();
        usage.begin();
        const double before = thread_cpu_ms();
        load(chosen);
        main_ms += thread_cpu_ms() - before;
        usage.end();
    }
    // The loading thread's CPU time: the part of the load no other thread
    // can take.
    state.counters["main_ms"] =
        main_ms / std::max<double>(1.0, static_cast<double>(state.iterations()));
}

void BM_LoadMicroFiles(benchmark::State& state, SetKind kind) {
    const BenchSet set = bench::bench_set(kind);
    load_rounds(state, ui::OpenDialogResult::chosen(set.files));
    count_bytes(state, set.micro_bytes);
    reset_store();
}

// Where a floor reads to: fresh pages, as the store's are at the one load
// of a viewer run, or pages made resident before the timing starts.
enum class Pages { Fresh, Resident };

void prepare(PageBuffer& buffer, Pages pages) {
    if (pages == Pages::Resident)
        buffer.touch();
}

void before_round(benchmark::State& state, PageBuffer& buffer, Pages pages) {
    if (pages == Pages::Resident)
        return;
    state.PauseTiming();
    buffer.release();
    state.ResumeTiming();
}

// The first file of each of `threads` contiguous shares of nearly the same
// number of bytes, and the end.
std::vector<std::size_t> byte_shares(const std::vector<int64_t>& place, int64_t total,
                                     int threads) {
    std::vector<std::size_t> first;
    std::size_t i = 0;
    for (int k = 0; k < threads; ++k) {
        first.push_back(i);
        while (i < place.size() && place[i] < total * (k + 1) / threads)
            ++i;
    }
    first.push_back(place.size());
    return first;
}

// Each file read whole into its place, one region after the other with the
// loader's two-byte gaps: the places are worked out before the timing. The
// floor reads by as many threads as the loader may use, each a contiguous
// share of the files, into fresh pages; the reference reads on one thread
// into resident pages.
void read_micro_floor(benchmark::State& state, SetKind kind, Pages pages, int threads) {
    const BenchSet set = bench::bench_set(kind);
    std::vector<int64_t> place;
    int64_t at = 0;
    for (const std::string& name : set.files) {
        place.push_back(at);
        at += static_cast<int64_t>(std::filesystem::file_size(name)) + 2;
    }
    const std::vector<std::size_t> first = byte_shares(place, at, threads);
    PageBuffer buffer(at + kBlock);
    prepare(buffer, pages);
    Usage usage(state);
    for (auto _ : state) {
        before_round(state, buffer, pages);
        usage.begin();
        on_threads(threads, [&](int k) {
            for (std::size_t i = first[static_cast<std::size_t>(k)];
                 i < first[static_cast<std::size_t>(k) + 1]; ++i)
                read_file(set.files[i], buffer.data() + place[i], kBlock);
        });
        usage.end();
    }
    count_bytes(state, set.micro_bytes);
    state.counters["threads"] = threads;
}

void BM_FloorReadMicroFiles(benchmark::State& state, SetKind kind) {
    read_micro_floor(state, kind, Pages::Fresh, parallel_parts());
}

void BM_FloorReadMicroFilesResident(benchmark::State& state, SetKind kind) {
    read_micro_floor(state, kind, Pages::Resident, 1);
}

void BM_LoadPackedFile(benchmark::State& state, SetKind kind) {
    const BenchSet set = bench::bench_set(kind);
    load_rounds(state, ui::OpenDialogResult::chosen({set.packed}));
    count_bytes(state, set.packed_bytes);
    reset_store();
}

// The packed file read in contiguous shares with pread.
void read_packed_floor(benchmark::State& state, SetKind kind, Pages pages, int threads) {
    const BenchSet set = bench::bench_set(kind);
    PageBuffer buffer(set.packed_bytes + kBlock);
    prepare(buffer, pages);
    const int fd = open(set.packed.c_str(), O_RDONLY);
    if (fd < 0)
        fail(set.packed);
    Usage usage(state);
    for (auto _ : state) {
        before_round(state, buffer, pages);
        usage.begin();
        on_threads(threads, [&](int k) {
            const int64_t end = set.packed_bytes * (k + 1) / threads;
            for (int64_t at = set.packed_bytes * k / threads; at < end;) {
                const auto want = static_cast<std::size_t>(std::min<int64_t>(end - at, kBlock));
                const ssize_t n = pread(fd, buffer.data() + at, want, at);
                if (n <= 0)
                    break;
                at += n;
            }
        });
        usage.end();
    }
    close(fd);
    count_bytes(state, set.packed_bytes);
    state.counters["threads"] = threads;
}

void BM_FloorReadPackedFile(benchmark::State& state, SetKind kind) {
    read_packed_floor(state, kind, Pages::Fresh, parallel_parts());
}

void BM_FloorReadPackedFileResident(benchmark::State& state, SetKind kind) {
    read_packed_floor(state, kind, Pages::Resident, 1);
}

// Every write round starts with nothing of an earlier round still on its
// way to the disc.
void settle_writes(benchmark::State& state) {
    state.PauseTiming();
    sync();
    state.ResumeTiming();
}

std::string pack_target(const BenchSet& set) {
    return bench::data_root() + "/packed-by-bench-" + set.name + ".pmi";
}

// The packing command's work once the target is chosen: the loaded micro
// files written as one packed file, beside the target and renamed onto it.
void BM_PackMicroFiles(benchmark::State& state, SetKind kind) {
    const BenchSet set = bench::bench_set(kind);
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    reset_store();
    load(ui::OpenDialogResult::chosen(set.files));
    const std::string target = pack_target(set);
    Usage usage(state);
    for (auto _ : state) {
        settle_writes(state);
        usage.begin();
        const WriteResult written = SAVEMICRO(target);
        usage.end();
        if (!written.ok)
            fail(written.message);
    }
    count_bytes(state, set.packed_bytes);
    unlink(target.c_str());
    reset_store();
}

// The same bytes written the same way: 64 kB writes into a new file beside
// the target, synced to the disc, then renamed onto the target.
void BM_FloorWritePackedBytes(benchmark::State& state, SetKind kind) {
    const BenchSet set = bench::bench_set(kind);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(set.packed_bytes));
    read_file(set.packed, bytes.data(), set.packed_bytes);
    const std::string target = pack_target(set) + ".floor";
    Usage usage(state);
    for (auto _ : state) {
        settle_writes(state);
        usage.begin();
        std::string temp = target + ".XXXXXX";
        const int fd = mkstemp(temp.data());
        if (fd < 0)
            fail(temp);
        for (int64_t at = 0; at < set.packed_bytes; at += kBlock) {
            const auto n =
                static_cast<std::size_t>(std::min<int64_t>(kBlock, set.packed_bytes - at));
            if (write(fd, bytes.data() + at, n) != static_cast<ssize_t>(n))
                fail(temp);
        }
        if (fsync(fd) != 0 || close(fd) != 0 || rename(temp.c_str(), target.c_str()) != 0)
            fail(temp);
        usage.end();
    }
    count_bytes(state, set.packed_bytes);
    unlink(target.c_str());
}

#define VISTEL_SET_BENCHMARK(fn)                                                                   \
    BENCHMARK_CAPTURE(fn, rotation, SetKind::Rotation)                                             \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->MeasureProcessCPUTime()                                                                  \
        ->UseRealTime();                                                                           \
    BENCHMARK_CAPTURE(fn, full, SetKind::Full)                                                     \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->MeasureProcessCPUTime()                                                                  \
        ->UseRealTime()

VISTEL_SET_BENCHMARK(BM_LoadMicroFiles);
VISTEL_SET_BENCHMARK(BM_FloorReadMicroFiles);
VISTEL_SET_BENCHMARK(BM_FloorReadMicroFilesResident);
VISTEL_SET_BENCHMARK(BM_LoadPackedFile);
VISTEL_SET_BENCHMARK(BM_FloorReadPackedFile);
VISTEL_SET_BENCHMARK(BM_FloorReadPackedFileResident);
VISTEL_SET_BENCHMARK(BM_PackMicroFiles);
VISTEL_SET_BENCHMARK(BM_FloorWritePackedBytes);

} // namespace
