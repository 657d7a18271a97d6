// vistel-cli: the viewer's loading and writing without a display.

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>

#include "cli/cli_common.h"
#include "cli/cli_seam.h"
#include "cli/commands.h"

namespace {

void print_overview() {
    std::puts("Usage: vistel-cli COMMAND [options] ...\n\nCommands:");
    for (const auto& c : vistel::cli::commands())
        std::printf("  %-8s %s\n", c.name, c.summary);
    std::puts("\nvistel-cli COMMAND --help describes a command.");
}

int top_level_usage(const char* text) {
    std::fprintf(stderr, "vistel-cli: %s (see vistel-cli --help)\n", text);
    return vistel::cli::kExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vistel-cli"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2)
        return top_level_usage("no command given");
    const QString name = args.at(1);
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        print_overview();
        return vistel::cli::kExitOk;
    }

    vistel::cli::CliSeam seam;
    vistel::ui::SeamGuard guard(seam);
    for (const auto& c : vistel::cli::commands()) {
        if (name != QLatin1String(c.name))
            continue;
        QStringList rest = args.mid(2);
        rest.prepend(QStringLiteral("vistel-cli ") + name);
        try {
            return c.run(rest);
        } catch (const vistel::ui::ProgramEnded& ended) {
            return ended.exit_code;
        }
    }
    const std::string text = "unknown command '" + name.toStdString() + "'";
    return top_level_usage(text.c_str());
}
