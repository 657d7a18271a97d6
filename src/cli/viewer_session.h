#pragma once
// The viewer started headless on a result set: the real main window is made
// (offscreen) and shown, and its loading sequence runs with the open dialog
// answered by the files. What is then done through the window's controls is
// what a person does in the viewer, so the pictures its save buttons would
// write are the viewer's to the byte.

#include <memory>
#include <string>
#include <vector>

#include "raster/ui_seam.h"

namespace vistel {
class TForm1;
}

namespace vistel::cli {

// The main window, made and shown with its start-up run on FILES, under
// the command-line tool's seam (messages on standard error, no question
// answered Yes) with the open dialog answering FILES. The constructor throws
// ui::ProgramEnded where the viewer would end. The window and the seam go
// with the session, which must end before Qt's application does. The
// session starts from the state the process is in: a fresh one in the tool.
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
