#pragma once
// The frame every "vistel-cli render KIND" shares: -o OUT, --force, the
// files, the viewer's start-up on them (a ViewerSession), and writing the
// picture the kind hands back. A kind adds its own options and makes its
// changes through the main window's controls after the start-up.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_common.h"
#include "raster/bitmap.h"

namespace vistel {
class TForm1;
}

namespace vistel::cli {

struct RenderOutcome {
    RenderOutcome() = default;
    RenderOutcome(int code, ui::Bitmap written) : exit_code(code), picture(std::move(written)) {}

    // 0 when PICTURE is to be written; else the exit code, after the kind
    // said why.
    int exit_code = kExitOk;
    ui::Bitmap picture;
    // Instead of PICTURE, a picture of the viewer's own, written while the
    // viewer still runs: a copy of a set's whole raster can take more
    // memory than the rest of the picture's making.
    const ui::Bitmap* shown = nullptr;
    // A kind that writes its file itself (not a bitmap) sets this; it gets
    // the output name while the viewer still runs.
    std::function<std::string(const std::string& out)> write;
};

struct RenderKind {
    QString name;        // "hotspot"
    QString description; // the --help text
    std::vector<QCommandLineOption> options;
    // Called after the start-up, with the parsed options and the main window.
    std::function<RenderOutcome(const QCommandLineParser& parser, TForm1& form)> render;
};

int run_render(const QStringList& args, const RenderKind& kind);

} // namespace vistel::cli
