#include "cli/render_frame.h"

#include <string>

#include "cli/picture_file.h"
#include "cli/viewer_session.h"
#include "raster/ui_seam.h"
#include "windows/polar_window.h"

namespace vistel::cli {

int run_render(const QStringList& args, const RenderKind& kind) {
    const QString name = QStringLiteral("render ") + kind.name;
    QCommandLineParser parser;
    parser.setApplicationDescription(kind.description);
    for (const QCommandLineOption& o : kind.options)
        parser.addOption(o);
    const OutputArguments a = parse_output_arguments(
        parser, args, name, "The picture to write: PNG for a name ending in .png, else BMP.");
    if (!a.parsed.go_on)
        return a.parsed.exit_code;
    const std::string& out = a.out;
    const std::vector<std::string>& files = a.files;
    try {
        ViewerSession session(files);
        // The viewer goes on without a file it could not read; the picture
        // of what is left is not what was asked for.
        if (const int code = check_unreadable(name, session.form().unreadable_files());
            code != kExitOk)
            return code;
        const RenderOutcome outcome = kind.render(parser, session.form());
        if (outcome.exit_code != kExitOk)
            return outcome.exit_code;
        if (outcome.write) {
            const std::string message = outcome.write(out);
            return message.empty() ? kExitOk : failure(name, message);
        }
        const PictureWrite written =
            write_picture(outcome.shown ? *outcome.shown : outcome.picture, out, a.existing);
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
