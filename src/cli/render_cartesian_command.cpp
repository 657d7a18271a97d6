// vistel-cli render cartesian -o OUT.png|OUT.pdf [--freq K|all] [--data TYPE]
// [--angle MODE] [--size W,H] FILE...: what the window "RCS versus angle"
// saves, after these changes through the main window's controls.

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>
#include <string>

#include "cli/cli_common.h"
#include "cli/data_words.h"
#include "cli/form_choices.h"
#include "cli/render_frame.h"
#include "cli/saved_pictures.h"
#include "support/extension_match.h"
#include "windows/analysis_entries.h"
#include "windows/chart_window.h"
#include "windows/polar_window.h"

namespace vistel::cli {

namespace {

// Must equal "render " plus kind.name, which run_render puts together for its own messages;
// otherwise one command reports errors under two names.
const QString kName = QStringLiteral("render cartesian");
// Bounds each side by itself, so the largest picture accepted is 8192 by 8192 pixels.
constexpr int kLargestSide = 8192;

// The defaults serve when --size is absent. The help text of --size quotes the same two constants,
// so it follows a change of them.
struct Size {
    int width = RcsChartWindow::kChartWidth;
    int height = RcsChartWindow::kChartHeight;
};

// Splits at the comma and accepts exactly two whole numbers, each 1..kLargestSide. "800,600" gives
// 800 by 600, while "800", "800,600,1", "800," and "0,600" all give nullopt, which the caller
// turns into a usage error.
std::optional<Size> parse_size(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool ok_w = false;
    bool ok_h = false;
    const Size s{parts[0].toInt(&ok_w), parts[1].toInt(&ok_h)};
    if (!ok_w || !ok_h || s.width < 1 || s.height < 1 || s.width > kLargestSide ||
        s.height > kLargestSide)
        return std::nullopt;
    return s;
}

} // namespace

int render_cartesian_command(const QStringList& args) {
    const QCommandLineOption freq("freq",
                                  "The frequency button K, 1..4, whose curves alone are drawn, "
                                  "or all (all).",
                                  "K|all", "all");
    const QCommandLineOption data(
        "data", QStringLiteral("The data type: ") + kDataWordsHelp + QStringLiteral(" (sum)."),
        "TYPE", "sum");
    const QCommandLineOption angle(
        "angle", QStringLiteral("The abscissa: ") + kAngleWordsHelp + QStringLiteral(" (number)."),
        "MODE", "number");
    const QCommandLineOption size("size",
                                  QStringLiteral("The picture's width and height in pixels (") +
                                      QString::number(RcsChartWindow::kChartWidth) +
                                      QStringLiteral(",") +
                                      QString::number(RcsChartWindow::kChartHeight) +
                                      QStringLiteral(", the chart's on screen)."),
                                  "W,H");
    RenderKind kind;
    kind.name = QStringLiteral("cartesian");
    kind.description = QStringLiteral(
        "Writes the chart of the window \"RCS versus angle\" as its save buttons save it: PNG,\n"
        "or PDF for a name ending in .pdf, after the frequency, data type and angle mode are\n"
        "chosen in the main window in this order.");
    kind.options = {freq, data, angle, size};
    // Runs once run_render has loaded the files. Every option is checked before the first control
    // is changed, so a bad value returns with the main window still as the start-up left it.
    kind.render = [=](const QCommandLineParser& parser, TForm1& form) -> RenderOutcome {
        const QString f = parser.value(freq);
        // 0 stands for all frequencies. It cannot be typed as a number, because the check below
        // refuses anything under 1.
        int k = 0;
        if (f != QLatin1String("all")) {
            bool number = false;
            k = f.toInt(&number);
            // The upper end comes from the running viewer, not from the 1..4 of the help text, so
            // the message quotes the same call.
            if (!number || k < 1 || k > frequency_choices())
                return {usage_error(kName, QStringLiteral("--freq must be all or lie in 1..") +
                                               QString::number(frequency_choices())),
                        {}};
        }
        const std::optional<PolarData> type = polar_data_word(parser.value(data));
        if (!type)
            return {usage_error(kName, QStringLiteral("--data must be ") + kDataWordsHelp), {}};
        const std::optional<AngleMode> mode = angle_mode_word(parser.value(angle));
        if (!mode)
            return {usage_error(kName, QStringLiteral("--angle must be ") + kAngleWordsHelp), {}};
        Size picture;
        if (parser.isSet(size)) {
            const std::optional<Size> s = parse_size(parser.value(size));
            if (!s)
                return {usage_error(kName, QStringLiteral("--size takes W,H, each 1..") +
                                               QString::number(kLargestSide)),
                        {}};
            picture = *s;
        }

        // With "all" the main window keeps the frequency it started with; the check box set
        // further down makes the difference.
        if (k > 0)
            choose_frequency(form, k);
        data_button(form, *type).set_checked(true);
        angle_button(form, *mode).set_checked(true);
        // The main window's choices are made first and the chart is opened on them. The chart's
        // own check box can be set only after that, and follow() comes last so that it sees all of
        // these settings.
        open_rcs_versus_angle(form);
        RcsChartWindow& chart = rcs_versus_angle_window(form);
        chart.AllFrequencies.set_checked(k == 0);
        chart.follow();
        RenderOutcome outcome;
        // The chart is held by reference, which works because run_render calls this while its
        // ViewerSession still exists. The size is copied, since the local variable is gone by
        // then.
        outcome.write = [&chart, picture](const std::string& out) {
            const ChartWrite written = has_extension(out, ".pdf")
                                           ? chart.save_pdf(out, picture.width, picture.height)
                                           : chart.save_png(out, picture.width, picture.height);
            // An empty string means success to run_render and any text means failure, so a failed
            // save must come with a message.
            return written.ok ? std::string() : written.message;
        };
        return outcome;
    };
    return run_render(args, kind);
}

} // namespace vistel::cli
