/*
 * Keeps control sizes and the layout of their parents in step. A setter changes the Qt widget
 * first, then calls resized() if the size was set, and then geometry_changed(), which lets the
 * parent re-align and measure its children. A resize of the client widget arrives from the other
 * side, through an event hook that ends in realign(). Control and container point at each other,
 * so whichever is destroyed first clears the other's pointer.
 */
#include "toolkit/control.h"

#include "toolkit/event_hook.h"

#include <algorithm>

namespace vistel::ui {

Control::Control(Container& parent, QWidget* widget) : m_widget(widget), m_parent(&parent) {
    parent.add_child(this);
}

Control::~Control() {
    if (m_parent)
        m_parent->remove_child(this);
    // The QPointer is null if Qt has already deleted the widget along with its parent, and
    // deleting null does nothing.
    delete m_widget.data();
}

int Control::left() const {
    return m_widget->x();
}
int Control::top() const {
    return m_widget->y();
}
int Control::width() const {
    return m_widget->width();
}
int Control::height() const {
    return m_widget->height();
}

void Control::set_left(int left) {
    set_position(left, top());
}
void Control::set_top(int top) {
    set_position(left(), top);
}

void Control::set_width(int width) {
    // Cleared first, so that a later change of text or font does not undo the given width.
    m_auto_size = false;
    m_widget->resize(std::max(width, 0), height());
    resized();
    geometry_changed();
}

void Control::set_height(int height) {
    m_auto_size = false;
    m_widget->resize(width(), std::max(height, 0));
    resized();
    geometry_changed();
}

void Control::set_position(int left, int top) {
    m_widget->move(left, top);
    geometry_changed();
}

void Control::set_bounds(int left, int top, int width, int height) {
    m_auto_size = false;
    m_widget->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
    resized();
    geometry_changed();
}

void Control::set_align(Align align) {
    m_align = align;
    geometry_changed();
}

bool Control::visible() const {
    // isVisible() would be false for every control on a window not yet shown, and realign() would
    // then leave them all out.
    return !m_widget->isHidden();
}

void Control::set_visible(bool visible) {
    m_widget->setVisible(visible);
    geometry_changed();
}

bool Control::enabled() const {
    return m_widget->isEnabled();
}
void Control::set_enabled(bool enabled) {
    m_widget->setEnabled(enabled);
}

void Control::set_font_name(const std::string& face) {
    m_font.set_name(face);
    m_font.apply_to(*m_widget);
    content_changed();
}

void Control::set_font_height(int height) {
    m_font.set_height(height);
    m_font.apply_to(*m_widget);
    content_changed();
}

void Control::set_font_size(int size) {
    m_font.set_size(size);
    m_font.apply_to(*m_widget);
    content_changed();
}

void Control::set_font_color(Color c) {
    m_font.set_color(c);
    // A colour does not change the size of the content, so unlike the other font setters this one
    // needs no re-fit.
    m_font.apply_to(*m_widget);
}

void Control::set_auto_size(bool on) {
    m_auto_size = on;
    content_changed();
}

void Control::content_changed() {
    if (!m_auto_size)
        return;
    m_widget->resize(m_widget->sizeHint());
    resized();
    geometry_changed();
}

// An aligned control that changes its own size moves its neighbours too, so the whole parent is
// laid out again. The parent is null once the container has been destroyed.
void Control::geometry_changed() {
    if (!m_parent)
        return;
    if (m_align != Align::None)
        m_parent->realign();
    m_parent->child_geometry_changed();
}

Container::~Container() {
    for (Control* c : m_children)
        c->m_parent = nullptr;
    // The hook's callback holds a pointer to this container, so the hook must not outlive it.
    delete m_hook.data();
}

void Container::set_client(QWidget* client) {
    m_client = client;
    m_hook = new EventHook(client, {QEvent::Resize}, [this] { client_size_changed(); });
}

void Container::client_size_changed() {
    client_resized();
    realign();
}

void Container::remove_child(Control* c) {
    m_children.erase(std::remove(m_children.begin(), m_children.end(), c), m_children.end());
}

// Top, then Bottom, then Left controls take their strips of the client area
// in the order they were created; Client controls share what is left.
void Container::realign() {
    if (!m_client)
        return;
    // The rectangle shrinks as strips are taken. In a client of 200 by 100, a Top control 20 high,
    // a Bottom one 10 high and a Left one 50 wide leave a Client control 150 by 70 at (50, 20).
    QRect free = m_client->rect();
    const auto place = [&](Align which) {
        for (Control* c : m_children) {
            if (c->m_align != which || !c->visible())
                continue;
            QWidget* w = c->widget();
            switch (which) {
            case Align::Top:
                w->setGeometry(free.left(), free.top(), free.width(), w->height());
                free.setTop(free.top() + w->height());
                break;
            case Align::Bottom:
                // QRect's bottom() is the last row inside the rectangle, hence the + 1.
                w->setGeometry(free.left(), free.bottom() + 1 - w->height(), free.width(),
                               w->height());
                free.setBottom(free.bottom() - w->height());
                break;
            case Align::Left:
                w->setGeometry(free.left(), free.top(), w->width(), free.height());
                free.setLeft(free.left() + w->width());
                break;
            case Align::Client:
                // The free area is not reduced here, so several Client controls lie on top of each
                // other.
                w->setGeometry(free);
                break;
            case Align::None:
                break;
            }
            // Calls resized() alone: geometry_changed() would start realign() again from within
            // itself.
            c->resized();
        }
    };
    place(Align::Top);
    place(Align::Bottom);
    place(Align::Left);
    place(Align::Client);
    child_geometry_changed();
}

} // namespace vistel::ui
