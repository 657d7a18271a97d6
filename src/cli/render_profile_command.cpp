// vistel-cli render profile -o OUT [--freq K] [--profile hrr|height]
// [--scale START,END] [--pixels-per-point P] [--offset M] FILE...: the
// picture "Save HRR plot" of the range profile window saves after start-up
// and these changes, made in this order.

#include "cli/cli_common.h"
#include "cli/number_pair.h"
#include "cli/render_frame.h"
#include "cli/saved_pictures.h"
#include "support/fields.h"

namespace vistel::cli {

namespace {

// Names the command in this file's own messages and must agree with kind.name, from which
// run_render forms the same words.
const QString kName = QStringLiteral("render profile");

// Sets both ends of the scale, or returns false with CHANGES untouched when VALUE is not a pair of
// numbers.
bool split_scale(const QString& value, ProfileChanges& changes) {
    const std::optional<NumberPair> scale = parse_number_pair(value);
    if (!scale)
        return false;
    changes.scale_start = scale->first;
    changes.scale_end = scale->second;
    return true;
}

} // namespace

int render_profile_command(const QStringList& args) {
    const QCommandLineOption freq("freq", "The frequency button K of the main window (1).", "K",
                                  "1");
    const QCommandLineOption profile(
        "profile", "The profile shown: hrr (\"HRR Profile\") or height (\"Height Profile\").",
        "MODE");
    const QCommandLineOption scale("scale", "Start and end of the colour scale in dB.",
                                   "START,END");
    const QCommandLineOption pixels("pixels-per-point",
                                    "Raster pixels per profile column, 1 or more.", "P");
    const QCommandLineOption offset("offset", "Shift of the range window in metres.", "M");
    RenderKind kind;
    kind.name = QStringLiteral("profile");
    kind.description = QStringLiteral(
        "Writes the range profile picture as the viewer's \"Save HRR plot\" saves it after "
        "start-up and the changes given.");
    kind.options = {freq, profile, scale, pixels, offset};
    kind.render = [=](const QCommandLineParser& parser, TForm1& form) -> RenderOutcome {
        // Starts with nothing asked for; each option given fills its own field.
        // saved_profile_picture receives the whole at the end, so no change reaches the window
        // before all options have passed.
        ProfileChanges changes;
        if (const int code =
                int_option(kName, parser, freq, 1, frequency_choices(), changes.frequency);
            code != kExitOk)
            return {code, {}};
        // The option has no default value, so without it the mode stays as ProfileChanges sets it.
        // An empty or unknown word is a usage error only when the option was really given.
        if (parser.isSet(profile)) {
            const QString mode = parser.value(profile);
            if (mode == QLatin1String("hrr"))
                changes.mode = ProfileMode::Range;
            else if (mode == QLatin1String("height"))
                changes.mode = ProfileMode::Height;
            else
                return {usage_error(kName, QStringLiteral("--profile is hrr or height")), {}};
        }
        if (parser.isSet(scale) && !split_scale(parser.value(scale), changes))
            return {usage_error(kName, QStringLiteral("--scale takes two numbers: START,END")), {}};
        if (parser.isSet(pixels)) {
            int32_t p = 0;
            const std::string text = parser.value(pixels).toStdString();
            // P serves only for this check. The text itself is passed on, as it would be typed
            // into the window: "3" is accepted and kept as "3", while "0" and "-2" are read as
            // numbers but refused by the lower bound.
            if (!READ_INTEGER(text, p) || p < 1)
                return {
                    usage_error(kName, QStringLiteral("--pixels-per-point takes a whole number, 1 "
                                                      "or more")),
                    {}};
            changes.pixels_per_point = text;
        }
        if (parser.isSet(offset)) {
            float m = 0.0f;
            const std::string text = parser.value(offset).toStdString();
            // M is parsed only to refuse text that is not a number. No range is checked, so a
            // negative shift such as "-1.5" is passed on too.
            if (!READ_REAL(text, m))
                return {usage_error(kName, QStringLiteral("--offset takes a number of metres")),
                        {}};
            changes.offset = text;
        }
        RenderOutcome outcome;
        // Stores an address, not a copy, so the picture must outlive this call; a reference to a
        // temporary would dangle. run_render reads it while the session still exists, and prefers
        // it to outcome.picture, which stays empty.
        outcome.shown = &saved_profile_picture(form, changes);
        return outcome;
    };
    return run_render(args, kind);
}

} // namespace vistel::cli
