#pragma once
// The frame of the subcommands that load a set and write one file from it:
// "vistel-cli NAME -o OUT [--force] FILE...".

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace vistel::cli {

struct OutputResult {
    bool ok = false;
    std::string message;
    // Where the file went when not to OUT itself ("" for OUT).
    std::string written_to;
};

using OutputWriter = std::function<OutputResult(const std::string& out)>;

// Parses the arguments, refuses an existing OUT without --force, loads the
// files and calls WRITE with OUT. Returns the exit code.
int run_output_command(const QStringList& args, const QString& name, const QString& description,
                       const OutputWriter& write);

} // namespace vistel::cli
