#pragma once
// The frame every "vistel-cli render KIND" shares: -o OUT, --force, the
// files, the load, and writing the picture the kind made. A kind adds its
// own options and turns them into a picture after the set is loaded.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"

namespace vistel::cli {

struct RenderOutcome {
    // Exit code: 0 when PICTURE is to be written.
    int exit_code = 0;
    const ui::Bitmap* picture = nullptr;
};

struct RenderKindSpec {
    QString name;        // "hotspot"
    QString description; // the --help text
    std::vector<QCommandLineOption> options;
    // Called after the load, with the parsed options.
    std::function<RenderOutcome(const QCommandLineParser& parser)> render;
};

int run_render(const QStringList& args, const RenderKindSpec& spec);

} // namespace vistel::cli
