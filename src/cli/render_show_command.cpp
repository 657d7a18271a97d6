// vistel-cli render show -o OUT.mp4|OUT.gif [--from N] [--to M] [--every K]
// [--fps F] [--with polar] FILE...: the show as a video.

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <climits>
#include <string>

#include "cli/cli_common.h"
#include "cli/render_frame.h"
#include "store/store.h"
#include "support/extension_match.h"
#include "video/show_video.h"

namespace vistel::cli {

namespace {

// Goes into the messages of the checks below; run_render makes the same text out of kind.name.
const QString kName = QStringLiteral("render show");
// The upper end of the --fps check. The help text spells out 60 by itself and has to be changed
// with it.
constexpr int kMostFps = 60;

} // namespace

int render_show_command(const QStringList& args) {
    const QCommandLineOption from("from", "The display number the show starts at (1).", "N", "1");
    const QCommandLineOption to("to", "The display number it ends at (the last).", "M");
    const QCommandLineOption every("every",
                                   "The step, as \"Shov every\" steps the show; negative steps "
                                   "go backwards (1).",
                                   "K", "1");
    const QCommandLineOption fps("fps", "Frames a second, 1..60 (10).", "F", "10");
    const QCommandLineOption with("with",
                                  "polar: the polar plot and its radial line beside the "
                                  "hot-spot image.",
                                  "polar");
    RenderKind kind;
    kind.name = QStringLiteral("show");
    kind.description = QStringLiteral(
        "Writes the hot-spot images of the show's points, in the show's order, as a video:\n"
        "H.264 in MP4, or an animated GIF for a name ending in .gif; each frame has a caption\n"
        "with the display number and the angles, and with --with polar the polar plot beside.");
    kind.options = {from, to, every, fps, with};
    // The main window is not needed, hence the unnamed parameter: the show is described by the
    // options and the number of points in the store.
    kind.render = [=](const QCommandLineParser& parser, TForm1&) -> RenderOutcome {
        video::ShowVideoOptions o;
        const int n = store.NUMBEROFFILES;
        // The checks form a chain in which each runs only while CODE is still kExitOk, so the
        // first bad option ends it and only one error is reported. With no points loaded the range
        // is 1..1.
        int code = int_option(kName, parser, from, 1, std::max(n, 1), o.from);
        // When --to is absent, o.to keeps the initial value of ShowVideoOptions, and it is left to
        // the video writer to end at the last point.
        if (code == kExitOk && parser.isSet(to))
            code = int_option(kName, parser, to, 1, std::max(n, 1), o.to);
        if (code == kExitOk)
            code = int_option(kName, parser, every, INT_MIN + 1, INT_MAX, o.every);
        if (code == kExitOk)
            code = int_option(kName, parser, fps, 1, kMostFps, o.fps);
        if (code != kExitOk)
            return {code, {}};
        if (parser.isSet(with)) {
            // "polar" is the sole value; the option takes a word, so a bare --with is not enough.
            if (parser.value(with) != QLatin1String("polar"))
                return {usage_error(kName, "--with takes polar"), {}};
            o.with_polar = true;
        }
        RenderOutcome outcome;
        // The options are copied, because this runs after the enclosing function has returned. The
        // lambda is mutable since the format is filled in only here, where the output name is
        // known.
        outcome.write = [o](const std::string& out) mutable {
            // Any name that does not end in .gif gives MP4, including one without an extension.
            o.format =
                has_extension(out, ".gif") ? video::VideoFormat::Gif : video::VideoFormat::Mp4;
            const video::ShowVideoResult r = video::write_show_video(out, o);
            // run_render takes an empty string as success, so the message is returned only on
            // failure.
            return r.ok ? std::string() : r.message;
        };
        return outcome;
    };
    return run_render(args, kind);
}

} // namespace vistel::cli
