// vistel-cli render profile -o OUT [--freq K] [--profile hrr|height]
// [--scale START,END] [--pixels-per-point P] [--offset M] FILE...: the
// picture "Save HRR plot" of the range profile window saves after start-up
// and these changes, made in this order.

#include "cli/cli_common.h"
#include "cli/render_frame.h"
#include "support/fields.h"
#include "views/profile/profile_render.h"

namespace vistel::cli {

namespace {

const QString kName = QStringLiteral("render profile");

// The values must be what the edits accept: a text an edit refuses would
// draw with its default instead, which is never what a script means.
bool split_scale(const QString& value, ProfileRenderOptions& options) {
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    float number = 0.0f;
    const std::string start = parts.at(0).toStdString();
    const std::string end = parts.at(1).toStdString();
    if (!READ_REAL(start, number) || !READ_REAL(end, number))
        return false;
    options.scale_start = start;
    options.scale_end = end;
    return true;
}

} // namespace

int render_profile_command(const QStringList& args) {
    const QCommandLineOption freq("freq", "The wavelength chosen in the main window.", "K");
    const QCommandLineOption profile(
        "profile", "The profile shown: hrr (\"HRR Profile\") or height (\"Height Profile\").",
        "MODE");
    const QCommandLineOption scale("scale", "Start and end of the colour scale in dB.",
                                   "START,END");
    const QCommandLineOption pixels("pixels-per-point",
                                    "Raster pixels per profile column, 1 or more.", "P");
    const QCommandLineOption offset("offset", "Shift of the range window in metres.", "M");
    RenderKindSpec spec;
    spec.name = QStringLiteral("profile");
    spec.description = QStringLiteral(
        "Writes the range profile picture as the viewer's \"Save HRR plot\" saves it after "
        "start-up and the changes given.");
    spec.options = {freq, profile, scale, pixels, offset};
    spec.render = [=](const QCommandLineParser& parser) -> RenderOutcome {
        ProfileRenderOptions options;
        if (parser.isSet(freq)) {
            bool number = false;
            const int k = parser.value(freq).toInt(&number);
            if (!number || k < 1 || k > profile_render_frequencies())
                return {usage_error(kName, QStringLiteral("--freq must lie in 1..") +
                                               QString::number(profile_render_frequencies())),
                        nullptr};
            options.frequency = k;
        }
        if (parser.isSet(profile)) {
            const QString mode = parser.value(profile);
            if (mode == QLatin1String("hrr"))
                options.mode = ProfileMode::Range;
            else if (mode == QLatin1String("height"))
                options.mode = ProfileMode::Height;
            else
                return {usage_error(kName, QStringLiteral("--profile is hrr or height")), nullptr};
        }
        if (parser.isSet(scale) && !split_scale(parser.value(scale), options))
            return {usage_error(kName, QStringLiteral("--scale takes two numbers: START,END")),
                    nullptr};
        if (parser.isSet(pixels)) {
            int32_t p = 0;
            const std::string text = parser.value(pixels).toStdString();
            if (!READ_INTEGER(text, p) || p < 1)
                return {
                    usage_error(kName, QStringLiteral("--pixels-per-point takes a whole number, 1 "
                                                      "or more")),
                    nullptr};
            options.pixels_per_point = text;
        }
        if (parser.isSet(offset)) {
            float m = 0.0f;
            const std::string text = parser.value(offset).toStdString();
            if (!READ_REAL(text, m))
                return {usage_error(kName, QStringLiteral("--offset takes a number of metres")),
                        nullptr};
            options.offset = text;
        }
        // The window goes with render_profile; its picture stays here.
        static ui::Bitmap picture;
        const ProfileRender r = render_profile(options, picture);
        if (!r.ok)
            return {failure(kName, r.message), nullptr};
        return {kExitOk, &picture};
    };
    return run_render(args, spec);
}

} // namespace vistel::cli
