#pragma once
// Sector statistics: over the points of a sector, per wavelength, the
// figures of all points together and of each polarization, for one data
// type. Points without data are left out of the figures and counted.

#include <cstdint>
#include <string>
#include <vector>

#include "views/chart/chart_points.h"
#include "views/chart/rcs_stats.h"
#include "views/chart/sector.h"

namespace vistel {

struct StatsRequest {
    AngleMode by = AngleMode::Azimuth;
    Sector sector = Sector::all();
    PolarData data = PolarData::SumOfRangegates;
    // The display numbers looked at; a last of 0 or beyond the set stops at
    // its last point.
    int32_t first = 1;
    int32_t last = 0;
    // The wavelengths reported (1..4); empty: every loaded one.
    std::vector<int32_t> wavelengths;
};

struct StatsRow {
    int32_t wavelength = 1;
    double frequency_ghz = 0.0;
    // All points together, or those of one polarization label.
    bool every_polarization = true;
    std::string polarization;
    RcsStats stats;
};

struct SectorReport {
    Sector sector;
    // All points first, then each polarization in the order of its label,
    // for each wavelength in turn.
    std::vector<StatsRow> rows;
    // Points of the sector without data. In an angle mode a point without
    // data has no angle: every such point of the range is counted here.
    int32_t without_data = 0;
};

SectorReport sector_statistics(const StatsRequest& request);

} // namespace vistel
