#pragma once
// Sector statistics as text: a table for people and CSV for scripts. The
// command-line tool prints them and the chart window shows the table, so
// both read the same figures.

#include <string>
#include <vector>

#include "views/chart/sector_stats.h"

namespace vistel {

// "Sum of rangegates" and the other captions of "Polar plot data".
std::string polar_data_caption(PolarData data);
// "display number", "azimuth (degrees)", "elevation (degrees)".
std::string angle_mode_caption(AngleMode mode);

// A sector as "350..10", or "all".
std::string sector_text(const Sector& sector);

// The table of REPORTS: a heading that names the data type, the angle mode
// and the rule of the percentiles, then for each sector its points without
// data and one row per wavelength and polarization, dBsm with two decimals.
std::string stats_table(const std::vector<SectorReport>& reports, AngleMode by, PolarData data);

// One CSV line per row of every report, under a header line; numbers with
// "." and as many digits as read back exactly, dBsm beside each m2 value.
std::string stats_csv(const std::vector<SectorReport>& reports);

} // namespace vistel
