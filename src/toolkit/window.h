#pragma once
// A top-level window: caption, background colour, client size, position,
// font, and the create, show, close and click events. The derived window
// classes own their controls as members, placed on the window (or on its
// group boxes) with the layout's positions.
//
// Events run on the GUI thread, synchronously:
// - on_create runs once, from run_create(), which a derived class calls at
//   the end of its constructor, when its controls exist;
// - on_show runs each time show() (or set_visible(true)) makes the window
//   visible, after Qt has shown it; returning to a minimised window does not
//   count;
// - on_close runs when the window is closed by the user or by close();
//   closing hides the window, and closing the application's main window
//   ends the program (see application.h);
// - on_click runs on a left click on the window's own background, and
//   on_context_menu on a right click there (or the menu key while no
//   control takes it);
// - Enter that no control takes clicks the window's default button
//   (Button::set_default);
// - a shortcut added with add_shortcut runs its action whichever window of
//   the program is active, while its own window is shown and no modal
//   dialog is open (the main window's are thus always there).

#include "raster/bitmap.h"
#include "raster/control_fonts.h"
#include "toolkit/control.h"
#include "toolkit/control_font.h"

#include <functional>
#include <string>

namespace vistel::ui {

class Window : public Container, public FontTarget {
public:
    Window();
    ~Window() override;

    std::string caption() const;
    void set_caption(const std::string& caption);
    Color color() const { return m_color; }
    void set_color(Color c);

    // The client area: what the window's controls are placed in.
    int client_width() const;
    int client_height() const;
    void set_client_width(int width);
    void set_client_height(int height);
    void set_client_size(int width, int height);
    // Outer size and position, frame included where the platform reports
    // one (an unmapped or offscreen window has no frame, so outer equals
    // client there).
    int width() const;
    int height() const;
    void set_width(int width);
    void set_height(int height);
    int left() const;
    int top() const;
    void set_left(int left);
    void set_top(int top);
    void set_position(int left, int top);

    bool visible() const;
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void close();
    // Puts the window above the program's others and gives it the keys.
    void bring_to_front();

    void set_font_name(const std::string& face) override;
    void set_font_height(int height) override;
    void set_font_size(int size) override;
    const ControlFont& font() const { return m_font; }

    std::function<void()> on_create;
    std::function<void()> on_show;
    std::function<void()> on_close;
    std::function<void()> on_click;
    std::function<void()> on_context_menu;

    // KEYS as Qt writes a key sequence ("Ctrl+1").
    void add_shortcut(const std::string& keys, std::function<void()> action);

    // Runs on_create once; later calls do nothing.
    void run_create();

    QWidget* widget() const { return client(); }

private:
    class Widget;
    void handle_close();
    QSize frame_extra() const;

    Widget* m_widget;
    Color m_color;
    ControlFont m_font;
    bool m_created = false;
};

} // namespace vistel::ui
