// vistel-cli info [--strict] FILE...: loads a result set, prints what it holds
// and warns of each damaged hot-spot image.

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_common.h"
#include "files/hotspot_section.h"
#include "store/store.h"
#include "support/frequency.h"
#include "support/parallel_parts.h"
#include "support/parallel_policy.h"
#include "views/readout/point_files.h"

namespace vistel::cli {
namespace {

const QString kName = QStringLiteral("info");

const char* analysis_name(int32_t type) {
    switch (type) {
    case 0:
        return "rotation";
    case 1:
        return "straight line";
    case 3:
        return "full analysis";
    default:
        return "unknown";
    }
}

std::string dbsm(double rcs) {
    if (rcs <= 0.0)
        return rcs == 0.0 ? "-inf" : "n/a";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", 10.0 * std::log10(rcs));
    return text;
}

bool has_data(int32_t i) {
    return store.ENDOFDATA[i] > 0;
}

int32_t loaded_file_count() {
    int32_t k = 0;
    while (k < MAXNOFILES && !store.IMAGE_FILES[k + 1].empty())
        ++k;
    return k;
}

void print_polarizations(int32_t n) {
    std::vector<std::pair<std::string, int>> labels;
    for (int32_t i = 1; i <= n; ++i) {
        if (!has_data(i))
            continue;
        auto it = std::find_if(labels.begin(), labels.end(),
                               [&](const auto& l) { return l.first == store.POL[i]; });
        if (it == labels.end())
            labels.emplace_back(store.POL[i], 1);
        else
            ++it->second;
    }
    std::printf("Polarizations:");
    for (std::size_t k = 0; k < labels.size(); ++k)
        std::printf("%s %s %d", k == 0 ? "" : ",", labels[k].first.c_str(), labels[k].second);
    std::printf("\n");
}

void print_rcs_ranges(int32_t n, int32_t wavelengths) {
    std::printf("Summed RCS:\n");
    for (int32_t w = 1; w <= std::min(wavelengths, MAX_NO_OF_WAVELENGTHS); ++w) {
        double lo = 0.0, hi = 0.0;
        bool first = true;
        for (int32_t i = 1; i <= n; ++i) {
            if (!has_data(i))
                continue;
            const double v = store.SUMOFRGDATA[i][w];
            lo = first ? v : std::min(lo, v);
            hi = first ? v : std::max(hi, v);
            first = false;
        }
        std::printf("  wavelength %d: %.6g .. %.6g m2, %s .. %s dBsm\n", static_cast<int>(w), lo,
                    hi, dbsm(lo).c_str(), dbsm(hi).c_str());
    }
}

void print_summary() {
    const int32_t n = store.NUMBEROFFILES;
    int32_t with_data = 0;
    for (int32_t i = 1; i <= n; ++i)
        with_data += has_data(i) ? 1 : 0;
    const int32_t files = loaded_file_count();
    std::printf("Files: %d %s\n", static_cast<int>(files),
                store.USEMICFILES ? "micro" : "packed micro");
    std::printf("Points: %d", static_cast<int>(n));
    if (with_data < n)
        std::printf(" (%d without data)", static_cast<int>(n - with_data));
    std::printf("\n");
    if (with_data == 0)
        return;

    std::printf("Block type: %d\n", static_cast<int>(store.MICTYPE));
    std::printf("Analysis: %s (%d)\n", analysis_name(store.RUNEVALUATION),
                static_cast<int>(store.RUNEVALUATION));
    const int32_t wavelengths = store.NUMBER_OF_WAVE_LENGTHS;
    std::printf("Wavelengths: %d\n", static_cast<int>(wavelengths));
    for (int32_t w = 1; w <= std::min<int32_t>(wavelengths, decltype(store.WAVE_LNGT)::high); ++w)
        std::printf("  %d: %.6g m, %.6g GHz\n", static_cast<int>(w),
                    static_cast<double>(store.WAVE_LNGT[w]), frequency_ghz(store.WAVE_LNGT[w]));
    std::printf("Image: %d x %d\n", static_cast<int>(store.MAX_COL),
                static_cast<int>(store.MAX_ROW));
    print_polarizations(n);
    print_rcs_ranges(n, wavelengths);
}

// Checks every point's image, walking its runs without writing a cell. The
// walk reads the set's image bytes once, hundreds of megabytes for the
// largest sets, faster on several cores than on one; each part writes only
// its own points' entries.
std::vector<HotspotDecode> check_images() {
    const int32_t n = store.NUMBEROFFILES;
    std::vector<HotspotDecode> checked(static_cast<std::size_t>(n) + 1);
    const int parts = split_parts(SplitPass::ImageCheck, n);
    run_in_parts(parts, [&](int part) {
        const RowRange points = part_rows(n, parts, part);
        for (int32_t i = points.first + 1; i <= points.last; ++i)
            checked[static_cast<std::size_t>(i)] = check_hotspot_section(i);
    });
    return checked;
}

// The viewer shows a damaged image as far as its section goes, so a damaged
// image does not stop the summary: each is a warning naming its point and
// file. Returns the number of warnings.
int warn_of_damaged_images() {
    const std::vector<HotspotDecode> checked = check_images();
    const std::vector<std::string> files = point_files();
    int warnings = 0;
    for (int32_t i = 1; i <= store.NUMBEROFFILES; ++i) {
        const HotspotDecode& image = checked[static_cast<std::size_t>(i)];
        if (!hotspot_damaged(image))
            continue;
        std::fprintf(stderr, "vistel-cli %s: warning: the hot-spot image of point %d (%s) %s\n",
                     kName.toLocal8Bit().constData(), static_cast<int>(i), files[i].c_str(),
                     hotspot_fault_text(image).c_str());
        ++warnings;
    }
    return warnings;
}

} // namespace

int info_command(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Loads the files as the viewer does (the first name decides micro or packed micro\n"
        "files) and prints the number of points, the block and analysis types, the\n"
        "wavelengths, the image size, the polarizations and the range of the summed RCS.\n"
        "Then checks every hot-spot image and names each damaged one in a warning.");
    const QCommandLineOption strict("strict", "Exit with 1 when there is a warning.");
    parser.addOption(strict);
    std::vector<std::string> files_given;
    const Parsed parsed = parse_file_operands(parser, args, kName, files_given);
    if (!parsed.go_on)
        return parsed.exit_code;
    if (const int code = load_files(kName, files_given); code != kExitOk)
        return code;
    print_summary();
    // The summary comes before the warnings also where both go to one
    // terminal; a summary that cannot be written is the command's failure.
    if (const int code = check_standard_output(kName, kExitOk); code != kExitOk)
        return code;
    const int warnings = warn_of_damaged_images();
    return warnings > 0 && parser.isSet(strict) ? kExitFailure : kExitOk;
}

} // namespace vistel::cli
