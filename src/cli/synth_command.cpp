// vistel-cli synth OUTDIR: a synthetic result set of micro files.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>

#include "cli/cli_common.h"
#include "synth/synth_set.h"

namespace vistel::cli {
namespace {

// Reads the options into one SynthOptions and hands it, with the output directory, to
// write_synth_set, which makes the files. Checking has two stages: here a text only has to have
// the right form, such as a whole number, and then check_options judges the values. The two parse
// helpers report failure by their result and fill their output arguments only on success. A failed
// check returns a usage error before write_synth_set is called.
const QString kName = QStringLiteral("synth");

// The words are compared exactly, so "Full" or an abbreviation is refused, and KIND then keeps the
// value it had.
bool parse_kind(const QString& text, synth::SynthKind& kind) {
    if (text == QLatin1String("rotation"))
        kind = synth::SynthKind::Rotation;
    else if (text == QLatin1String("straight"))
        kind = synth::SynthKind::Straight;
    else if (text == QLatin1String("full"))
        kind = synth::SynthKind::Full;
    else
        return false;
    return true;
}

bool parse_image(const QString& text, int32_t& cols, int32_t& rows) {
    // The pattern is compiled once, on first use. It is anchored at both ends, so signs, blanks
    // and a capital X do not match. It checks the form only: 0x0 passes here and goes on to
    // check_options.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,6})x(\\d{1,6})$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return false;
    // These conversions need no check of their own: six digits give at most 999999, which fits an
    // int32_t. For "64x48" the captures are 64 and 48.
    cols = match.captured(1).toInt();
    rows = match.captured(2).toInt();
    return true;
}

} // namespace

int synth_command(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes a synthetic result set: one micro file per viewing point, OUTDIR/point00001.mic\n"
        "and so on. A few point scatterers on a small object give RCS that varies with the\n"
        "viewing angle, range and height profiles and hot-spot images. Odd points are HH, even\n"
        "points HV. The same options and seed give the same files.");
    parser.addPositionalArgument("OUTDIR", "Directory for the micro files (created if missing).");
    const QCommandLineOption kind("kind",
                                  "rotation (azimuth 0..360 at one elevation), straight (points "
                                  "along a line) or full (elevation rings; the points are "
                                  "rounded to whole rings). Default rotation.",
                                  "kind", "rotation");
    const QCommandLineOption points("points", "Number of viewing points, 1..8125. Default 36.", "N",
                                    "36");
    const QCommandLineOption wavelengths("wavelengths", "Number of wavelengths, 1..4. Default 1.",
                                         "W", "1");
    const QCommandLineOption block_type(
        "block-type", "Setup block type, 1 (rotation only) or 2. Default 2.", "1|2", "2");
    const QCommandLineOption image("image", "Hot-spot image size. Default 64x48.", "COLSxROWS",
                                   "64x48");
    const QCommandLineOption seed("seed", "Seed of the object's scatterers. Default 1.", "S", "1");
    parser.addOptions({kind, points, wavelengths, block_type, image, seed});

    const Parsed parsed = parse_arguments(parser, args, kName);
    if (!parsed.go_on)
        return parsed.exit_code;
    const QStringList operands = parser.positionalArguments();
    // Both a missing directory and a second one are refused; a stray operand is not ignored.
    if (operands.size() != 1)
        return usage_error(kName, "give exactly one OUTDIR");

    synth::SynthOptions options;
    bool ok = parse_kind(parser.value(kind), options.kind);
    if (!ok)
        return usage_error(kName, "--kind must be rotation, straight or full");
    // Each conversion overwrites the shared flag, so it has to be tested before the next one runs.
    // "abc", "2.5" and a number too large for an int clear it; 0 does not, as the range is not
    // looked at here.
    options.points = parser.value(points).toInt(&ok);
    if (!ok)
        return usage_error(kName, "--points must be a number");
    options.wavelengths = parser.value(wavelengths).toInt(&ok);
    if (!ok)
        return usage_error(kName, "--wavelengths must be a number");
    // Only a text that is no number fails here. A 3 converts and is left to check_options, in
    // spite of the wording of the message.
    options.block_type = parser.value(block_type).toInt(&ok);
    if (!ok)
        return usage_error(kName, "--block-type must be 1 or 2");
    if (!parse_image(parser.value(image), options.cols, options.rows))
        return usage_error(kName, "--image must be COLSxROWS, such as 64x48");
    // The seed is read as an unsigned 64-bit number, so a minus sign makes the conversion fail.
    options.seed = parser.value(seed).toULongLong(&ok);
    if (!ok)
        return usage_error(kName, "--seed must be a non-negative number");
    // An empty text means no objection. This runs once all fields are set, because some rules join
    // two options: block type 1, for instance, goes with rotation only.
    if (const std::string why = synth::check_options(options); !why.empty())
        return usage_error(kName, QString::fromStdString(why));

    const synth::SynthSetResult result = synth::write_synth_set(local_name(operands[0]), options);
    if (!result.ok)
        return failure(kName, result.message);
    return kExitOk;
}

} // namespace vistel::cli
