// vistel_session_bench: the paths a user waits for, one per fresh process,
// as bench/run runs them (on Xvfb for the windows, under taskset for fewer
// processors). Prints one line of JSON: elapsed and process CPU time of the
// path, the peak resident memory, the bytes of the files and how many
// threads the process may use.
//
//   vistel_session_bench load FILE...        the loading alone, no windows
//   vistel_session_bench open IDLE FILE...   the viewer started with the
//       open dialog answered by FILE...: from the answer to all windows
//       shown on screen; then the CPU time of IDLE idle seconds
//   vistel_session_bench show MS SECONDS FILE...   the viewer opened, then
//       "Start show" with MS ms between images for SECONDS seconds

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "load/loading.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/parallel_parts.h"
#include "toolkit/application.h"
#include "windows/polar_window.h"

namespace {

using namespace vistel;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// User and system time of every thread of the process.
double process_cpu_ms() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
    };
    return ms(r.ru_utime) + ms(r.ru_stime);
}

// A figure of /proc/self/status in kB ("VmHWM"), -1 when missing.
long status_kb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(status, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':')
            return std::stol(line.substr(n + 1));
    return -1;
}

long long bytes_of(const std::vector<std::string>& files) {
    long long bytes = 0;
    for (const std::string& f : files) {
        std::error_code ec;
        bytes += static_cast<long long>(std::filesystem::file_size(f, ec));
    }
    return bytes;
}

// A moment of the run: elapsed time and CPU time.
struct Mark {
    Clock::time_point at = Clock::now();
    double cpu_ms = process_cpu_ms();
};

// The viewer's pump, which handles what the toolkit has pending, and the
// moment the open dialog was answered.
class PumpingSeam : public ui::ScriptedSeam {
public:
    ui::OpenDialogResult run_open_dialog(const ui::OpenDialogRequest& request) override {
        ui::OpenDialogResult answer = ScriptedSeam::run_open_dialog(request);
        answered = Mark{};
        return answer;
    }
    void process_events() override {
        ScriptedSeam::process_events();
        ui::Application::process_events();
    }

    Mark answered;
};

// Events handled until every visible window is exposed (and so painted),
// then a round trip to the display server, which has then put every
// picture sent before on the screen.
void until_shown() {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        bool all = true;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->isVisible() && !w->isExposed())
                all = false;
        if (all || Clock::now() > deadline)
            break;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QGuiApplication::sync();
}

// The event loop left to itself for `ms` milliseconds.
void idle_for(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void print(const char* path, double wall_ms, double cpu_ms, long long bytes, const char* extra) {
    std::printf("{\"path\": \"%s\", \"wall_ms\": %.3f, \"cpu_ms\": %.3f, \"peak_kb\": %ld, "
                "\"data_bytes\": %lld, \"threads\": %d%s}\n",
                path, wall_ms, cpu_ms, status_kb("VmHWM"), bytes, parallel_parts(), extra);
}

int run_load(const std::vector<std::string>& files) {
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    const ui::OpenDialogResult chosen = ui::OpenDialogResult::chosen(files);
    parallel_parts();
    const Mark start;
    try {
        load_chosen_files(chosen);
    } catch (const ui::ProgramEnded& ended) {
        std::fprintf(stderr, "the files do not load (exit code %d)\n", ended.exit_code);
        return 1;
    }
    // Taken before the sizes of the files are asked for, 8125 stat calls that
    // are no part of the load: the arguments of a call have no set order.
    const double wall = ms_since(start.at);
    const double cpu = process_cpu_ms() - start.cpu_ms;
    print("load", wall, cpu, bytes_of(files), "");
    return 0;
}

// The viewer started as a user starts it, the dialog answered by `files`.
class Viewer {
public:
    explicit Viewer(const std::vector<std::string>& files) {
        ui::ensure_qt_application();
        m_seam.answer_open(files);
        m_form = std::make_unique<TForm1>();
        m_form->show();
        until_shown();
        shown = Mark{};
    }
    ~Viewer() { m_form.reset(); }
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    TForm1& form() { return *m_form; }
    const Mark& answered() const { return m_seam.answered; }
    Mark shown;

private:
    PumpingSeam m_seam;
    ui::SeamGuard m_guard{m_seam};
    std::unique_ptr<TForm1> m_form;
};

int run_open(double idle_seconds, const std::vector<std::string>& files) {
    Viewer viewer(files);
    const double wall =
        std::chrono::duration<double, std::milli>(viewer.shown.at - viewer.answered().at).count();
    const double cpu = viewer.shown.cpu_ms - viewer.answered().cpu_ms;
    const long peak = status_kb("VmHWM");
    const Mark idle_start;
    idle_for(static_cast<int>(idle_seconds * 1000));
    char extra[160];
    std::snprintf(extra, sizeof extra, ", \"idle_cpu_ms_per_s\": %.3f, \"peak_after_open_kb\": %ld",
                  (process_cpu_ms() - idle_start.cpu_ms) /
                      std::max(ms_since(idle_start.at) / 1e3, 1e-3),
                  peak);
    print("open", wall, cpu, bytes_of(files), extra);
    return 0;
}

// Two moments of the show taken inside the same step of a frame (a timer
// fires while a frame hands the toolkit its events): the frames between
// them are the display numbers stepped.
int run_show(int interval_ms, double seconds, const std::vector<std::string>& files) {
    Viewer viewer(files);
    TForm1& f = viewer.form();
    f.Edit6.set_text(std::to_string(interval_ms));
    Mark first, last;
    int32_t first_point = 0, last_point = 0;
    QTimer::singleShot(0, [&] {
        first = Mark{};
        first_point = store.SHOW_FIL;
        QTimer::singleShot(static_cast<int>(seconds * 1000), [&] {
            last = Mark{};
            last_point = store.SHOW_FIL;
            f.Button2Click();
        });
    });
    f.Button1Click();
    const int frames = last_point - first_point;
    const double wall = std::chrono::duration<double, std::milli>(last.at - first.at).count();
    const double cpu = last.cpu_ms - first.cpu_ms;
    char extra[200];
    std::snprintf(extra, sizeof extra,
                  ", \"interval_ms\": %d, \"frames\": %d, \"frames_per_s\": %.2f, "
                  "\"cpu_ms_per_frame\": %.4f, \"wall_ms_per_frame\": %.4f, \"cpu_s_per_s\": %.4f",
                  interval_ms, frames, frames / (wall / 1e3), cpu / std::max(frames, 1),
                  wall / std::max(frames, 1), cpu / wall);
    print("show", wall, cpu, bytes_of(files), extra);
    return frames > 0 ? 0 : 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: vistel_session_bench load|open FILE... | show MS SECONDS FILE...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return usage();
    const std::string mode = argv[1];
    if (mode == "load")
        return run_load({argv + 2, argv + argc});
    if (mode == "open" && argc >= 4)
        return run_open(std::atof(argv[2]), {argv + 3, argv + argc});
    if (mode == "show" && argc >= 5)
        return run_show(std::atoi(argv[2]), std::atof(argv[3]), {argv + 4, argv + argc});
    return usage();
}
