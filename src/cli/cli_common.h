#pragma once
// What every subcommand shares: parsing with --help, the one-line usage
// error, loading the named files, and the rule for output files.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "load/loading.h"
#include "support/file_beside.h"

namespace vistel::cli {

// Exit codes of the tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // bad data, a file that cannot be read or written
inline constexpr int kExitUsage = 2;

// Outcome of parsing a subcommand's arguments.
struct Parsed {
    bool go_on = false; // false: return exit_code at once
    int exit_code = kExitOk;
};

// Parses ARGS (ARGS[0] is "vistel-cli NAME") with PARSER, which already holds
// the subcommand's options. Adds --help; prints the help and stops with 0
// when asked, prints a usage error and stops with 2 on a parse error.
Parsed parse_arguments(QCommandLineParser& parser, const QStringList& args, const QString& name);

// Prints "vistel-cli NAME: TEXT (see vistel-cli NAME --help)" on standard
// error and returns the usage exit code.
int usage_error(const QString& name, const QString& text);

// Prints "vistel-cli NAME: TEXT" on standard error and returns 1.
int failure(const QString& name, const std::string& text);

// The whole number OPTION holds, within LOW..HIGH: 0, else the usage exit
// code after saying that a number is expected or where it must lie.
int int_option(const QString& name, const QCommandLineParser& parser,
               const QCommandLineOption& option, int low, int high, int& value);

// A file name from the command line, in the encoding of the file system.
std::string local_name(const QString& arg);
std::vector<std::string> local_names(const QStringList& args);

// 0 when every name denotes a regular file and there are no more of them
// than a set holds, else 1 after naming the first that does not and why.
int check_files_exist(const QString& name, const std::vector<std::string>& files);

// Loads the files as the viewer loads what its open dialog returns: the
// first name decides micro or packed, the names are sorted and read. Every
// name must denote an existing file. Returns 0, or the exit code after the
// viewer's own message (1 for bad data); a file that could not be read is
// 1 with its name and the reason.
int load_files(const QString& name, const std::vector<std::string>& files);

// 0 when the viewer could read every file it was given, else 1 after
// naming each that it could not and why.
int check_unreadable(const QString& name, const std::vector<UnreadableFile>& unreadable);

// Adds the FILE operands to PARSER, parses ARGS and returns the files; a
// missing FILE is a usage error. go_on false: return exit_code at once.
Parsed parse_file_operands(QCommandLineParser& parser, const QStringList& args, const QString& name,
                           std::vector<std::string>& files);

// The arguments of a command that writes one file from the loaded set:
// "-o OUT [--force] [options] FILE...".
struct OutputArguments {
    Parsed parsed;   // go_on false: return parsed.exit_code at once
    std::string out; // exactly the name given
    // Replace with --force; else a file that takes the name meanwhile
    // stays.
    Existing existing = Existing::Refuse;
    std::vector<std::string> files;
};

// Adds -o/--output (described by OUT_HELP), --force and the FILE operands
// to PARSER, which holds the command's own options; parses ARGS; refuses a
// missing OUT or FILE (usage) and an OUT that may not be written, and a FILE
// that does not exist.
OutputArguments parse_output_arguments(QCommandLineParser& parser, const QStringList& args,
                                       const QString& name, const QString& out_help);

// Output files are never replaced unless asked: 0 when OUT may be written,
// else 1 after saying why. A name of any kind counts as existing, a
// symbolic link too, dangling or not.
int check_output(const QString& name, const std::string& out, bool force);

// Flushes standard output: CODE when all that was written to it got out,
// else 1 after saying why.
int check_standard_output(const QString& name, int code);

// "vistel-cli NAME: cannot write standard output: REASON"; returns 1.
int standard_output_failure(const QString& name, int error);

} // namespace vistel::cli
