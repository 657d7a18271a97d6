#pragma once
// The application object of the viewer: Qt's application, the title, the
// event loop, the pump that handlers call, and the end of the process.
//
// Closing the main window ends the program. From the event loop run() then
// returns 0; when the close arrives while a handler is inside
// process_events() (a running show, say), the process ends at once with
// exit code 0, since the handler's loop could not be left otherwise.
// Nothing is saved on the way out.

#include "toolkit/dialog_folders.h"
#include "toolkit/qt_seam.h"

#include <memory>
#include <string>

class QApplication;

namespace vistel::ui {

class Window;

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

class Application {
public:
    // Creates Qt's application, maps the layouts' font faces and installs
    // the Qt seam for dialogs, message boxes, the pump and exit.
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void set_title(const std::string& title);
    static const std::string& title();
    // The viewer's own: its dialogs start in the folders of their last use
    // (dialog_folders.h), kept under the organization "Vistel" and the
    // application's name. Without this call nothing is read or kept.
    void keep_dialog_folders();
    // The icon of every window, and the desktop entry's name (without
    // ".desktop") by which a desktop finds that entry and its icon.
    void set_icon(const std::string& resource, const std::string& desktop_entry);

    // Shows the main window (its on_show runs first) and runs the event loop
    // until that window is closed. Returns the exit code, 0.
    int run(Window& main_window);

    // Handles the pending events once and returns.
    static void process_events();
    // Ends the process at once with the exit code; nothing is saved.
    [[noreturn]] static void terminate(int exit_code);
    // The mouse pointer in screen coordinates.
    static ScreenPoint mouse_position();

    // Called by Window.
    static void window_closed(Window& w);
    static void window_destroyed(Window& w);

private:
    std::unique_ptr<QApplication> m_qt;
    std::unique_ptr<DialogFolders> m_folders;
    QtSeam m_seam;
};

// For tests: a Qt application (offscreen when QT_QPA_PLATFORM says so) if
// none exists yet, kept to the end of the process. Installs no seam.
void ensure_qt_application();

} // namespace vistel::ui
