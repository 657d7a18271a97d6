// vistel-cli: the viewer's loading and writing without a display.

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <memory>

#include "cli/argument_text.h"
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

// Qt's platform layer complains that XDG_RUNTIME_DIR is unset whenever the
// tool runs outside a desktop session, which is its normal place; a
// successful command prints nothing, so that notice is dropped.
void quiet_qt_messages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// Commands that run window code get Qt's GUI application, on the offscreen
// platform unless told otherwise: the tool never needs a display.
std::unique_ptr<QCoreApplication> make_application(int& argc, char** argv) {
    for (const auto& c : vistel::cli::commands()) {
        if (argc < 2 || std::strcmp(argv[1], c.name) != 0 || !c.windows)
            continue;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quiet_qt_messages);
    const auto app = make_application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vistel-cli"));
    // Qt has taken its own options out of argv; the rest are taken as bytes.
    const QStringList args = vistel::cli::argument_texts(argc, argv);
    if (args.size() < 2)
        return top_level_usage("no command given");
    const QString name = args.at(1);
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        print_overview();
        return vistel::cli::check_standard_output(name, vistel::cli::kExitOk);
    }

    vistel::cli::CliSeam seam;
    vistel::ui::SeamGuard guard(seam);
    for (const auto& c : vistel::cli::commands()) {
        if (name != QLatin1String(c.name))
            continue;
        QStringList rest = args.mid(2);
        rest.prepend(QStringLiteral("vistel-cli ") + name);
        int code = vistel::cli::kExitOk;
        try {
            code = c.run(rest);
        } catch (const vistel::ui::ProgramEnded& ended) {
            code = ended.exit_code;
        }
        return vistel::cli::check_standard_output(name, code);
    }
    const std::string text = "unknown command '" + name.toStdString() + "'";
    return top_level_usage(text.c_str());
}
