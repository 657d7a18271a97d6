#include "cli/output_command.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "cli/cli_common.h"

namespace vistel::cli {

int run_output_command(const QStringList& args, const QString& name, const QString& description,
                       const OutputWriter& write) {
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption output({"o", "output"}, "The file to write, exactly this name.",
                                    "OUT");
    const QCommandLineOption force("force", "Replace OUT when it exists.");
    parser.addOptions({output, force});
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
    const OutputResult result = write(out);
    if (!result.ok)
        return failure(name, result.message.empty() ? "cannot write " + out : result.message);
    if (!result.written_to.empty() && result.written_to != out)
        return failure(name, "cannot write " + out + "; written to " + result.written_to);
    return kExitOk;
}

} // namespace vistel::cli
