#include "cli/viewer_session.h"

#include <memory>
#include <utility>

#include "cli/cli_seam.h"
#include "raster/ui_seam.h"
#include "windows/polar_window.h"

namespace vistel::cli {

// The tool's seam, with the open dialog answered by the named files as if
// they had been chosen in that order.
class ViewerSession::Seam : public CliSeam {
public:
    explicit Seam(std::vector<std::string> files) : m_files(std::move(files)) {}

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
    try {
        m_form = std::make_unique<TForm1>();
        m_form->show();
    } catch (...) {
        m_form.reset();
        ui::set_seam(m_previous);
        throw;
    }
}

ViewerSession::~ViewerSession() {
    m_form.reset();
    ui::set_seam(m_previous);
}

} // namespace vistel::cli
