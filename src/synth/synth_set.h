#pragma once
// A whole synthetic result set on disc: one micro file per point, named so
// that they sort in display order.

#include <string>
#include <vector>

#include "synth/micro_file_writer.h"
#include "synth/synth_model.h"

namespace vistel::synth {

struct SynthSetResult {
    bool ok = false;
    std::string message;
    std::vector<std::string> files; // in display order
    std::vector<MicroFileLayout> layouts;
};

// The name of point i's micro file in DIR: DIR/point00001.mic and so on.
std::string synth_file_name(const std::string& dir, int32_t i);

// Writes the set that OPTIONS describe into DIR, creating DIR when needed.
// The options must have passed check_options.
SynthSetResult write_synth_set(const std::string& dir, const SynthOptions& options);

} // namespace vistel::synth
