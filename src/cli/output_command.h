#pragma once
// The frame of the subcommands that load a set and write one file from it:
// "vistel-cli NAME -o OUT [--force] FILE...".

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

#include "support/file_beside.h"

namespace vistel::cli {

struct OutputResult {
    bool ok = false;
    std::string message;
};

// Writes OUT; an existing OUT is replaced only when EXISTING says so.
using OutputWriter = std::function<OutputResult(const std::string& out, Existing existing)>;

// Parses the arguments, refuses an existing OUT without --force, loads the
// files and calls WRITE with OUT. Returns the exit code.
int run_output_command(const QStringList& args, const QString& name, const QString& description,
                       const OutputWriter& write);

} // namespace vistel::cli
