#pragma once
// The base of every control, and of everything controls can be placed on.
// Controls sit at absolute positions in their parent's client area (left,
// top, width, height, in pixels), as the window layouts give them; aligned
// controls (a status bar at the bottom, a picture filling its window) follow
// their parent's size instead.
//
// A control object owns its Qt widget; the widget lives in the parent's
// client widget, so a control must not outlive the window it is placed on.
// Everything runs on the one GUI thread.

#include "raster/bitmap.h"
#include "raster/control_fonts.h"
#include "toolkit/control_font.h"

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

namespace vistel::ui {

class Container;

enum class Align { None, Top, Bottom, Left, Client };

class Control : public FontTarget {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    ~Control() override;

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void set_left(int left);
    void set_top(int top);
    void set_width(int width);
    void set_height(int height);
    void set_position(int left, int top);
    void set_bounds(int left, int top, int width, int height);
    // Top and Bottom take the parent's full width, Left its full height,
    // Client what the others leave; the aligned control's own size in the
    // other direction is kept.
    void set_align(Align align);
    Align align() const { return m_align; }

    // The control's own visibility: a visible control on a hidden window is
    // visible() but not on screen.
    bool visible() const;
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool enabled() const;
    void set_enabled(bool enabled);

    void set_font_name(const std::string& face) override;
    void set_font_height(int height) override;
    void set_font_size(int size) override;
    void set_font_color(Color c);
    const ControlFont& font() const { return m_font; }

    // The Qt widget, for tests and for the layer's own use.
    QWidget* widget() const { return m_widget; }

    // An auto-sized control takes the size of its content: the text of a
    // label, check box or radio button, the picture of an image control.
    // Those with text start auto-sized; giving a width or height (or bounds)
    // ends it.
    void set_auto_size(bool on);
    bool auto_size() const { return m_auto_size; }

protected:
    // Takes ownership of `widget`, which must be created with
    // parent.client() as its Qt parent.
    Control(Container& parent, QWidget* widget);

    // Re-fits an auto-sized control after its content changed.
    void content_changed();
    void geometry_changed();
    // The control's size was set. Qt delays resize events of hidden
    // widgets, so the layer follows sizes through this call instead.
    virtual void resized() {}

private:
    QPointer<QWidget> m_widget;
    Container* m_parent;
    ControlFont m_font;
    Align m_align = Align::None;
    bool m_auto_size = false;

    friend class Container;
};

// Something controls are placed on: a window, a group box, a radio group, a
// scroll box. Child positions count from the top-left of client().
class Container {
public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container();

    QWidget* client() const { return m_client; }

protected:
    Container() = default;
    // Sets the client widget once it exists; its resizes re-align children.
    void set_client(QWidget* client);
    // Follows a new size of the client widget: client_resized(), realign().
    void client_size_changed();
    // The client widget changed size (before the children are re-aligned).
    virtual void client_resized() {}
    // A child moved or changed size.
    virtual void child_geometry_changed() {}
    // Places the aligned children in the client area.
    void realign();
    const std::vector<Control*>& children() const { return m_children; }

private:
    void add_child(Control* c) { m_children.push_back(c); }
    void remove_child(Control* c);

    QPointer<QWidget> m_client;
    QPointer<QObject> m_hook;
    std::vector<Control*> m_children;

    friend class Control;
};

} // namespace vistel::ui
