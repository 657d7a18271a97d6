#pragma once
// A synthetic result set from a simple physical model: a handful of point
// scatterers on a small object, seen from a series of viewing points. The
// RCS of a point is the coherent sum of the scatterers with their two-way
// phase at each wavelength, so it varies with the viewing angle; the range
// and height profiles show the scatterers at their ranges and heights; the
// hot-spot image shows them as spots on a background.

#include <cstdint>
#include <string>
#include <vector>

#include "synth/synth_point.h"

namespace vistel::synth {

enum class SynthKind {
    Rotation, // azimuth 0..360 around the object at one elevation
    Straight, // viewing points along a straight line
    Full,     // elevation rings, each covering azimuth 0..360
};

struct SynthOptions {
    SynthKind kind = SynthKind::Rotation;
    int32_t points = 36;
    int32_t wavelengths = 1;
    int32_t block_type = 2;
    int32_t cols = 64;
    int32_t rows = 48;
    uint64_t seed = 1;
};

// Limits of the options: a set the viewer can load whole.
inline constexpr int32_t kMaxSynthPoints = 8125;
inline constexpr int32_t kMaxSynthWavelengths = 4;
inline constexpr int32_t kMaxSynthCols = 1024;
inline constexpr int32_t kMaxSynthRows = 16256;

// Why the options cannot be used, or "" when they can.
std::string check_options(const SynthOptions& options);

class SynthModel {
public:
    explicit SynthModel(const SynthOptions& options);

    // The number of points: as asked, except that a full analysis is
    // rounded up to whole elevation rings (down near the limit of points).
    int32_t point_count() const { return m_count; }
    // Angle step in degrees: between neighbouring azimuths of a rotation or
    // of a ring, and between the rings of a full analysis.
    double angle_step() const { return m_step; }
    // Points per elevation ring of a full analysis.
    int32_t ring_size() const { return m_ring_size; }

    // Point i, 1..point_count().
    SynthPoint point(int32_t i) const;

private:
    struct Scatterer {
        Vec3 position;
        Vec3 normal; // zero for a scatterer that looks the same from everywhere
        double rcs = 0.0;
        int reflection_class = 5; // 2 double, 3 triple, 4 other, 5 direct
        double cross_polar = 0.0; // share of the RCS seen by the crossed receiver
    };

    void plan_geometry();
    double straight_spacing() const;
    Vec3 viewing_point(int32_t i) const;
    SetupSection setup_for(int32_t i) const;

    SynthOptions m_options;
    std::vector<Scatterer> m_scatterers;
    std::vector<MaterialRow> m_materials;
    std::vector<double> m_wavelengths;
    int32_t m_count = 0;
    double m_step = 1.0;
    int32_t m_ring_size = 0;
};

} // namespace vistel::synth
