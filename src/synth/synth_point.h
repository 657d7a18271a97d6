#pragma once
// One viewing point of a synthetic result set, described in plain C++ types:
// everything a micro file carries, before it is encoded. The values are
// 64-bit; the viewer narrows the reals to 32 bits when it reads them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vistel::synth {

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

// The four reals a file carries for a polarization vector.
struct Polarization {
    double real_x = 0.0, imag_x = 0.0, real_y = 0.0, imag_y = 0.0;
};

struct MaterialRow {
    int32_t number = 0;
    int32_t new_number = 0;
    double reflection = 0.0;
    int32_t facets = 0;
    double roughness = 0.0;
    std::string description;
};

// The setup section of one block. A type-1 block leaves out the items that
// only type 2 has; the values below are then simply not written.
struct SetupSection {
    int32_t block_type = 2;
    std::string cad_file;
    std::string working_dir;
    std::string project;
    Vec3 aiming_point;
    Vec3 rotation_axis;
    Vec3 viewing_point;
    int32_t viewing_points = 0;
    double image_width = 0.0, image_height = 0.0;
    double inspect_angle = 360.0;
    double frame_angle = 0.0;
    int32_t cols = 0, rows = 0;
    bool near_field = false, water_surface = false, use_micro_files = true;
    int32_t analysis = 0; // 0 rotation, 1 straight line, 3 full analysis
    double full_resolution = 0.0, full_start = 0.0, full_stop = 0.0;
    double straight_resolution = 0.0;
    Vec3 straight_end;
    // Action switches, in file order: distance images, RCS calculation,
    // save hot-spot images, do not show images, error images, RCS in phase,
    // no HRR and HHH files, only a part.
    std::array<bool, 8> actions{};
    int32_t run_start = 0, run_end = 0;
    bool extended_ray = false;
    std::vector<double> wavelengths;
    Polarization transmitter;
    bool two_receivers = true;
    Polarization first_receiver, second_receiver;
    double min_display_rcs = 0.0, range_gate = 0.0, min_hrr = 0.0;
    bool antenna_gain = false;
    double antenna_width = 0.0, antenna_height = 0.0;
    int32_t min_reflections = 0, max_reflections = 0;
    // A marker of at most 0.001 means old show data: no receiver selector.
    double show_data_marker = 1.0;
    std::vector<MaterialRow> materials;
    // Picks the first receiver when it lies strictly between 0.9 and 1.1.
    double receiver_selector = 1.0;
    double second_selector = 1.0;
};

struct ProfileEntry {
    int32_t cell = 0; // 1..1024
    double rcs = 0.0; // m²
};

struct WavelengthSummary {
    // RCS by class: all in phase, double, triple, other, direct.
    std::array<double, 5> rcs{};
    double range_sum = 0.0, range_total = 0.0;
    std::vector<ProfileEntry> range;
    double height_sum = 0.0, height_total = 0.0;
    std::vector<ProfileEntry> height;
};

struct HotspotImage {
    int32_t header = 0; // written, never used by the viewer
    int32_t cols = 0, rows = 0;
    std::vector<uint8_t> cells; // row by row, top row first
};

struct SynthPoint {
    SetupSection setup;
    std::vector<WavelengthSummary> summary; // one per wavelength
    HotspotImage image;
};

} // namespace vistel::synth
