#include "cli/cli_common.h"

#include <QCoreApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/argument_text.h"
#include "load/loading.h"
#include "raster/ui_seam.h"
#include "store/store_types.h"
#include "support/file_open.h"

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

int int_option(const QString& name, const QCommandLineParser& parser,
               const QCommandLineOption& option, int low, int high, int& value) {
    bool number = false;
    value = parser.value(option).toInt(&number);
    const QString what = QStringLiteral("--") + option.names().constLast();
    if (!number)
        return usage_error(name, what + QStringLiteral(" takes a whole number, not '") +
                                     parser.value(option) + QStringLiteral("'"));
    if (value < low || value > high)
        return usage_error(name, what + QStringLiteral(" must lie in ") + QString::number(low) +
                                     QStringLiteral("..") + QString::number(high));
    return kExitOk;
}

std::string local_name(const QString& arg) {
    return argument_bytes(arg);
}

std::vector<std::string> local_names(const QStringList& args) {
    std::vector<std::string> names;
    for (const QString& a : args)
        names.push_back(local_name(a));
    return names;
}

int check_files_exist(const QString& name, const std::vector<std::string>& files) {
    // The viewer cuts a longer list and goes on; a script must not lose a
    // point without noticing.
    if (files.size() >= static_cast<std::size_t>(MAXNOFILES))
        return failure(name, std::to_string(files.size()) + " files given, at most " +
                                 std::to_string(MAXNOFILES - 1));
    for (const std::string& f : files) {
        struct stat st {};
        if (::stat(f.c_str(), &st) != 0)
            return failure(name,
                           f + ": " + (errno == ENOENT ? "no such file" : std::strerror(errno)));
        if (!S_ISREG(st.st_mode))
            return failure(name, f + ": " + io_reason(kNotARegularFile));
    }
    return kExitOk;
}

int check_unreadable(const QString& name, const std::vector<UnreadableFile>& unreadable) {
    for (const UnreadableFile& f : unreadable)
        failure(name, f.name + ": " + io_reason(f.error));
    return unreadable.empty() ? kExitOk : kExitFailure;
}

int load_files(const QString& name, const std::vector<std::string>& files) {
    if (const int code = check_files_exist(name, files); code != kExitOk)
        return code;
    const ui::OpenDialogResult chosen = ui::OpenDialogResult::chosen(files);
    try {
        return check_unreadable(name, load_chosen_files(chosen).unreadable);
    } catch (const ui::ProgramEnded& ended) {
        // The viewer ends some loads with code 0 after its message; for a
        // script every load that ends the program has failed.
        return ended.exit_code == 0 ? kExitFailure : ended.exit_code;
    }
}

int check_output(const QString& name, const std::string& out, bool force) {
    struct stat st {};
    if (::lstat(out.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return failure(name, out + " is a directory");
        if (!force)
            return failure(name, out + " exists; --force replaces it");
    }
    // The tool writes exactly where it was told or not at all; checked up
    // front, so that a large set is not loaded for nothing.
    std::filesystem::path dir = std::filesystem::path(out).parent_path();
    if (dir.empty())
        dir = ".";
    if (::stat(dir.c_str(), &st) != 0) {
        // The first folder on the way that is a file instead.
        for (std::filesystem::path up = dir; !up.empty() && up != up.root_path();
             up = up.parent_path())
            if (::stat(up.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
                return failure(name, "cannot write " + out + ": " + up.string() +
                                         " exists and is a file, not a folder");
        return failure(name, "cannot write " + out + ": no such directory " + dir.string());
    }
    if (!S_ISDIR(st.st_mode))
        return failure(name, "cannot write " + out + ": " + dir.string() +
                                 " exists and is a file, not a folder");
    if (::access(dir.c_str(), W_OK | X_OK) != 0)
        return failure(name, "cannot write " + out + ": " + std::strerror(errno));
    return kExitOk;
}

int standard_output_failure(const QString& name, int error) {
    std::clearerr(stdout);
    return failure(name, std::string("cannot write standard output: ") + std::strerror(error));
}

int check_standard_output(const QString& name, int code) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout))
        return code;
    // A write that failed before the flush left no reason behind but the
    // stream's error.
    return standard_output_failure(name, !flushed && errno != 0 ? errno : EIO);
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
