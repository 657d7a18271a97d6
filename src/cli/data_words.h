#pragma once
// The words the command line names data types and angle modes with, the
// items of "Polar plot data" and "Plot as function of:" in their order.

#include <QString>

#include <optional>

#include "views/chart/chart_points.h"

namespace vistel::cli {

// "sum", "phase", "direct", "double", "triple", "other".
std::optional<PolarData> polar_data_word(const QString& word);
// "number", "azimuth", "elevation".
std::optional<AngleMode> angle_mode_word(const QString& word);

inline constexpr const char* kDataWordsHelp = "sum, phase, direct, double, triple or other";
inline constexpr const char* kAngleWordsHelp = "number, azimuth or elevation";

} // namespace vistel::cli
