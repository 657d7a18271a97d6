#pragma once
// Test helper: a setup block described field by field and encoded in file
// order by hand, independently of the routines under test, with the checks
// that the store holds what a block carried.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "item_bytes.h"

namespace vistel::test {

struct ProfileEntry {
    int32_t cell;
    double rcs;
};

struct Wavelength {
    double length;
    double rcs[5];
    double sum, total;
    std::vector<ProfileEntry> range;
    double height_sum, height_total;
    std::vector<ProfileEntry> height;
    // Counts written in place of the entries' number, for bad blocks.
    std::optional<int32_t> range_count, height_count;
};

struct Material {
    int32_t number, new_number;
    double reflection;
    int32_t facets;
    double roughness;
    std::string description;
};

// Every real is exactly a 32-bit real, so that values read into the store
// and written back give the same bytes.
struct BlockContent {
    int32_t type = 2;
    std::string cad_file, working_dir, project;
    double aiming[3], rot_axis[3], viewing[3];
    int32_t viewing_points;
    double image_width, image_height, inspect_angle, frame_angle;
    int32_t max_col, max_row;
    std::string nearfield, water, micro_files;
    int32_t run_evaluation;
    double full_resolution, full_start, full_stop, straight_resolution;
    double straight_point[3];
    std::string actions[8];
    int32_t run_start, run_end;
    std::string extended_ray;
    std::optional<int32_t> wavelength_count; // default: wavelengths.size()
    double transmitter[4];                   // real X, imaginary X, real Y, imaginary Y
    std::string two_receivers;
    double first_receiver[4], second_receiver[4];
    double min_display_rcs, range_gate, min_hrr;
    std::string antenna_gain;
    double antenna_width, antenna_height;
    int32_t min_reflections, max_reflections;
    double show_data_marker = 1.0;
    std::optional<int32_t> material_count; // default: materials.size()
    std::vector<Material> materials;
    double selector = 1.0, second_selector = 1.0;
    std::vector<Wavelength> wavelengths;
};

// A type-2 block with N wavelengths and values that differ with SEED.
BlockContent example_block(int32_t wavelengths, int32_t seed);
Bytes encode_block(const BlockContent& block);
// The items of the block up to and including the show-data marker.
Bytes encode_block_head(const BlockContent& block);
// The block the packed writer makes from what a reader of BLOCK stored:
// type 2, the items a type-1 block lacks as the store holds them when
// nothing set them, marker 1.0 and the selector in both places.
BlockContent as_written(const BlockContent& block);

// Checks that the store holds what BLOCK carried, for point I.
void expect_store_holds(const BlockContent& block, int32_t I);

} // namespace vistel::test
