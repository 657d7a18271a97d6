// vistel-cli render full -o OUT [--freq K] [--data sum|polar]
// [--limits LOWER,UPPER] FILE...: the picture "Save image" of the full
// analysis window saves after "Make full picture" was clicked once.

#include "cli/cli_common.h"
#include "cli/render_frame.h"
#include "support/fields.h"
#include "views/full/full_render.h"
#include "views/full/full_unit.h"

namespace vistel::cli {

namespace {

const QString kName = QStringLiteral("render full");

// Both texts must be numbers, as the scale edits accept them; a text the
// edit would refuse keeps the old limit there, which is never what a
// script means.
bool split_limits(const QString& value, FullRenderOptions& options) {
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    float number = 0.0f;
    const std::string lower = parts.at(0).toStdString();
    const std::string upper = parts.at(1).toStdString();
    if (!READ_REAL(lower, number) || !READ_REAL(upper, number))
        return false;
    options.lower = lower;
    options.upper = upper;
    return true;
}

} // namespace

int render_full_command(const QStringList& args) {
    const QCommandLineOption freq("freq", "The wavelength chosen in the main window (1).", "K",
                                  "1");
    const QCommandLineOption data(
        "data", "What is coloured: sum (\"Sum of rangegates\") or polar (\"Data as polar plot\").",
        "TYPE", "sum");
    const QCommandLineOption limits(
        "limits", "Lower and upper end of the colour scale in dB, instead of the data's.",
        "LOWER,UPPER");
    RenderKindSpec spec;
    spec.name = QStringLiteral("full");
    spec.description = QStringLiteral(
        "Writes the full analysis picture as the viewer's \"Save image\" saves it after "
        "\"Make full picture\".");
    spec.options = {freq, data, limits};
    spec.render = [=](const QCommandLineParser& parser) -> RenderOutcome {
        FullRenderOptions options;
        bool number = false;
        options.frequency = parser.value(freq).toInt(&number);
        if (!number || options.frequency < 1 || options.frequency > full_render_frequencies())
            return {usage_error(kName, QStringLiteral("--freq must lie in 1..") +
                                           QString::number(full_render_frequencies())),
                    nullptr};
        const QString type = parser.value(data);
        if (type == QLatin1String("polar"))
            options.data = fulla::DataType::PolarPlotData;
        else if (type != QLatin1String("sum"))
            return {usage_error(kName, QStringLiteral("--data is sum or polar")), nullptr};
        if (parser.isSet(limits) && !split_limits(parser.value(limits), options))
            return {usage_error(kName, QStringLiteral("--limits takes two numbers: LOWER,UPPER")),
                    nullptr};
        const FullRender r = render_full(options);
        if (!r.ok)
            return {failure(kName, r.message), nullptr};
        return {kExitOk, &fulla::unit.MYBITMAP};
    };
    return run_render(args, spec);
}

} // namespace vistel::cli
