#include "cli/cli_common.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "load/loading.h"
#include "raster/ui_seam.h"

namespace vistel::cli {

Parsed parse_arguments(QCommandLineParser& parser, const QStringList& args, const QString& name) {
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(args))
        return {false, usage_error(name, parser.errorText())};
    // Qt adds --help-all beside --help; the tool has no Qt options to add.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Qt names the program only; the usage line should show the subcommand.
        QString text = parser.helpText();
        const QStringList program = QCoreApplication::arguments();
        if (!program.isEmpty())
            text.replace(text.indexOf(program.first()), program.first().size(),
                         QStringLiteral("vistel-cli ") + name);
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return {false, kExitOk};
    }
    return {true, kExitOk};
}

int usage_error(const QString& name, const QString& text) {
    std::fprintf(stderr, "vistel-cli %s: %s (see vistel-cli %s --help)\n",
                 name.toLocal8Bit().constData(), text.toLocal8Bit().constData(),
                 name.toLocal8Bit().constData());
    return kExitUsage;
}

int failure(const QString& name, const std::string& text) {
    std::fprintf(stderr, "vistel-cli %s: %s\n", name.toLocal8Bit().constData(), text.c_str());
    return kExitFailure;
}

std::string local_name(const QString& arg) {
    return QFile::encodeName(arg).toStdString();
}

std::vector<std::string> local_names(const QStringList& args) {
    std::vector<std::string> names;
    for (const QString& a : args)
        names.push_back(local_name(a));
    return names;
}

int check_files_exist(const QString& name, const std::vector<std::string>& files) {
    for (const std::string& f : files) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(f, ec))
            return failure(name, f + ": no such file");
    }
    return kExitOk;
}

int load_files(const QString& name, const std::vector<std::string>& files) {
    if (const int code = check_files_exist(name, files); code != kExitOk)
        return code;
    const ui::OpenDialogResult chosen = ui::OpenDialogResult::chosen(files);
    try {
        load_chosen_files(chosen);
    } catch (const ui::ProgramEnded& ended) {
        // The viewer ends some loads with code 0 after its message; for a
        // script every load that ends the program has failed.
        return ended.exit_code == 0 ? kExitFailure : ended.exit_code;
    }
    return kExitOk;
}

int check_output(const QString& name, const std::string& out, bool force) {
    std::error_code ec;
    const auto status = std::filesystem::status(out, ec);
    if (std::filesystem::is_directory(status))
        return failure(name, out + " is a directory");
    if (std::filesystem::exists(status) && !force)
        return failure(name, out + " exists; --force replaces it");
    // The viewer's writers fall back to the current directory when a file
    // cannot be created; the tool writes exactly where it was told or not at all.
    std::filesystem::path dir = std::filesystem::path(out).parent_path();
    if (dir.empty())
        dir = ".";
    if (!std::filesystem::is_directory(dir, ec))
        return failure(name, "cannot write " + out + ": no such directory " + dir.string());
    // Checked up front, as the fallback would replace a file of the same
    // name in the current directory without asking.
    if (access(dir.c_str(), W_OK | X_OK) != 0)
        return failure(name, "cannot write " + out + ": " + std::strerror(errno));
    return kExitOk;
}

Parsed parse_file_operands(QCommandLineParser& parser, const QStringList& args, const QString& name,
                           std::vector<std::string>& files) {
    parser.addPositionalArgument("FILE", "Micro files (*.mic) or packed micro files (*.pmi).",
                                 "FILE...");
    Parsed parsed = parse_arguments(parser, args, name);
    if (!parsed.go_on)
        return parsed;
    const QStringList operands = parser.positionalArguments();
    if (operands.isEmpty())
        return {false, usage_error(name, "give at least one FILE")};
    files = local_names(operands);
    return parsed;
}

OutputArguments parse_output_arguments(QCommandLineParser& parser, const QStringList& args,
                                       const QString& name, const QString& out_help) {
    const QCommandLineOption output({"o", "output"}, out_help, "OUT");
    const QCommandLineOption force("force", "Replace OUT when it exists.");
    parser.addOptions({output, force});
    OutputArguments a;
    a.parsed = parse_file_operands(parser, args, name, a.files);
    if (!a.parsed.go_on)
        return a;
    a.parsed.go_on = false;
    if (!parser.isSet(output) || parser.value(output).isEmpty()) {
        a.parsed.exit_code = usage_error(name, "give the output file with -o OUT");
        return a;
    }
    a.out = local_name(parser.value(output));
    a.existing = parser.isSet(force) ? Existing::Replace : Existing::Refuse;
    a.parsed.exit_code = check_output(name, a.out, parser.isSet(force));
    if (a.parsed.exit_code != kExitOk)
        return a;
    a.parsed.exit_code = check_files_exist(name, a.files);
    a.parsed.go_on = a.parsed.exit_code == kExitOk;
    return a;
}

} // namespace vistel::cli
