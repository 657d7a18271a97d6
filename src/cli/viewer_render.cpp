/*
 * Runs one render kind against a live viewer window and writes the picture it returns.
 * run_viewer_render checks the command line and the files, then opens a ViewerSession, whose
 * constructor installs a seam that answers the open dialog and shows the window, which starts the
 * load. The kind's render function works on that window, so the session has to live until the
 * picture is written. The seam is process-wide state: the session remembers the one it replaced
 * and puts it back at its end.
 */
#include "cli/viewer_render.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <filesystem>
#include <memory>

#include "cli/cli_common.h"
#include "cli/cli_seam.h"
#include "cli/picture_file.h"
#include "toolkit/ui_seam.h"
#include "views/polar/polar_window.h"

namespace vistel::cli {

// The tool's seam, with the open dialog answered by the named files as if
// they had been chosen in that order.
class ViewerSession::Seam : public CliSeam {
public:
    explicit Seam(std::vector<std::string> files) : m_files(std::move(files)) {}

    // The request is ignored and the list is never used up, so a dialog opened again gets the same
    // answer. With no files the answer is that of a cancelled dialog.
    ui::OpenDialogResult run_open_dialog(const ui::OpenDialogRequest&) override {
        ui::OpenDialogResult chosen;
        chosen.accepted = !m_files.empty();
        chosen.file_name = m_files.empty() ? std::string{} : m_files.front();
        chosen.files = m_files;
        return chosen;
    }

private:
    std::vector<std::string> m_files;
};

ViewerSession::ViewerSession(const std::vector<std::string>& files)
    : m_previous(&ui::seam()), m_seam(std::make_unique<Seam>(files)) {
    // The seam stays installed: the window's handlers use it after start-up.
    ui::set_seam(m_seam.get());
    m_form = std::make_unique<TForm1>();
    try {
        m_form->show();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so its two steps are
        // repeated here before the exception goes on.
        m_form.reset();
        ui::set_seam(m_previous);
        throw;
    }
}

ViewerSession::~ViewerSession() {
    // The window goes first, while the seam its handlers use is still installed. The old seam is
    // put back before m_seam is freed as a member, so the global pointer does not outlive its
    // object.
    m_form.reset();
    ui::set_seam(m_previous);
}

int run_viewer_render(const QStringList& args, const RenderKindSpec& spec) {
    const QString name = QStringLiteral("render ") + spec.name;
    QCommandLineParser parser;
    parser.setApplicationDescription(spec.description);
    const QCommandLineOption output({"o", "output"},
                                    "The picture to write: PNG for a name ending in .png, "
                                    "else BMP.",
                                    "OUT");
    const QCommandLineOption force("force", "Replace OUT when it exists.");
    parser.addOptions({output, force});
    // The kind's options come after the common ones. The parser refuses a name already taken, so a
    // kind cannot have its own o, output or force.
    for (const QCommandLineOption& o : spec.options)
        parser.addOption(o);
    parser.addPositionalArgument("FILE", "Micro files (*.mic) or packed micro files (*.pmi).",
                                 "FILE...");
    const Parsed parsed = parse_arguments(parser, args, name);
    if (!parsed.go_on)
        return parsed.exit_code;
    if (!parser.isSet(output) || parser.value(output).isEmpty())
        return usage_error(name, "give the output file with -o OUT");
    const QStringList operands = parser.positionalArguments();
    if (operands.isEmpty())
        return usage_error(name, "give at least one FILE");

    const std::string out = local_name(parser.value(output));
    if (const int code = check_output(name, out, parser.isSet(force)); code != kExitOk)
        return code;
    const std::vector<std::string> files = local_names(operands);
    for (const std::string& f : files) {
        std::error_code ec;
        // The error code keeps this call from throwing. A directory, or a path that cannot be
        // examined, is reported in the same way as a missing file.
        if (!std::filesystem::is_regular_file(f, ec))
            return failure(name, f + ": no such file");
    }
    try {
        ViewerSession session(files);
        const RenderOutcome outcome = spec.render(parser);
        // A kind that reports success but hands back no picture counts as failed, so exit code 0
        // means that a file was written. Other codes pass through unchanged.
        if (outcome.exit_code != kExitOk || !outcome.picture)
            return outcome.exit_code == kExitOk ? kExitFailure : outcome.exit_code;
        // Written inside the session's scope, while the window the picture came from still exists.
        const PictureWrite written = write_picture(*outcome.picture, out);
        if (!written.ok)
            return failure(name, written.message);
    } catch (const ui::ProgramEnded& ended) {
        // The viewer ends some loads with code 0 after its message; for a
        // script every load that ends the program has failed.
        return ended.exit_code == 0 ? kExitFailure : ended.exit_code;
    }
    return kExitOk;
}

} // namespace vistel::cli
