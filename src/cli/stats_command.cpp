// vistel-cli stats [--by MODE] [--sector FROM,TO ...] [--data TYPE] [--csv]
// FILE...: sector statistics of the loaded set, as RCS results are reported.

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "cli/data_words.h"
#include "views/chart/sector_stats.h"
#include "views/chart/stats_text.h"

namespace vistel::cli {

namespace {

// Turns command-line words into one statistics request per sector and prints the answers as a
// table or as CSV. The option words become typed values first, then the files are loaded, then
// sector_statistics is asked about each sector in turn, and the collected reports are formatted
// together. The requests do not name a set, so loading has to come before them. A parsing or
// loading step that fails returns its exit code before any report text is printed.
const QString kName = QStringLiteral("stats");

// FROM,TO: two finite numbers; display numbers must not run backwards, and
// angles may run through 0 (350,10).
std::optional<Sector> parse_sector(const QString& text, AngleMode by) {
    // Split keeps empty parts, so "10,20," gives three parts and is refused here, while "10,"
    // gives two and fails below, an empty text being no number.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool ok_from = false;
    bool ok_to = false;
    const double from = parts[0].trimmed().toDouble(&ok_from);
    const double to = parts[1].trimmed().toDouble(&ok_to);
    if (!ok_from || !ok_to || !std::isfinite(from) || !std::isfinite(to))
        return std::nullopt;
    // With display numbers 10,5 is refused and 5,5 passes. Angles go on unswapped, since their
    // order tells which arc is meant: 350,10 and 10,350 are different sectors.
    if (by == AngleMode::Number && from > to)
        return std::nullopt;
    return Sector::between(from, to);
}

} // namespace

int stats_command(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Loads the files as the viewer does and prints, for each sector and wavelength, the\n"
        "number of points, the mean RCS in m2 and in dBsm, the median, minimum, maximum and\n"
        "the 10 % and 90 % percentiles, of all points together and of each polarization.\n"
        "The median and the percentiles are nearest-rank: the value at rank ceil(p/100 * n)\n"
        "of the n values in order. Points without data are left out and counted. Angle\n"
        "sectors go counter-clockwise from FROM to TO and may run through 0 (350,10).");
    const QCommandLineOption by("by",
                                QStringLiteral("The sectors' unit: ") + kAngleWordsHelp +
                                    QStringLiteral(" (azimuth)."),
                                "MODE", "azimuth");
    const QCommandLineOption sector("sector",
                                    "A sector FROM,TO, in degrees or display numbers; may be "
                                    "given several times (the whole set).",
                                    "FROM,TO");
    const QCommandLineOption data(
        "data", QStringLiteral("The data type: ") + kDataWordsHelp + QStringLiteral(" (sum)."),
        "TYPE", "sum");
    const QCommandLineOption csv("csv", "Print CSV instead of a table.");
    parser.addOptions({by, sector, data, csv});
    std::vector<std::string> files;
    const Parsed parsed = parse_file_operands(parser, args, kName, files);
    if (!parsed.go_on)
        return parsed.exit_code;

    // The unit has to be known before the sectors are read, because parse_sector applies its order
    // rule to display numbers only.
    const std::optional<AngleMode> mode = angle_mode_word(parser.value(by));
    if (!mode)
        return usage_error(kName, QStringLiteral("--by must be ") + kAngleWordsHelp);
    const std::optional<PolarData> type = polar_data_word(parser.value(data));
    if (!type)
        return usage_error(kName, QStringLiteral("--data must be ") + kDataWordsHelp);
    std::vector<Sector> sectors;
    // The values come in the order they were given, so the reports keep that order, and a sector
    // given twice is reported twice. One bad sector ends the command.
    for (const QString& text : parser.values(sector)) {
        const std::optional<Sector> s = parse_sector(text, *mode);
        if (!s)
            return usage_error(kName, QStringLiteral("--sector takes two numbers FROM,TO (display "
                                                     "numbers with FROM not above TO): ") +
                                          text);
        sectors.push_back(*s);
    }
    // Without --sector a single request covers the whole set, so there is at least one report to
    // format.
    if (sectors.empty())
        sectors.push_back(Sector::all());
    // Loading waits until the options have passed, so a mistyped one is reported without the cost
    // of a load.
    if (const int code = load_files(kName, files); code != kExitOk)
        return code;

    std::vector<SectorReport> reports;
    for (const Sector& s : sectors) {
        StatsRequest request;
        request.by = *mode;
        request.sector = s;
        request.data = *type;
        reports.push_back(sector_statistics(request));
    }
    const std::string text =
        parser.isSet(csv) ? stats_csv(reports) : stats_table(reports, *mode, *type);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? kExitOk : failure(kName, "cannot write the output");
}

} // namespace vistel::cli
