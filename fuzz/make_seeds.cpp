// fuzz_seeds TARGET DIR: writes the seeds of a fuzz target that are too
// large to keep in the repository, made by the generator library.
//   packed_file, views: packed micro files of 80 to 160 kB, so that the
//       reader's 64 kB buffer is refilled inside a point's blocks.
//   micro_load: whole sets of micro files joined by "#VSPLIT#".

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/packed_file.h"
#include "load/loading.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "synth/synth_set.h"

using namespace vistel;
namespace fs = std::filesystem;

namespace {

// The name is used twice, for the generated set in the scratch folder and for the finished seed in
// DIR, so names within one list must differ.
struct Seed {
    const char* name;
    synth::SynthOptions options;
};

// The five int32_t arguments are told apart by position only, so a swapped pair still compiles:
// the first packed seed is 66 points, 1 wavelength, block type 2, 64 columns by 48 rows, and seed
// 1.
synth::SynthOptions options(synth::SynthKind kind, int32_t points, int32_t wavelengths,
                            int32_t block_type, int32_t cols, int32_t rows, uint64_t seed) {
    synth::SynthOptions o;
    o.kind = kind;
    o.points = points;
    o.wavelengths = wavelengths;
    o.block_type = block_type;
    o.cols = cols;
    o.rows = rows;
    o.seed = seed;
    return o;
}

const std::vector<Seed> kPackedSeeds = {
    {"rotation_80k.pmi", options(synth::SynthKind::Rotation, 66, 1, 2, 64, 48, 1)},
    {"full_two_wavelengths_120k.pmi", options(synth::SynthKind::Full, 72, 2, 2, 48, 40, 2)},
    {"straight_type1_150k.pmi", options(synth::SynthKind::Straight, 90, 3, 1, 64, 64, 3)},
    {"rotation_wide_image_100k.pmi", options(synth::SynthKind::Rotation, 36, 4, 2, 512, 96, 4)},
};

// micro_load cuts its input into at most eight parts; files beyond the eighth would stay joined in
// the last part.
const std::vector<Seed> kMicroSeeds = {
    {"rotation_three.mics", options(synth::SynthKind::Rotation, 3, 2, 2, 16, 12, 5)},
    {"full_eight.mics", options(synth::SynthKind::Full, 8, 4, 2, 8, 8, 6)},
    {"type1_four.mics", options(synth::SynthKind::Straight, 4, 1, 1, 24, 16, 7)},
};

std::vector<char> bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool write(const fs::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Loads the set into the global store and packs it from there. The store is emptied first, since
// it still holds the previous seed's set.
bool packed_seed(const synth::SynthSetResult& set, std::vector<char>& bytes) {
    reset_store();
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    try {
        if (!load_chosen_files(ui::OpenDialogResult::chosen(set.files)).unreadable.empty())
            return false;
    } catch (const ui::ProgramEnded&) {
        // A fatal message of the loader arrives as this exception through the scripted seam, and
        // costs one seed instead of the whole run.
        return false;
    }
    std::vector<uint8_t> packed;
    if (!pack_into_memory(packed).ok)
        return false;
    bytes.assign(packed.begin(), packed.end());
    return true;
}

std::vector<char> joined_micro_files(const synth::SynthSetResult& set) {
    std::vector<char> bytes;
    for (std::size_t k = 0; k < set.files.size(); ++k) {
        // Separators stand only between files: three files get two, and micro_load cuts them back
        // into three parts.
        if (k > 0)
            for (const char c : std::string("#VSPLIT#"))
                bytes.push_back(c);
        const std::vector<char> file = bytes_of(set.files[k]);
        bytes.insert(bytes.end(), file.begin(), file.end());
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds packed_file|views|micro_load DIR\n");
        return 2;
    }
    const std::string target = argv[1];
    const fs::path dir = argv[2];
    const bool micro = target == "micro_load";
    // mkdtemp overwrites the six X's in place, so the string must be writable and afterwards names
    // the real folder.
    std::string scratch = (fs::temp_directory_path() / "vistel-seeds-XXXXXX").string();
    if (::mkdtemp(scratch.data()) == nullptr)
        return 1;
    int failed = 0;
    for (const Seed& seed : micro ? kMicroSeeds : kPackedSeeds) {
        const synth::SynthSetResult set =
            synth::write_synth_set((fs::path(scratch) / seed.name).string(), seed.options);
        std::vector<char> bytes;
        // The tests stop at the first failure, so nothing is written to DIR for a set that could
        // not be made. Joining reports no failure of its own, hence the comma expression that
        // yields true.
        if (!set.ok ||
            !(micro ? (bytes = joined_micro_files(set), true) : packed_seed(set, bytes)) ||
            !write(dir / seed.name, bytes)) {
            std::fprintf(stderr, "fuzz_seeds: cannot make %s\n", seed.name);
            failed = 1;
            continue;
        }
        std::printf("%s: %zu bytes\n", seed.name, bytes.size());
    }
    // With an error code, a folder that cannot be removed neither throws nor changes the exit
    // status.
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return failed;
}
