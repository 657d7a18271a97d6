// Preparing the views after loading, and one frame of the show, through the
// viewer's own windows (on Qt's offscreen platform, or on Xvfb when bench/run
// says so), each beside its floors in the same run: the pixels and cells
// the path writes, written once, by as many threads as the code may use and
// by one thread. The viewer is started once per benchmark on the packed
// file of a bench set (bench_data.h), whose hot-spot images are 1024 x 746;
// its pictures then stay resident. The preparation's floors write into
// fresh pages, as the one preparation of a viewer run does; the frame's
// into resident ones, as every frame after the first does. Every benchmark
// counts the process's CPU time beside the elapsed time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench_data.h"
#include "load/loading.h"
#include "on_threads.h"
#include "page_buffer.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/number_text.h"
#include "support/parallel_parts.h"
#include "toolkit/application.h"
#include "views/full/full_unit.h"
#include "views/hotspot/film_unit.h"
#include "views/hotspot/hotspot_drawing.h"
#include "views/hotspot/hotspot_screen.h"
#include "views/hotspot/hpsleep.h"
#include "views/polar/plot_reuse.h"
#include "views/polar/polar_plot.h"
#include "views/polar/show_control.h"
#include "windows/hotspot_window.h"
#include "windows/polar_window.h"
#include "windows/profile_window.h"

