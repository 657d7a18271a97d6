#include "cli/render_frame.h"

#include "cli/cli_common.h"
#include "cli/picture_file.h"
#include "toolkit/ui_seam.h"

namespace vistel::cli {

int run_render(const QStringList& args, const RenderKindSpec& spec) {
    const QString name = QStringLiteral("render ") + spec.name;
    QCommandLineParser parser;
    parser.setApplicationDescription(spec.description);
    const QCommandLineOption output({"o", "output"},
                                    "The picture to write: PNG for a name ending in .png, "
                                    "else BMP.",
                                    "OUT");
    const QCommandLineOption force("force", "Replace OUT when it exists.");
    parser.addOptions({output, force});
    for (const QCommandLineOption& o : spec.options)
        parser.addOption(o);
    parser.addPositionalArgument("FILE", "Micro files (*.mic) or packed micro files (*.pmi).",
                                 "FILE...");
    const Parsed parsed = parse_arguments(parser, args, name);
    if (!parsed.go_on)
        return parsed.exit_code;
    if (!parser.isSet(output) || parser.value(output).isEmpty())
        return usage_error(name, "give the output file with -o OUT");
    const QStringList operands = parser.positionalArguments();
    if (operands.isEmpty())
        return usage_error(name, "give at least one FILE");

    const std::string out = local_name(parser.value(output));
    if (const int code = check_output(name, out, parser.isSet(force)); code != kExitOk)
        return code;
    if (const int code = load_files(name, local_names(operands)); code != kExitOk)
        return code;
    RenderOutcome outcome;
    try {
        outcome = spec.render(parser);
    } catch (const ui::ProgramEnded& ended) {
        return ended.exit_code == 0 ? kExitFailure : ended.exit_code;
    }
    if (outcome.exit_code != kExitOk || !outcome.picture)
        return outcome.exit_code == kExitOk ? kExitFailure : outcome.exit_code;
    const PictureWrite written = write_picture(*outcome.picture, out);
    if (!written.ok)
        return failure(name, written.message);
    return kExitOk;
}

} // namespace vistel::cli
