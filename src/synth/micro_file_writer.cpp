/*
 * Stores a point as one sequence of items: setup, summary, image. The write functions share an
 * ItemWriter and read its offset() just before an item goes out to note where it starts, so the
 * order of the calls is the file's layout. write_micro_file runs the three, ends the file with
 * finish() and only then gives it its final name.
 */
#include "synth/micro_file_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vistel::synth {
namespace {

void vector3(ItemWriter& out, const Vec3& v) {
    out.real(v.x);
    out.real(v.y);
    out.real(v.z);
}

void polarization(ItemWriter& out, const Polarization& p) {
    out.real(p.real_x);
    out.real(p.imag_x);
    out.real(p.real_y);
    out.real(p.imag_y);
}

void profile(ItemWriter& out, const std::vector<ProfileEntry>& entries) {
    for (const auto& e : entries) {
        out.integer(e.cell);
        out.real(e.rcs);
    }
}

// The one marker value at which a block carries no receiver selector.
bool old_show_data(const SetupSection& s) {
    // A threshold, not a test for zero: any marker up to 0.001 counts, negative ones too.
    return s.show_data_marker <= 0.001;
}

} // namespace

// Type-2 items are interleaved with the common ones, so each t2 branch has to stay where it is.
void write_setup_section(ItemWriter& out, const SetupSection& s, MicroFileLayout& layout) {
    const bool t2 = s.block_type >= 2;
    layout.block_type = out.offset();
    out.integer(s.block_type);
    layout.cad_file = out.offset();
    out.text(s.cad_file);
    out.text(s.working_dir);
    if (t2)
        out.text(s.project);
    vector3(out, s.aiming_point);
    vector3(out, s.rotation_axis);
    vector3(out, s.viewing_point);
    if (t2)
        out.integer(s.viewing_points);
    out.real(s.image_width);
    out.real(s.image_height);
    if (t2)
        out.real(s.inspect_angle);
    out.real(s.frame_angle);
    layout.cols = out.offset();
    out.integer(s.cols);
    layout.rows = out.offset();
    out.integer(s.rows);
    out.flag(s.near_field);
    out.flag(s.water_surface);
    out.flag(s.use_micro_files);
    if (t2) {
        out.integer(s.analysis);
        out.real(s.full_resolution);
        out.real(s.full_start);
        out.real(s.full_stop);
        out.real(s.straight_resolution);
        vector3(out, s.straight_end);
        for (const bool a : s.actions)
            out.flag(a);
        out.integer(s.run_start);
        out.integer(s.run_end);
        out.flag(s.extended_ray);
    }
    // Only the count goes here; the wavelengths themselves follow after the polarizations.
    layout.wavelength_count = out.offset();
    out.integer(static_cast<int32_t>(s.wavelengths.size()));
    polarization(out, s.transmitter);
    if (t2)
        out.flag(s.two_receivers);
    polarization(out, s.first_receiver);
    polarization(out, s.second_receiver);
    for (const double w : s.wavelengths)
        out.real(w);
    out.real(s.min_display_rcs);
    out.real(s.range_gate);
    out.real(s.min_hrr);
    out.flag(s.antenna_gain);
    out.real(s.antenna_width);
    out.real(s.antenna_height);
    if (t2) {
        out.integer(s.min_reflections);
        out.integer(s.max_reflections);
    }
    layout.show_data_marker = out.offset();
    out.real(s.show_data_marker);
    if (t2) {
        layout.material_count = out.offset();
        out.integer(static_cast<int32_t>(s.materials.size()));
        for (const auto& m : s.materials) {
            out.integer(m.number);
            out.integer(m.new_number);
            out.real(m.reflection);
            out.integer(m.facets);
            out.real(m.roughness);
            out.text(m.description);
        }
    }
    // The marker written earlier decides whether these selectors exist; in a type-2 block the
    // material table lies between the two.
    if (!old_show_data(s)) {
        out.real(s.receiver_selector);
        if (t2)
            out.real(s.second_selector);
    }
}

// Goes over the wavelengths twice: the RCS values of all of them come first, then the profiles of
// each, every count ahead of its entries.
void write_point_summary(ItemWriter& out, const SynthPoint& p, MicroFileLayout& layout) {
    layout.summary = out.offset();
    for (const auto& w : p.summary)
        for (const double r : w.rcs)
            out.real(r);
    bool first = true;
    for (const auto& w : p.summary) {
        out.real(w.range_sum);
        out.real(w.range_total);
        if (first)
            layout.range_count = out.offset();
        out.integer(static_cast<int32_t>(w.range.size()));
        profile(out, w.range);
        out.real(w.height_sum);
        out.real(w.height_total);
        if (first)
            layout.height_count = out.offset();
        out.integer(static_cast<int32_t>(w.height.size()));
        profile(out, w.height);
        first = false;
    }
}

void write_hotspot_image(ItemWriter& out, const HotspotImage& image, MicroFileLayout& layout) {
    layout.image = out.offset();
    out.integer(image.header);
    layout.runs = out.offset();
    // Runs cross row ends: the cells are one sequence, row after row.
    const auto& cells = image.cells;
    std::size_t k = 0;
    // Each pass takes the equal cells from k up to, not including, end; an empty image yields no
    // runs.
    while (k < cells.size()) {
        std::size_t end = k + 1;
        while (end < cells.size() && cells[end] == cells[k])
            ++end;
        const auto run = static_cast<int32_t>(end - k);
        // A 0 byte can announce a long count because no run is shorter than 1. 255 equal cells
        // take 2 bytes, 256 take 6: the 0, four for the count and the colour.
        if (run <= 255) {
            out.byte(static_cast<uint8_t>(run));
        } else {
            out.byte(0);
            out.integer(run);
        }
        out.byte(cells[k]);
        k = end;
    }
}

MicroFileResult write_micro_file(const std::string& name, const SynthPoint& point) {
    MicroFileResult result;
    // Being in the target's directory, the temporary file can be renamed without copying between
    // file systems.
    const std::string beside = name + ".part";
    std::FILE* fp = std::fopen(beside.c_str(), "wb");
    if (!fp) {
        result.message = "cannot create " + beside + ": " + std::strerror(errno);
        return result;
    }
    // The writer owns fp from here on, so finish() closes it and this function must not.
    ItemWriter out(fp);
    write_setup_section(out, point.setup, result.layout);
    write_point_summary(out, point, result.layout);
    write_hotspot_image(out, point.image, result.layout);
    // Set before the outcome is known, so the layout describes a finished file only when ok is
    // true.
    result.layout.size = out.offset();
    // Buffered items may reach the disk only now, so the rename has to wait for this result.
    if (const int err = out.finish(); err != 0) {
        result.message = "cannot write " + beside + ": " + std::strerror(err);
        std::remove(beside.c_str());
        return result;
    }
    // With an error_code the rename reports failure instead of throwing, so the temporary file can
    // still be removed.
    std::error_code ec;
    std::filesystem::rename(beside, name, ec);
    if (ec) {
        result.message = "cannot rename " + beside + " to " + name + ": " + ec.message();
        std::remove(beside.c_str());
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace vistel::synth
