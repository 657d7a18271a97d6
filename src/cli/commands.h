#pragma once
// The subcommands of vistel-cli. Each lives in its own file and takes the
// arguments from its name on ("vistel-cli NAME", options, operands); a new
// one is a file and one row of the table in commands.cpp.

#include <QStringList>

#include <span>

namespace vistel::cli {

using CommandFunction = int (*)(const QStringList& args);

struct Command {
    const char* name;
    const char* summary;
    CommandFunction run;
    // The command runs window code (headless) and needs Qt's GUI application.
    bool windows = false;
};

std::span<const Command> commands();

} // namespace vistel::cli
