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
    const OutputResult result = write(out);
    if (!result.ok)
        return failure(name, result.message.empty() ? "cannot write " + out : result.message);
    if (!result.written_to.empty() && result.written_to != out)
        return failure(name, "cannot write " + out + "; written to " + result.written_to);
    return kExitOk;
}

} // namespace vistel::cli
