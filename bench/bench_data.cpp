/*
 * Makes the benchmark input once per data directory and afterwards only finds it again. bench_set
 * looks for a set, writes it if the lookup comes back empty, then looks again, so a set that was
 * just written passes the same checks as an old one. Writing runs from the synthetic model through
 * per-point enrichment to micro files made on several threads; these are then loaded into the
 * global store and packed. The stamp file goes in last, and without it a set counts as absent.
 * Failures while writing end the process.
 */
#include "bench_data.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <thread>

#include "files/packed_file.h"
#include "load/loading.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "synth/micro_file_writer.h"
#include "synth/synth_model.h"
#include "synth/synth_random.h"
#include "synth/synth_set.h"

namespace vistel::bench {
namespace {

namespace fs = std::filesystem;
using synth::HotspotImage;
using synth::ProfileEntry;
using synth::SynthPoint;
using synth::SynthRandom;

// Changing how the sets are made changes this, so old sets are rewritten.
constexpr const char* kStamp = "vistel bench set 4";

constexpr int32_t kPoints = 8125; // the most micro files the store admits
constexpr int32_t kWavelengths = 2;
constexpr int32_t kCols = 1024;
constexpr int32_t kRows = 746;
// Cells around the centre of each profile that carry an entry: a real
// profile shows the whole object in range and height, not only the few
// scatterers of the model.
constexpr int32_t kProfileSpan = 96;
constexpr int32_t kCentreCell = 512;
// Longest run of the object's texture in the hot-spot image; together with
// the profiles this makes a micro file of about 40 kB.
constexpr int32_t kLongestTextureRun = 46;

// Called only on the thread that asked for the set: the workers record a failure and stop, and it
// is reported after they are joined.
[[noreturn]] void give_up(const std::string& why) {
    std::fprintf(stderr, "vistel bench data: %s\n", why.c_str());
    std::exit(2);
}

// The model's entries with weak returns filled in on the cells between.
void fill_profile(std::vector<ProfileEntry>& entries, SynthRandom& rnd) {
    // The map puts the entries in ascending cell order and leaves one per cell; where the input
    // repeats a cell, the later entry wins.
    std::map<int32_t, double> cells;
    for (const ProfileEntry& e : entries)
        cells[e.cell] = e.rcs;
    // Covers cells 464 to 559 (512 - 48 up to, but not including, 512 + 48). try_emplace leaves
    // the model's own entries alone, yet the random value is drawn either way, so the number of
    // draws does not depend on which cells were taken. Exponents from -5 to -3 give returns
    // between 0.00001 and 0.001.
    for (int32_t c = kCentreCell - kProfileSpan / 2; c < kCentreCell + kProfileSpan / 2; ++c)
        cells.try_emplace(c, std::pow(10.0, rnd.uniform(-5.0, -3.0)));
    entries.clear();
    for (const auto& [cell, rcs] : cells)
        entries.push_back({cell, rcs});
}

double sum_of(const std::vector<ProfileEntry>& entries) {
    double s = 0.0;
    for (const ProfileEntry& e : entries)
        s += e.rcs;
    return s;
}

// The object's surface as short runs of weak colours inside an ellipse,
// with the model's spots on top.
void texture_image(HotspotImage& image, SynthRandom& rnd) {
    const double cx = image.cols / 2.0, cy = image.rows / 2.0;
    const double ax = 0.42 * image.cols, ay = 0.36 * image.rows;
    for (int32_t r = 0; r < image.rows; ++r) {
        // Height of the row's middle above or below the centre, as a fraction of the half axis.
        // With 746 rows the half axis is 268.56, so rows 104 to 641 are textured and the rest
        // skipped; the test also keeps the square root below from going negative.
        const double dy = (r + 0.5 - cy) / ay;
        if (dy * dy >= 1.0)
            continue;
        const double half = ax * std::sqrt(1.0 - dy * dy);
        // Rounding inwards keeps the run inside the ellipse, and the clamps keep it inside the
        // image. Near the middle of a 1024 column image this gives columns 82 to 942.
        const auto first = static_cast<int32_t>(std::max(0.0, std::ceil(cx - half)));
        const auto last = static_cast<int32_t>(std::min(image.cols - 1.0, std::floor(cx + half)));
        int32_t c = first;
        while (c <= last) {
            const int32_t run = rnd.between(1, kLongestTextureRun);
            // Starts at 1 because 0 marks a cell as still empty in the test below.
            const auto colour = static_cast<uint8_t>(rnd.between(1, 140));
            for (int32_t k = 0; k < run && c <= last; ++k, ++c) {
                uint8_t& cell = image.cells[static_cast<std::size_t>(r) * image.cols + c];
                // A spot of the model hides the texture but still uses up the run's length.
                if (cell == 0)
                    cell = colour;
            }
        }
    }
}

SynthPoint bench_point(const synth::SynthModel& model, int32_t i) {
    SynthPoint p = model.point(i);
    // Seeding from the point number makes a point's data the same whichever thread builds it. The
    // profiles and the image draw from this one generator in turn, so reordering the steps changes
    // the data and calls for a new stamp.
    SynthRandom rnd(0x5EED0000ull + static_cast<uint64_t>(i));
    for (synth::WavelengthSummary& w : p.summary) {
        fill_profile(w.range, rnd);
        // The sums are taken again because the filled-in returns add to them.
        w.range_sum = sum_of(w.range);
        fill_profile(w.height, rnd);
        w.height_sum = sum_of(w.height);
    }
    texture_image(p.image, rnd);
    return p;
}

std::string set_dir(SetKind kind, const std::string& root) {
    return (fs::path(root) / set_name(kind)).string();
}

std::string packed_name(SetKind kind, const std::string& root) {
    return (fs::path(root) / (std::string(set_name(kind)) + ".pmi")).string();
}

std::string stamp_name(SetKind kind, const std::string& root) {
    return (fs::path(set_dir(kind, root)) / "complete").string();
}

// Writes the micro files on every core; each file depends only on its point.
void write_micro_files(const synth::SynthModel& model, const std::string& dir) {
    std::atomic<int32_t> next{1};
    std::atomic<bool> failed{false};
    std::string failure;
    auto work = [&] {
        // The shared counter hands each point number to one worker. After a failure the others
        // finish the file in hand and take no more.
        for (int32_t i = next++; i <= model.point_count() && !failed; i = next++) {
            const synth::MicroFileResult r =
                synth::write_micro_file(synth::synth_file_name(dir, i), bench_point(model, i));
            // exchange returns the old value, so only the first worker to fail writes the message;
            // it is read after the joins, which makes a lock unnecessary.
            if (!r.ok && !failed.exchange(true))
                failure = r.message;
            if (r.ok && r.layout.size > MAXGRCBUF && !failed.exchange(true))
                failure = "a micro file grew beyond 65536 bytes";
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned k = 0; k < n; ++k)
        workers.emplace_back(work);
    for (std::thread& t : workers)
        t.join();
    if (failed)
        give_up(failure);
}

// The packed file of the set, made by loading the micro files and packing
// them as the viewer does.
void write_packed_file(const std::vector<std::string>& files, const std::string& packed) {
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    // The store is global: emptied here so that only this set is packed, and again after packing
    // so that nothing of it stays behind for the caller.
    reset_store();
    try {
        load_chosen_files(ui::OpenDialogResult::chosen(files));
    } catch (const ui::ProgramEnded&) {
        give_up("the generated micro files do not load");
    }
    const WriteResult written = SAVEMICRO(packed);
    reset_store();
    if (!written.ok)
        give_up(written.message);
}

void write_set(SetKind kind, const std::string& root) {
    synth::SynthOptions options;
    options.kind = kind == SetKind::Full ? synth::SynthKind::Full : synth::SynthKind::Rotation;
    options.points = kPoints;
    options.wavelengths = kWavelengths;
    options.cols = kCols;
    options.rows = kRows;
    const synth::SynthModel model(options);
    const std::string dir = set_dir(kind, root);
    std::error_code ec;
    // The stamp lies inside this directory, so it goes before anything new is written and an
    // interrupted run cannot pass for a complete set.
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    if (ec)
        give_up("cannot create " + dir + ": " + ec.message());
    std::fprintf(stderr, "writing %d micro files into %s ...\n", model.point_count(), dir.c_str());
    write_micro_files(model, dir);
    std::vector<std::string> files;
    for (int32_t i = 1; i <= model.point_count(); ++i)
        files.push_back(synth::synth_file_name(dir, i));
    write_packed_file(files, packed_name(kind, root));
    std::ofstream(stamp_name(kind, root)) << kStamp << '\n';
}

int64_t file_size(const std::string& name) {
    std::error_code ec;
    const auto size = fs::file_size(name, ec);
    // A missing file and an empty one both give 0, which the callers take as not there.
    return ec ? 0 : static_cast<int64_t>(size);
}

} // namespace

const char* set_name(SetKind kind) {
    return kind == SetKind::Full ? "full" : "rotation";
}

std::string data_root() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("VISTEL_BENCH_DATA"); env != nullptr && *env != '\0')
        return env;
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    return ((ec ? fs::path("/tmp") : tmp) / "vistel-bench-data").string();
}

