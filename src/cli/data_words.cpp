#include "cli/data_words.h"

namespace vistel::cli {

namespace {

struct DataWord {
    const char* word;
    PolarData data;
};
constexpr DataWord kDataWords[] = {
    {"sum", PolarData::SumOfRangegates}, {"phase", PolarData::AddedInPhase},
    {"direct", PolarData::OnlyDirect},   {"double", PolarData::OnlyDouble},
    {"triple", PolarData::OnlyTriple},   {"other", PolarData::AllOther},
};

struct AngleWord {
    const char* word;
    AngleMode mode;
};
constexpr AngleWord kAngleWords[] = {
    {"number", AngleMode::Number},
    {"azimuth", AngleMode::Azimuth},
    {"elevation", AngleMode::Elevation},
};

} // namespace

std::optional<PolarData> polar_data_word(const QString& word) {
    for (const DataWord& d : kDataWords)
        if (word == QLatin1String(d.word))
            return d.data;
    return std::nullopt;
}

std::optional<AngleMode> angle_mode_word(const QString& word) {
    for (const AngleWord& a : kAngleWords)
        if (word == QLatin1String(a.word))
            return a.mode;
    return std::nullopt;
}

} // namespace vistel::cli
