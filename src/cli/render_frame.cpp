#include "cli/render_frame.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "cli/picture_file.h"
#include "cli/viewer_session.h"
#include "toolkit/ui_seam.h"

namespace vistel::cli {

int run_render(const QStringList& args, const RenderKind& kind) {
    const QString name = QStringLiteral("render ") + kind.name;
    QCommandLineParser parser;
    parser.setApplicationDescription(kind.description);
    const QCommandLineOption output({"o", "output"},
                                    "The picture to write: PNG for a name ending in .png, "
                                    "else BMP.",
                                    "OUT");
    const QCommandLineOption force("force", "Replace OUT when it exists.");
    parser.addOptions({output, force});
    for (const QCommandLineOption& o : kind.options)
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
    const std::vector<std::string> files = local_names(operands);
    for (const std::string& f : files) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(f, ec))
            return failure(name, f + ": no such file");
    }
    try {
        ViewerSession session(files);
        const RenderOutcome outcome = kind.render(parser, session.form());
        if (outcome.exit_code != kExitOk)
            return outcome.exit_code;
        const PictureWrite written = write_picture(outcome.picture, out);
        if (!written.ok)
            return failure(name, written.message);
    } catch (const ui::ProgramEnded& ended) {
        // The viewer ends some loads with code 0 after its message; for a
        // script every load that ends the program has failed.
        return ended.exit_code == 0 ? kExitFailure : ended.exit_code;
    }
    return kExitOk;
}

} // namespace vistel::cli