BenchSet find_bench_set(SetKind kind, const std::string& root) {
    BenchSet set;
    set.name = set_name(kind);
    std::ifstream stamp(stamp_name(kind, root));
    std::string line;
    // getline drops the newline written after the stamp. A stamp with other text, as from an
    // earlier way of making the sets, is treated like a missing one.
    if (!std::getline(stamp, line) || line != kStamp)
        return set;
    const std::string dir = set_dir(kind, root);
    // The files are numbered from 1 without gaps, so the first missing or empty one ends the list.
    for (int32_t i = 1;; ++i) {
        const std::string name = synth::synth_file_name(dir, i);
        const int64_t size = file_size(name);
        if (size == 0)
            break;
        set.files.push_back(name);
        set.micro_bytes += size;
    }
    set.packed = packed_name(kind, root);
    set.packed_bytes = file_size(set.packed);
    // Half a set is reported as none: callers need only test whether the file list is empty.
    if (set.files.empty() || set.packed_bytes == 0)
        return BenchSet{set.name, {}, {}, 0, 0};
    return set;
}

BenchSet bench_set(SetKind kind, const std::string& root) {
    BenchSet set = find_bench_set(kind, root);
    if (set.files.empty()) {
        write_set(kind, root);
        set = find_bench_set(kind, root);
    }
    // Written once and still not found means that trying again would not help.
    if (set.files.empty())
        give_up("the " + set.name + " set under " + root + " is incomplete");
    return set;
}

} // namespace vistel::bench
