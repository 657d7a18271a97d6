#include "cli/output_command.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "cli/cli_common.h"

namespace vistel::cli {

int run_output_command(const QStringList& args, const QString& name, const QString& description,
                       const OutputWriter& write) {
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const OutputArguments a =
        parse_output_arguments(parser, args, name, "The file to write, exactly this name.");
    if (!a.parsed.go_on)
        return a.parsed.exit_code;
    if (const int code = load_files(name, a.files); code != kExitOk)
        return code;
    const std::string& out = a.out;
    const OutputResult result = write(out, a.existing);
    if (!result.ok)
        return failure(name, result.message.empty() ? "cannot write " + out : result.message);
    return kExitOk;
}

} // namespace vistel::cli
