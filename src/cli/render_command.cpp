// vistel-cli render KIND ...: the viewer's pictures without a display. Each
// kind lives in its own file and is one row of the table below.

#include <QStringList>

#include <cstdio>

#include "cli/cli_common.h"

namespace vistel::cli {

// Declared here rather than in headers: each signature must match the definition in the kind's own
// file, or the program does not link.
int render_hotspot_command(const QStringList& args);
int render_polar_command(const QStringList& args);
int render_profile_command(const QStringList& args);
int render_full_command(const QStringList& args);
int render_cartesian_command(const QStringList& args);
int render_show_command(const QStringList& args);

namespace {

struct RenderKindRow {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& args);
};

// Both the help list and the search in render_command walk this table, so a new kind needs a
// declaration above and a row here. The first row with a matching name wins, so names must differ.
constexpr RenderKindRow kKinds[] = {
    {"hotspot", "the hot-spot image of one point", render_hotspot_command},
    {"polar", "the polar plot of RCS", render_polar_command},
    {"profile", "the range profile picture of all points", render_profile_command},
    {"full", "the full analysis picture of all points", render_full_command},
    {"cartesian", "the chart of RCS versus angle", render_cartesian_command},
    {"show", "the show as a video (MP4 or GIF)", render_show_command},
};

void print_kinds() {
    std::puts("Usage: vistel-cli render KIND -o OUT [--force] [options] FILE...\n\nKinds:");
    for (const auto& k : kKinds)
        std::printf("  %-8s %s\n", k.name, k.summary);
    std::puts("\nvistel-cli render KIND --help describes a kind.");
}

} // namespace

// Expects the command's own name in args[0] and the kind in args[1]. Help is answered here only
// when it stands in place of the kind; "polar --help" is passed on to the polar command.
int render_command(const QStringList& args) {
    const QString name = QStringLiteral("render");
    if (args.size() < 2)
        return usage_error(name, "give the kind of picture");
    const QString kind = args.at(1);
    if (kind == QLatin1String("--help") || kind == QLatin1String("-h")) {
        print_kinds();
        return kExitOk;
    }
    for (const auto& k : kKinds) {
        if (kind != QLatin1String(k.name))
            continue;
        // The kind is folded into the first entry, so the rest looks like a plain command line:
        // {"render", "polar", "-o", "a.png"} becomes {"render polar", "-o", "a.png"}.
        QStringList rest = args.mid(2);
        rest.prepend(args.at(0) + QStringLiteral(" ") + kind);
        return k.run(rest);
    }
    return usage_error(name, QStringLiteral("unknown kind '") + kind + QStringLiteral("'"));
}

} // namespace vistel::cli
