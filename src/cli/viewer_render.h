#pragma once
// The frame of the render kinds whose picture depends on the viewer's
// start-up: the real main window is made (offscreen) and shown, and its
// loading sequence runs with the open dialog answered by the files named on
// the command line. The kind then makes its changes through the window's
// own controls and hands back the picture its save button would write, so
// the file is the viewer's to the byte.

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "cli/render_frame.h"
#include "toolkit/ui_seam.h"

namespace vistel {
class TForm1;
}

namespace vistel::cli {

// Like run_render, but the set is loaded by the viewer's start-up; the kind's
// render function finds the window in Form1.
int run_viewer_render(const QStringList& args, const RenderKindSpec& spec);

// The main window, made and shown with its start-up run on FILES, under
// this tool's seam (messages on standard error, no question answered Yes)
// with the open dialog answering FILES. The constructor throws
// ui::ProgramEnded where the viewer would end. The window and the seam go
// with the session, which must end before Qt's application does.
class ViewerSession {
public:
    explicit ViewerSession(const std::vector<std::string>& files);
    ~ViewerSession();
    ViewerSession(const ViewerSession&) = delete;
    ViewerSession& operator=(const ViewerSession&) = delete;

    TForm1& form() { return *m_form; }

private:
    class Seam;
    ui::Seam* m_previous;
    std::unique_ptr<Seam> m_seam;
    std::unique_ptr<TForm1> m_form;
};

} // namespace vistel::cli
