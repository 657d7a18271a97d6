// vistel-cli render full -o OUT [--freq K] [--data sum|polar]
// [--limits LOWER,UPPER] FILE...: the picture "Save image" of the full
// analysis window saves after "Make full picture" was clicked once.

#include "cli/cli_common.h"
#include "cli/number_pair.h"
#include "cli/render_frame.h"
#include "cli/saved_pictures.h"
#include "store/store.h"
#include "support/fields.h"

namespace vistel::cli {

namespace {

// Used for the messages made in this file; run_render derives the same text from kind.name, so the
// two have to change together.
const QString kName = QStringLiteral("render full");

// Fills both ends of the colour scale or, when VALUE is not a pair of numbers, neither of them.
// What is handed on is the pair's first and second, not the parsed first_value and second_value.
bool split_limits(const QString& value, FullChanges& changes) {
    const std::optional<NumberPair> limits = parse_number_pair(value);
    if (!limits)
        return false;
    changes.lower = limits->first;
    changes.upper = limits->second;
    return true;
}

} // namespace

int render_full_command(const QStringList& args) {
    const QCommandLineOption freq("freq", "The frequency button K of the main window (1).", "K",
                                  "1");
    const QCommandLineOption data(
        "data", "What is coloured: sum (\"Sum of rangegates\") or polar (\"Data as polar plot\").",
        "TYPE", "sum");
    const QCommandLineOption limits(
        "limits", "Lower and upper end of the colour scale in dB, instead of the data's.",
        "LOWER,UPPER");
    RenderKind kind;
    kind.name = QStringLiteral("full");
    kind.description = QStringLiteral(
        "Writes the full analysis picture as the viewer's \"Save image\" saves it after "
        "\"Make full picture\".");
    kind.options = {freq, data, limits};
    // Gathers all changes in one FullChanges and applies them in a single call at the end, so a
    // refused option leaves the viewer untouched.
    kind.render = [=](const QCommandLineParser& parser, TForm1& form) -> RenderOutcome {
        FullChanges changes;
        // int_option stores the number straight into the changes; a code other than kExitOk is
        // passed on as it is, with an empty picture that run_render does not write.
        if (const int code =
                int_option(kName, parser, freq, 1, frequency_choices(), changes.frequency);
            code != kExitOk)
            return {code, {}};
        const QString type = parser.value(data);
        // "sum" has no assignment of its own: it leaves changes.data at the value FullChanges
        // starts with, so that default must stay the sum.
        if (type == QLatin1String("polar"))
            changes.data = fulla::DataType::PolarPlotData;
        else if (type != QLatin1String("sum"))
            return {usage_error(kName, QStringLiteral("--data is sum or polar")), {}};
        // Without --limits both ends keep their initial state, and the scale is the data's own.
        if (parser.isSet(limits) && !split_limits(parser.value(limits), changes))
            return {usage_error(kName, QStringLiteral("--limits takes two numbers: LOWER,UPPER")),
                    {}};
        // Depends on the loaded set, so it can be asked only after the start-up. It is reported as
        // a failure, not as a usage error, because the arguments themselves are in order.
        if (!has_full_picture())
            return {failure(kName, "the set is not a full or straight-line analysis (analysis "
                                   "type " +
                                       std::to_string(store.RUNEVALUATION) +
                                       "), so it has no full picture"),
                    {}};
        return {kExitOk, saved_full_picture(form, changes)};
    };
    return run_render(args, kind);
}

} // namespace vistel::cli