namespace {

using namespace vistel;
using bench::BenchSet;
using bench::on_threads;
using bench::PageBuffer;
using bench::SetKind;

// The viewer's pump: the toolkit handles what is pending, as in the viewer.
class PumpingSeam : public ui::ScriptedSeam {
public:
    void process_events() override {
        ScriptedSeam::process_events();
        ui::Application::process_events();
    }
};

// The main window started on the packed file of a set, as a user starts it.
class Viewer {
public:
    explicit Viewer(const BenchSet& set) {
        if (std::getenv("QT_QPA_PLATFORM") == nullptr)
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ui::ensure_qt_application();
        reset_store();
        reset_polar_unit();
        fulla::reset_unit();
        m_seam.answer_open({set.packed});
        m_form = std::make_unique<TForm1>();
        m_form->show();
    }
    ~Viewer() {
        m_form.reset();
        reset_store();
    }
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    TForm1& form() { return *m_form; }

private:
    PumpingSeam m_seam;
    ui::SeamGuard m_guard{m_seam};
    std::unique_ptr<TForm1> m_form;
};

// The steps of the main window's preparation of the views once the files
// are read (TForm1::prepare_views), through the window's controls: the
// grid box, the range profiles, the default grid, the edits, and point 1
// in all three views.
void prepare_views(TForm1& f) {
    store.DNSTEP_ANGLE = loaded_dnstep_angle();
    store.STARTGRID = 0.0f;
    store.STOPGRID = 50.0f;
    f.CheckBox1.set_checked(true);
    PROCMICFILES(*f.Displayform2);
    SETDISTANCE(*f.Displayform2);
    FINDDEFAULTGRIDS();
    if (f.CheckBox1.checked()) {
        store.STARTGRID = store.DEFAULTSTART;
        store.STOPGRID = store.DEFAULTSTOP;
    }
    store.PLOTSIZE = 1024;
    f.Edit4.set_text(HPSRR(store.STOPGRID, 5));
    f.Edit3.set_text(HPSRR(store.STARTGRID, 5));
    f.Edit7.set_text(HPSTR(store.PLOTSIZE, 5));
    film1.NUMB_OF_FILES = store.NUMBEROFFILES;
    store.FILMZOOM = 1;
    store.SHOW_FIL = 1;
    SHOW_ONE_FILE(1, true, *f.Fletform);
    f.redraw_plot();
    NYLINIE(*f.Displayform2);
}

void BM_PrepareViews(benchmark::State& state, SetKind kind) {
    const BenchSet set = bench::bench_set(kind);
    Viewer viewer(set);
    TForm1& f = viewer.form();
    for (auto _ : state) {
        // The box is clear before the files are read; clearing it redraws.
        // The preparation runs once after loading, before any plot was
        // drawn, so the plot kept from the previous round is dropped.
        state.PauseTiming();
        f.CheckBox1.set_checked(false);
        forget_plot();
        state.ResumeTiming();
        prepare_views(f);
    }
    state.counters["points"] = store.NUMBEROFFILES;
}

constexpr int kHotspotCols = 1024;
constexpr int kHotspotRows = 746;
constexpr int kPlotSize = 448;

// Writes `bytes` bytes at `at` with `threads` threads, each a contiguous
// share.
void write_shares(uint8_t* at, std::size_t bytes, int threads, unsigned char byte) {
    on_threads(threads, [&](int k) {
        const std::size_t first = bytes * static_cast<std::size_t>(k) / threads;
        const std::size_t last = bytes * (static_cast<std::size_t>(k) + 1) / threads;
        std::memset(at + first, byte, last - first);
    });
}

// What the preparation writes, written once into fresh pages: the profile
// line of every point, every pixel of the raster that shows them, and the
// first hot-spot image's cells and pixels and the plot's pixels.
void BM_FloorWritePreparation(benchmark::State& state, SetKind kind, int threads) {
    const BenchSet set = bench::bench_set(kind);
    const auto points = static_cast<std::size_t>(set.files.size());
    const std::size_t bytes = (points * NO_OF_PIXELS + (points + 40) * NO_OF_PIXELS +
                               2 * static_cast<std::size_t>(kHotspotCols) * kHotspotRows +
                               static_cast<std::size_t>(kPlotSize) * kPlotSize) *
                              4;
    PageBuffer pages(static_cast<int64_t>(bytes));
    unsigned char byte = 1;
    for (auto _ : state) {
        state.PauseTiming();
        pages.release();
        state.ResumeTiming();
        write_shares(pages.data(), bytes, threads, byte++);
        benchmark::DoNotOptimize(pages.data());
    }
    state.counters["threads"] = threads;
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_FloorWritePreparationParallel(benchmark::State& state, SetKind kind) {
    BM_FloorWritePreparation(state, kind, parallel_parts());
}

void BM_FloorWritePreparationOneThread(benchmark::State& state, SetKind kind) {
    BM_FloorWritePreparation(state, kind, 1);
}

// "Step one forward": the next point's hot-spot image decoded, drawn and
// shown, the polar plot redrawn with its radial line, and the band of the
// range profile tinted; what each frame of the show does.
void BM_ShowFrame1024x746(benchmark::State& state) {
    const BenchSet set = bench::bench_set(SetKind::Rotation);
    Viewer viewer(set);
    TForm1& f = viewer.form();
    if (store.MAX_COL != kHotspotCols || store.MAX_ROW != kHotspotRows ||
        f.Image2.width() != kPlotSize || f.Image2.height() != kPlotSize)
        state.SkipWithError("the set's images or the plot are not of the sizes measured");
    for (auto _ : state)
        f.Button4Click();
}

// The same frame in its pieces, each timed within the frame, so that the
// pieces see the caches and threads as a frame leaves them: microseconds
// per frame as counters.
void BM_ShowFrameParts1024x746(benchmark::State& state) {
    const BenchSet set = bench::bench_set(SetKind::Rotation);
    Viewer viewer(set);
    TForm1& f = viewer.form();
    using Clock = std::chrono::steady_clock;
    std::array<Clock::duration, 5> spent{};
    auto timed = [&spent](int piece, auto&& work) {
        const auto start = Clock::now();
        work();
        spent[static_cast<std::size_t>(piece)] += Clock::now() - start;
    };
    for (auto _ : state) {
        store.SHOW_FIL =
            wrap_display_number(static_cast<int64_t>(store.SHOW_FIL) + 2, film1.NUMB_OF_FILES);
        ui::Area changed;
        timed(0, [&] {
            changed = load_and_copy_hotspot(store.SHOW_FIL, f.Fletform->Image1.picture());
        });
        timed(1, [&] { f.Fletform->Image1.refresh(changed); });
        timed(2, [&] { HPSLEEP(0); });
        timed(3, [&] { f.redraw_plot(); });
        timed(4, [&] { NYLINIE(*f.Displayform2); });
    }
    static const char* const names[] = {"decode_copy", "repaint", "events", "plot", "band"};
    for (std::size_t i = 0; i < spent.size(); ++i)
        state.counters[names[i]] =
            benchmark::Counter(std::chrono::duration<double, std::micro>(spent[i]).count(),
                               benchmark::Counter::kAvgIterations);
}

// The cells and pixels of one frame written once into resident memory: the
// hot-spot image's cells and pixels, the plot, and the two bands of the
// range profile (the old one restored, the new one tinted), a new byte
// every round. With memset: for memory that fits in the caches a loop of
// the compiler's own stores 16 bytes a cycle at best, and half that when
// the loop happens to straddle a 64-byte line, which moved this floor
// twofold from one build to the next.
void BM_FloorWriteFrame(benchmark::State& state, int threads) {
    const std::size_t bytes = (2 * static_cast<std::size_t>(kHotspotCols) * kHotspotRows +
                               static_cast<std::size_t>(kPlotSize) * kPlotSize +
                               2 * static_cast<std::size_t>(NO_OF_PIXELS)) *
                              4;
    std::vector<uint8_t> frame(bytes, 0);
    unsigned char byte = 1;
    for (auto _ : state) {
        // The kept threads, as a frame that splits would use them.
        run_in_parts(threads, [&](int k) {
            const std::size_t first = bytes * static_cast<std::size_t>(k) / threads;
            const std::size_t last = bytes * (static_cast<std::size_t>(k) + 1) / threads;
            std::memset(frame.data() + first, byte, last - first);
        });
        benchmark::DoNotOptimize(frame.data());
        ++byte;
    }
    state.counters["threads"] = threads;
}

void BM_FloorWriteFrameOneThread1024x746(benchmark::State& state) {
    BM_FloorWriteFrame(state, 1);
}

void BM_FloorWriteFrameParallel1024x746(benchmark::State& state) {
    BM_FloorWriteFrame(state, parallel_parts());
}

// The steps of a frame and of the preparation one at a time, on the
// rotation set, to see where the time of the two paths above goes.
enum class Step {
    DecodeAndDraw,
    CopyHotspot,
    RepaintHotspot,
    RedrawPlot,
    ProfileLine,
    ProfileLines,
    GridBox,
    GridEdit,
    FirstHotspot
};

const char* step_name(Step step) {
    static const char* const names[] = {"decode and draw the hot-spot image",
                                        "copy it into the window's picture",
                                        "repaint the hot-spot window",
                                        "redraw the polar plot",
                                        "tint the range profile band",
                                        "build and paint the range profiles",
                                        "check the grid box",
                                        "type an outer value",
                                        "show the first hot-spot image"};
    return names[static_cast<int>(step)];
}

void run_step(TForm1& f, Step step, int32_t n) {
    switch (step) {
    case Step::DecodeAndDraw:
        LOADMICROFILE(n);
        break;
    case Step::CopyHotspot:
        copy_hotspot_picture(f.Fletform->Image1.picture());
        break;
    case Step::RepaintHotspot:
        f.Fletform->Image1.refresh();
        break;
    case Step::RedrawPlot:
        f.redraw_plot();
        break;
    case Step::ProfileLine:
        NYLINIE(*f.Displayform2);
        break;
    case Step::ProfileLines:
        PROCMICFILES(*f.Displayform2);
        break;
    case Step::GridBox:
        f.CheckBox1.set_checked(n % 2 == 0);
        break;
    case Step::GridEdit:
        f.Edit4.set_text(n % 2 == 0 ? "10" : "20");
        break;
    case Step::FirstHotspot:
        SHOW_ONE_FILE(1, true, *f.Fletform);
        break;
    }
}

void BM_Step(benchmark::State& state) {
    const BenchSet set = bench::bench_set(SetKind::Rotation);
    Viewer viewer(set);
    TForm1& f = viewer.form();
    const auto step = static_cast<Step>(state.range(0));
    int32_t n = 0;
    for (auto _ : state) {
        n = n % store.NUMBEROFFILES + 1;
        store.SHOW_FIL = n;
        run_step(f, step, n);
    }
    state.SetLabel(step_name(step));
}

#define VISTEL_VIEW_BENCHMARK(b)                                                                   \
    b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()

BENCHMARK(BM_Step)
    ->DenseRange(0, static_cast<int>(Step::FirstHotspot))
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
VISTEL_VIEW_BENCHMARK(BENCHMARK_CAPTURE(BM_PrepareViews, rotation, SetKind::Rotation));
VISTEL_VIEW_BENCHMARK(BENCHMARK_CAPTURE(BM_PrepareViews, full, SetKind::Full));
VISTEL_VIEW_BENCHMARK(BENCHMARK_CAPTURE(BM_FloorWritePreparationParallel, rotation,
                                        SetKind::Rotation));
VISTEL_VIEW_BENCHMARK(BENCHMARK_CAPTURE(BM_FloorWritePreparationParallel, full, SetKind::Full));
VISTEL_VIEW_BENCHMARK(BENCHMARK_CAPTURE(BM_FloorWritePreparationOneThread, rotation,
                                        SetKind::Rotation));
VISTEL_VIEW_BENCHMARK(BENCHMARK_CAPTURE(BM_FloorWritePreparationOneThread, full, SetKind::Full));
VISTEL_VIEW_BENCHMARK(BENCHMARK(BM_ShowFrame1024x746));
VISTEL_VIEW_BENCHMARK(BENCHMARK(BM_ShowFrameParts1024x746));
VISTEL_VIEW_BENCHMARK(BENCHMARK(BM_FloorWriteFrameOneThread1024x746));
VISTEL_VIEW_BENCHMARK(BENCHMARK(BM_FloorWriteFrameParallel1024x746));

} // namespace
