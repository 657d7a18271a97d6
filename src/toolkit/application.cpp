#include "toolkit/application.h"

#include "toolkit/control_font.h"
#include "toolkit/field_style.h"
#include "toolkit/qt_bridge.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace vistel::ui {
namespace {

std::string g_title;
Window* g_main = nullptr;
bool g_main_closed = false;
// How many handlers are inside process_events() right now.
int g_pump_depth = 0;

// One look on every platform, so colours set on controls show as set.
void prepare_qt(QApplication& app) {
    if (QStyle* style = make_program_style())
        QApplication::setStyle(style);
    app.setQuitOnLastWindowClosed(false);
    install_font_substitutions();
}

} // namespace

Application::Application(int& argc, char** argv) {
    // A test may have made Qt's application already; there can be only one.
    if (!QApplication::instance())
        m_qt = std::make_unique<QApplication>(argc, argv);
    prepare_qt(*qApp);
    set_seam(&m_seam);
}

Application::~Application() {
    m_seam.set_dialog_folders(nullptr);
    set_seam(nullptr);
    g_main = nullptr;
}

void Application::set_title(const std::string& title) {
    g_title = title;
    QCoreApplication::setApplicationName(to_qt(title));
}

const std::string& Application::title() {
    return g_title;
}

void Application::keep_dialog_folders() {
    QCoreApplication::setOrganizationName(QStringLiteral("Vistel"));
    m_folders = std::make_unique<DialogFolders>();
    m_seam.set_dialog_folders(m_folders.get());
}

void Application::set_icon(const std::string& resource, const std::string& desktop_entry) {
    QApplication::setWindowIcon(QIcon(to_qt(resource)));
    QGuiApplication::setDesktopFileName(to_qt(desktop_entry));
}

int Application::run(Window& main_window) {
    g_main = &main_window;
    g_main_closed = false;
    main_window.show();
    if (g_main_closed)
        return 0;
    QApplication::exec();
    return 0;
}

void Application::process_events() {
    ++g_pump_depth;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --g_pump_depth;
}

void Application::terminate(int exit_code) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // At once: no static destructors run under a handler that is still on
    // the stack.
    std::_Exit(exit_code);
}

ScreenPoint Application::mouse_position() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void Application::window_closed(Window& w) {
    if (&w != g_main)
        return;
    g_main_closed = true;
    if (g_pump_depth > 0)
        terminate(0);
    QCoreApplication::quit();
}

void Application::window_destroyed(Window& w) {
    if (&w == g_main)
        g_main = nullptr;
}

void ensure_qt_application() {
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "vistel-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    prepare_qt(*app);
}

} // namespace vistel::ui

#if defined(__SANITIZE_ADDRESS__)
// The font library keeps caches it never frees; those are not leaks of this
// program, and the leak checker of sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
