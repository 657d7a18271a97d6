/*
 * Writes the micro files of a set one after another, from point 1 up, and stops at the first that
 * fails. The result starts as failed and turns ok only after the last file; its two lists grow
 * together, so index k in both belongs to point k + 1.
 */
#include "synth/synth_set.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "store/store_types.h"

namespace vistel::synth {

std::string synth_file_name(const std::string& dir, int32_t i) {
    char name[32];
    // Zero padding makes text order match number order: point 12 gives point00012.mic, which sorts
    // before point00100.mic. This holds up to 99999.
    std::snprintf(name, sizeof name, "point%05d.mic", static_cast<int>(i));
    return (std::filesystem::path(dir) / name).string();
}

SynthSetResult write_synth_set(const std::string& dir, const SynthOptions& options) {
    SynthSetResult result;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A directory that already exists is no error here.
    if (ec) {
        result.message = "cannot create the directory " + dir + ": " + ec.message();
        return result;
    }
    const SynthModel model(options);
    for (int32_t i = 1; i <= model.point_count(); ++i) {
        const std::string name = synth_file_name(dir, i);
        MicroFileResult written = write_micro_file(name, model.point(i));
        if (!written.ok) {
            result.message = written.message;
            return result;
        }
        // The viewer reads no more of a micro file than one stream buffer.
        if (written.layout.size > MAXGRCBUF) {
            result.message = name + " holds " + std::to_string(written.layout.size) +
                             " bytes, more than the " + std::to_string(MAXGRCBUF) +
                             " bytes the viewer reads of a micro file";
            return result;
        }
        result.files.push_back(name);
        result.layouts.push_back(written.layout);
    }
    result.ok = true;
    return result;
}

} // namespace vistel::synth
