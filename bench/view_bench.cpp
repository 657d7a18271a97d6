// Preparing the views after loading, and one frame of the show, through the
// viewer's own windows on Qt's offscreen platform, each beside its floor in
// the same run: writing the profile lines and the raster once, and writing
// the frame's pixels once. The viewer is started once per benchmark on the
// packed file of a bench set (bench_data.h), whose hot-spot images are
// 1024 x 746; its pictures then stay resident, and so do the floors'.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_data.h"
#include "load/loading.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/number_text.h"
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

// What a user waits for: the viewer started on the packed file, from
// choosing the file to all views shown, in a store whose pages are fresh.
void BM_OpenSet(benchmark::State& state, SetKind kind) {
    const BenchSet set = bench::bench_set(kind);
    for (auto _ : state) {
        std::optional<Viewer> viewer;
        viewer.emplace(set);
        state.PauseTiming();
        viewer.reset();
        state.ResumeTiming();
    }
}

// The profile line of every point and every pixel of the raster that
// shows them, written once.
void BM_FloorWriteProfilesAndRaster(benchmark::State& state, SetKind kind) {
    const BenchSet set = bench::bench_set(kind);
    const auto points = static_cast<std::size_t>(set.files.size());
    std::vector<float> lines(points * NO_OF_PIXELS, 0.0f);
    std::vector<ui::Color> raster((points + 40) * NO_OF_PIXELS, 0);
    float value = 1.0f;
    for (auto _ : state) {
        std::fill(lines.begin(), lines.end(), value);
        std::fill(raster.begin(), raster.end(), static_cast<ui::Color>(value));
        benchmark::DoNotOptimize(lines.data());
        benchmark::DoNotOptimize(raster.data());
        value += 1.0f;
    }
}

constexpr int kHotspotCols = 1024;
constexpr int kHotspotRows = 746;
constexpr int kPlotSize = 448;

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

// Writes every byte of `values`, one byte repeated. For memory that fits in
// the caches a loop of the compiler's own (std::fill) stores 16 bytes a
// cycle at best, and half that when the loop happens to straddle a 64-byte
// line, which moved the frame's floor twofold from one build to the next;
// the C library's memset writes at the speed the caches take.
template <typename T> void write_all(std::vector<T>& values, unsigned char byte) {
    std::memset(values.data(), byte, values.size() * sizeof(T));
    benchmark::DoNotOptimize(values.data());
}

// The pixels of one frame written once: the hot-spot image, the plot, and
// the two bands of the range profile (the old one restored, the new one
// tinted), a new byte every round.
void BM_FloorWriteFramePixels1024x746(benchmark::State& state) {
    std::vector<ui::Color> hotspot(static_cast<std::size_t>(kHotspotCols) * kHotspotRows, 0);
    std::vector<ui::Color> plot(static_cast<std::size_t>(kPlotSize) * kPlotSize, 0);
    std::vector<ui::Color> bands(2 * static_cast<std::size_t>(NO_OF_PIXELS), 0);
    unsigned char byte = 1;
    for (auto _ : state) {
        write_all(hotspot, byte);
        write_all(plot, byte);
        write_all(bands, byte);
        ++byte;
    }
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

BENCHMARK(BM_Step)
    ->DenseRange(0, static_cast<int>(Step::FirstHotspot))
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PrepareViews, rotation, SetKind::Rotation)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PrepareViews, full, SetKind::Full)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_FloorWriteProfilesAndRaster, rotation, SetKind::Rotation)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_FloorWriteProfilesAndRaster, full, SetKind::Full)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenSet, rotation, SetKind::Rotation)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ShowFrame1024x746)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowFrameParts1024x746)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorWriteFramePixels1024x746)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
