// vistel-cli table [-o OUT.csv] FILE...: the loaded set as CSV, one row per
// point, for the engineers' own scripts and spreadsheets.

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/csv_text.h"
#include "support/file_beside.h"
#include "support/frequency.h"
#include "support/join_texts.h"
#include "views/chart/chart_points.h"
#include "views/readout/point_files.h"

namespace vistel::cli {

namespace {

// Writes the loaded set from the global store as CSV, to standard output or to a file. The output
// name is checked first, then the set is loaded, then the header and the rows are built in memory,
// and only the finished text is written. write_header and write_row have to agree on the columns
// and their order, since nothing else ties a value to its name.
const QString kName = QStringLiteral("table");

// There are six fixed columns and seven more per wavelength, so a set with two wavelengths has 20.
// A column added here needs its cell at the same place in write_row.
void write_header(std::ostream& out) {
    out << "display_number,file,azimuth_deg,elevation_deg,distance_m,polarization";
    for (int32_t w = 1; w <= loaded_wavelengths(); ++w) {
        const std::string s = join_texts("_", std::to_string(w));
        out << ",frequency_ghz" << s << ",sum_of_rangegates_m2" << s << ",added_in_phase_m2" << s
            << ",double_m2" << s << ",triple_m2" << s << ",other_m2" << s << ",direct_m2" << s;
    }
    out << "\n";
}

// A point without data has its number and file only.
void write_row(std::ostream& out, int32_t i, const std::string& file) {
    out << i << ',' << csv_field(file);
    const bool data = store.ENDOFDATA[i] > 0;
    // The comma is written even when the text is dropped, so a row without data still has as many
    // fields as the header. The argument is worked out in either case; the flag only decides
    // whether it is shown.
    const auto cell = [&](const std::string& text) { out << ',' << (data ? text : ""); };
    // The store keeps the azimuth in radians until the viewer builds its
    // range profiles, which turn it into degrees in this same way.
    cell(csv_number(static_cast<float>(static_cast<double>(store.ANGLE[i]) * ACONVERT)));
    cell(csv_number(store.ELEVATION[i]));
    cell(csv_number(store.DISTA[i]));
    cell(csv_field(store.POL[i]));
    for (int32_t w = 1; w <= loaded_wavelengths(); ++w) {
        cell(csv_number(frequency_ghz(store.WAVE_LNGT[w])));
        cell(csv_number(store.SUMOFRGDATA[i][w]));
        // The class indexes follow the header's names in order: 1 is added_in_phase, 2 double, 3
        // triple, 4 other and 5 direct.
        for (int32_t k : {1, 2, 3, 4, 5})
            cell(csv_number(store.RCSDATA[i][w][k]));
    }
    out << "\n";
}

} // namespace

int table_command(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Loads the files as the viewer does and writes one CSV row per point: display number,\n"
        "file, azimuth and elevation in degrees, distance in metres, polarization, and per\n"
        "wavelength its frequency in GHz, the sum of range gates and the five reflection\n"
        "classes in square metres. A point without data has its number and file only.");
    const QCommandLineOption output({"o", "output"}, "The CSV file to write (standard output).",
                                    "OUT");
    const QCommandLineOption force("force", "Replace OUT when it exists.");
    parser.addOptions({output, force});
    std::vector<std::string> files_given;
    const Parsed parsed = parse_file_operands(parser, args, kName, files_given);
    if (!parsed.go_on)
        return parsed.exit_code;
    // From here on an empty name stands for standard output.
    const std::string out = parser.isSet(output) ? local_name(parser.value(output)) : "";
    if (parser.isSet(output)) {
        // An -o whose name comes out empty is an error; without this test the table would go to
        // standard output unasked.
        if (out.empty())
            return usage_error(kName, "give the output file with -o OUT");
        // Checked before the load, so an output that cannot be used is reported without waiting
        // for the files.
        if (const int code = check_output(kName, out, parser.isSet(force)); code != kExitOk)
            return code;
    }
    if (const int code = load_files(kName, files_given); code != kExitOk)
        return code;

    std::ostringstream csv;
    write_header(csv);
    const std::vector<std::string> files = point_files();
    // Display numbers start at 1 and index the names directly, so point_files has to return an
    // entry for NUMBEROFFILES itself, with entry 0 left unused.
    for (int32_t i = 1; i <= store.NUMBEROFFILES; ++i)
        write_row(csv, i, files[i]);
    const std::string text = csv.str();
    if (out.empty()) {
        // fwrite need not set errno, so it is cleared first. A value left by an earlier call would
        // otherwise be reported as the reason; if it is still 0 after a short write, EIO stands
        // in.
        errno = 0;
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
            return standard_output_failure(kName, errno != 0 ? errno : EIO);
        return check_standard_output(kName, kExitOk);
    }
    // Put in place whole, so a failed write leaves no half-written file.
    const Existing existing = parser.isSet(force) ? Existing::Replace : Existing::Refuse;
    // The rule about an existing file is passed on again, because OUT may have appeared since
    // check_output looked, while the set was loading.
    const WholeFileWrite written =
        write_whole_file(out, FileMode::KeepReplaced, existing, text.data(), text.size());
    if (!written)
        return failure(kName, "cannot write " + out + ": " + std::strerror(written.error));
    return kExitOk;
}

} // namespace vistel::cli
