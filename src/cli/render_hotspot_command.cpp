// vistel-cli render hotspot -o OUT [--point N] FILE...: the picture "Save
// Hot Spot Image" saves after point N was shown.

#include "cli/cli_common.h"
#include "cli/render_frame.h"
#include "shell/store.h"
#include "views/hotspot/film_unit.h"
#include "views/hotspot/hotspot_render.h"

namespace vistel::cli {

int render_hotspot_command(const QStringList& args) {
    const QCommandLineOption point("point", "The display number of the point to show (1).", "N",
                                   "1");
    RenderKindSpec spec;
    spec.name = QStringLiteral("hotspot");
    spec.description = QStringLiteral(
        "Writes the hot-spot image of point N as the viewer's \"Save Hot Spot Image\" saves it.");
    spec.options = {point};
    spec.render = [point](const QCommandLineParser& parser) -> RenderOutcome {
        const QString name = QStringLiteral("render hotspot");
        bool number = false;
        const int n = parser.value(point).toInt(&number);
        if (!number || n < 1 || n > store.NUMBEROFFILES)
            return {usage_error(name, QStringLiteral("--point must lie in 1..") +
                                          QString::number(store.NUMBEROFFILES)),
                    nullptr};
        const HotspotRender r = render_hotspot(n);
        if (!r.ok)
            return {failure(name, r.message), nullptr};
        return {kExitOk, &film1.MYBITMAP};
    };
    return run_render(args, spec);
}

} // namespace vistel::cli
