// vistel-cli render polar -o OUT [--size N] [--freq K] [--data TYPE]
// [--angle MODE] [--grid CENTRE,OUTER] [--point N] FILE...: the picture
// "Save polar plot, size:" saves after start-up and these changes, made in
// this order through the main window's own controls.

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "cli/cli_common.h"
#include "cli/number_pair.h"
#include "cli/render_frame.h"
#include "cli/saved_pictures.h"
#include "store/store.h"
#include "support/fields.h"
#include "views/polar/polar_settings.h"
#include "windows/polar_window.h"

namespace vistel::cli {

namespace {

// Shared by all messages of this file. It repeats "render " and kind.name, the text run_render
// uses.
const QString kName = QStringLiteral("render polar");

// Ties a word of the command line to a radio button of the main window. The button is a pointer to
// member, so the tables can be constants and are applied to a form only when one exists.
struct Choice {
    const char* word;
    ui::RadioButton TForm1::*button;
};

// The radio group's items in its order, and the angle modes.
constexpr Choice kDataTypes[] = {
    {"sum", &TForm1::RadioButton1},     {"phase", &TForm1::RadioButton2},
    {"direct", &TForm1::RadioButton3},  {"double", &TForm1::RadioButton4},
    {"triple", &TForm1::RadioButton12}, {"other", &TForm1::RadioButton13},
};
constexpr Choice kAngleModes[] = {
    {"number", &TForm1::RadioButton5},
    {"azimuth", &TForm1::RadioButton6},
    {"elevation", &TForm1::RadioButton11},
};

// N is deduced from the array, so one function searches tables of different lengths. The match is
// exact, including letter case, and the result points into FORM; nullptr means an unknown word.
template <std::size_t N>
ui::RadioButton* find_choice(TForm1& form, const Choice (&choices)[N], const QString& word) {
    for (const Choice& c : choices)
        if (word == QLatin1String(c.word))
            return &(form.*c.button);
    return nullptr;
}

// Keeps each number twice: the text goes into the edits, the value serves for comparisons.
struct Grid {
    std::string centre, outer;
    float centre_value = 0.0f, outer_value = 0.0f;
};

std::optional<Grid> parse_grid(const QString& text) {
    const std::optional<NumberPair> pair = parse_number_pair(text);
    // Written as a negated "less than" so that equal values are refused too, as is a NaN, for
    // which every comparison is false. "-40,10" passes; "10,10" and "10,-40" do not.
    if (!pair || !(pair->first_value < pair->second_value))
        return std::nullopt;
    return Grid{pair->first, pair->second, pair->first_value, pair->second_value};
}

// Both edits set so that each value is accepted when it is typed: the
// centre first when it lies below the outer value in force, else the outer
// value first.
void set_grid(TForm1& form, const Grid& grid) {
    // Comes before the comparison, so STOPGRID is read as it stands after the box is cleared.
    form.CheckBox1.set_checked(false);
    // With an outer value of 10 in force, "-30,-5" sets the centre first, since -30 lies below 10.
    // For "20,40" the centre 20 would not lie below 10, so the outer value goes to 40 first and 20
    // then fits under it.
    if (grid.centre_value < store.STOPGRID) {
        form.Edit3.set_text(grid.centre);
        form.Edit4.set_text(grid.outer);
    } else {
        form.Edit4.set_text(grid.outer);
        form.Edit3.set_text(grid.centre);
    }
}

} // namespace

int render_polar_command(const QStringList& args) {
    const QCommandLineOption size("size", "The size of the saved plot, as typed in its edit.", "N");
    const QCommandLineOption freq("freq", "The frequency button K, 1..4 (1).", "K", "1");
    const QCommandLineOption data("data", "sum, phase, direct, double, triple or other (sum).",
                                  "TYPE", "sum");
    const QCommandLineOption angle("angle", "number, azimuth or elevation (number).", "MODE",
                                   "number");
    const QCommandLineOption grid("grid",
                                  "Centre and outer value in dBsm instead of the "
                                  "default grid.",
                                  "CENTRE,OUTER");
    const QCommandLineOption point("point", "The current display number (1).", "N", "1");
    RenderKind kind;
    kind.name = QStringLiteral("polar");
    kind.description = QStringLiteral(
        "Writes the polar plot as the viewer's \"Save polar plot, size:\" saves it, after the\n"
        "frequency, data type, angle mode, grid, display number and size are set in this order.");
    kind.options = {size, freq, data, angle, grid, point};
    // First reads and checks all options, then changes the window. An early return therefore never
    // leaves the form half changed.
    kind.render = [=](const QCommandLineParser& parser, TForm1& form) -> RenderOutcome {
        int k = 0;
        if (const int code = int_option(kName, parser, freq, 1, frequency_choices(), k);
            code != kExitOk)
            return {code, {}};
        ui::RadioButton* data_button = find_choice(form, kDataTypes, parser.value(data));
        if (!data_button)
            return {usage_error(kName, "--data must be sum, phase, direct, double, triple or "
                                       "other"),
                    {}};
        ui::RadioButton* angle_button = find_choice(form, kAngleModes, parser.value(angle));
        if (!angle_button)
            return {usage_error(kName, "--angle must be number, azimuth or elevation"), {}};
        std::optional<Grid> limits;
        // The assignment inside the condition runs only when --grid was given, so an empty LIMITS
        // further down means that the default grid stays.
        if (parser.isSet(grid) && !(limits = parse_grid(parser.value(grid))))
            return {usage_error(kName, "--grid takes two numbers CENTRE,OUTER with CENTRE below "
                                       "OUTER"),
                    {}};
        int n = 1;
        // The upper end is at least 1, so that a set without points still has the valid range
        // 1..1, which the default 1 satisfies.
        if (const int code =
                int_option(kName, parser, point, 1, std::max(store.NUMBEROFFILES, 1), n);
            code != kExitOk)
            return {code, {}};
        int plot_size = 0;
        if (parser.isSet(size)) {
            // Checks only that the text is a whole number that fits 32 bits; plot_size is not used
            // afterwards. The edit gets the text as typed and applies its own rules to it.
            if (const int code = int_option(kName, parser, size, INT32_MIN, INT32_MAX, plot_size);
                code != kExitOk)
                return {code, {}};
        }

        // The order of these steps is the one the help text promises, so the two must be kept in
        // step.
        choose_frequency(form, k);
        data_button->set_checked(true);
        angle_button->set_checked(true);
        if (limits)
            set_grid(form, *limits);
        // The display number is written straight into the store and not through a control, so the
        // plot has to be redrawn explicitly before the picture is taken.
        store.SHOW_FIL = n;
        form.redraw_plot();
        if (parser.isSet(size))
            form.Edit7.set_text(parser.value(size).toStdString());
        // Takes no arguments: the picture depends wholly on the state set up above, so it has to
        // come last.
        return {kExitOk, saved_plot_picture()};
    };
    return run_render(args, kind);
}

} // namespace vistel::cli
