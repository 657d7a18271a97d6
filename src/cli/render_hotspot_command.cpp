// vistel-cli render hotspot -o OUT [--point N] FILE...: the picture "Save
// Hot Spot Image" saves after point N was shown.

#include "cli/cli_common.h"
#include "cli/render_frame.h"
#include "cli/saved_pictures.h"
#include "store/store.h"
#include "views/hotspot/hotspot_save.h"

namespace vistel::cli {

int render_hotspot_command(const QStringList& args) {
    const QCommandLineOption point("point", "The display number of the point to show (1).", "N",
                                   "1");
    RenderKind kind;
    kind.name = QStringLiteral("hotspot");
    kind.description = QStringLiteral(
        "Writes the hot-spot image of point N as the viewer's \"Save Hot Spot Image\" saves it.");
    kind.options = {point};
    kind.render = [point](const QCommandLineParser& parser, TForm1& form) -> RenderOutcome {
        const QString name = QStringLiteral("render hotspot");
        int n = 0;
        if (const int code = int_option(name, parser, point, 1, store.NUMBEROFFILES, n);
            code != kExitOk)
            return {code, {}};
        RenderOutcome outcome{kExitOk, saved_hotspot_picture(form, n)};
        // The viewer's button writes nothing for a point without data.
        if (const std::string refusal = hotspot_save_refusal(); !refusal.empty())
            outcome.exit_code = failure(name, refusal);
        return outcome;
    };
    return run_render(args, kind);
}

} // namespace vistel::cli
