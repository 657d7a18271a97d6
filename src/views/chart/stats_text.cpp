/*
 * Formats finished sector reports in two ways that share the captions and the dBsm conversion. The
 * table rounds its figures and pads them into columns for reading; the CSV writes each figure in
 * m2 and in dBsm and repeats the sector on each line. No statistic is computed here, only the
 * change of unit.
 */
#include "views/chart/stats_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "support/csv_text.h"

namespace vistel {

namespace {

std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string dbsm_text(double m2) {
    // A figure of 0 m2 has no logarithm: to_dbsm returns minus infinity, which is written as fixed
    // text.
    const double d = to_dbsm(m2);
    return std::isinf(d) ? "-inf" : formatted("%.2f", d);
}

std::string polarization_text(const StatsRow& row) {
    return row.every_polarization ? "all" : row.polarization;
}

std::string padded(const std::string& text, std::size_t width) {
    // Aligns to the right. Longer text is never cut; it pushes the rest of the row out of line
    // instead.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string table_row(const StatsRow& row) {
    const RcsStats& s = row.stats;
    // The widths 10, 2 + 4, 8, 14, 11 and five times 9 match the heading in stats_table, so both
    // have to change together.
    std::string line = padded(formatted("%.4f", row.frequency_ghz), 10) + "  " +
                       padded(polarization_text(row), 4) + padded(std::to_string(s.count), 8);
    // With no values the figures are all 0 and would read as real results of -inf dBsm, so the row
    // ends after the count.
    if (s.count == 0)
        return line + "\n";
    // The dBsm here is that of the mean in m2, not a mean of dBsm values: 1 and 100 m2 average
    // 50.5 m2, shown as 17.03 and not 10.
    line += padded(formatted("%.6g", s.mean), 14) + padded(dbsm_text(s.mean), 11);
    for (double v : {s.median, s.min, s.max, s.p10, s.p90})
        line += padded(dbsm_text(v), 9);
    return line + "\n";
}

std::string csv_value(double m2) {
    return csv_number(m2) + "," + csv_number(to_dbsm(m2));
}

} // namespace

std::string polar_data_caption(PolarData data) {
    // There is no default branch: a value outside the enumerators drops out of the switch and
    // gives an empty caption.
    switch (data) {
    case PolarData::SumOfRangegates:
        return "Sum of rangegates";
    case PolarData::AddedInPhase:
        return "Data added in phase";
    case PolarData::OnlyDirect:
        return "Only direct RCS";
    case PolarData::OnlyDouble:
        return "Only double refl.";
    case PolarData::OnlyTriple:
        return "Only triple refl.";
    case PolarData::AllOther:
        return "All other refl.";
    }
    return {};
}

std::string angle_mode_caption(AngleMode mode) {
    switch (mode) {
    case AngleMode::Number:
        return "display number";
    case AngleMode::Azimuth:
        return "azimuth (degrees)";
    case AngleMode::Elevation:
        return "elevation (degrees)";
    }
    return {};
}

std::string sector_text(const Sector& sector) {
    if (sector.whole)
        return "all";
    return formatted("%g", sector.from) + ".." + formatted("%g", sector.to);
}

std::string stats_table(const std::vector<SectorReport>& reports, AngleMode by, PolarData data) {
    std::string text = "RCS statistics of \"" + polar_data_caption(data) + "\" by " +
                       angle_mode_caption(by) + "\n";
    text += "Median and percentiles are nearest-rank: the value at rank ceil(p/100 * n) of the "
            "n values in order.\n";
    for (const SectorReport& r : reports) {
        text += "\nSector " + sector_text(r.sector) + ": " + std::to_string(r.without_data) +
                (r.without_data == 1 ? " point" : " points") + " without data left out\n";
        text += "       GHz   pol  points       mean m2  mean dBsm   median      min      max"
                "      p10      p90 (dBsm)\n";
        for (const StatsRow& row : r.rows)
            text += table_row(row);
    }
    return text;
}

std::string stats_csv(const std::vector<SectorReport>& reports) {
    std::string text = "sector_from,sector_to,without_data,frequency_ghz,polarization,points,"
                       "mean_m2,mean_dbsm,median_m2,median_dbsm,min_m2,min_dbsm,max_m2,max_dbsm,"
                       "p10_m2,p10_dbsm,p90_m2,p90_dbsm\n";
    for (const SectorReport& r : reports) {
        // A whole sector leaves both bounds blank, since its stored 0 and 0 would read as a real
        // sector.
        const std::string from = r.sector.whole ? "" : csv_number(r.sector.from);
        const std::string to = r.sector.whole ? "" : csv_number(r.sector.to);
        for (const StatsRow& row : r.rows) {
            const RcsStats& s = row.stats;
            text += from + "," + to + "," + std::to_string(r.without_data) + "," +
                    csv_number(row.frequency_ghz) + "," + csv_field(polarization_text(row)) + "," +
                    std::to_string(s.count);
            // The order of the six figures, two columns each, has to follow the header line. A row
            // without values gets bare commas in their place.
            if (s.count > 0)
                for (double v : {s.mean, s.median, s.min, s.max, s.p10, s.p90})
                    text += "," + csv_value(v);
            else
                text += ",,,,,,,,,,,,";
            text += "\n";
        }
    }
    return text;
}

} // namespace vistel
