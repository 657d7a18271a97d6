#pragma once
// Micro files from synthetic points: the setup block (type 1 or 2), the
// point summary and the run-length coded hot-spot image, item by item
// through the codec's writer.

#include <cstdint>
#include <string>

#include "synth/item_writer.h"
#include "synth/synth_point.h"

namespace vistel::synth {

// Byte offsets (from 0) of items in a written micro file, for tests and
// tools that need to reach into one: each names the first byte of the item.
struct MicroFileLayout {
    int64_t block_type = -1;
    int64_t cad_file = -1; // the string's length
    int64_t cols = -1;
    int64_t rows = -1;
    int64_t wavelength_count = -1;
    int64_t show_data_marker = -1;
    int64_t material_count = -1; // -1 in a type-1 block
    int64_t summary = -1;        // the first RCS of the point summary
    int64_t range_count = -1;    // entries of wavelength 1's range profile
    int64_t height_count = -1;   // entries of wavelength 1's height profile
    int64_t image = -1;          // the image header
    int64_t runs = -1;           // the first run
    int64_t size = 0;            // the whole file
};

// Writes the setup section of the block as its block type lays it out.
void write_setup_section(ItemWriter& out, const SetupSection& s, MicroFileLayout& layout);
// Writes the RCS sums and the sparse profiles of every wavelength.
void write_point_summary(ItemWriter& out, const SynthPoint& p, MicroFileLayout& layout);
// Writes the image header and the runs. A run of 1..255 cells is a count
// byte; a longer one a 0 byte and an integer; the colour index follows.
void write_hotspot_image(ItemWriter& out, const HotspotImage& image, MicroFileLayout& layout);

struct MicroFileResult {
    bool ok = false;
    std::string message;
    MicroFileLayout layout;
};

// Writes the micro file of one point to NAME: beside it first, then renamed
// over it, so a failed write leaves no half file under the name.
MicroFileResult write_micro_file(const std::string& name, const SynthPoint& point);

} // namespace vistel::synth
