/*
 * Puts a top-level Qt widget behind the window class. The nested Widget turns Qt's events into
 * calls of the owner's callbacks, while the outer class forwards size, position, colour and font
 * to the widget. Client sizes end in set_client_size(), and outer sizes reach it once the frame's
 * share is taken off. A close passes through closeEvent() to handle_close(), which runs on_close
 * before it tells the application.
 */
#include "toolkit/window.h"

#include "toolkit/application.h"
#include "toolkit/enter_key.h"
#include "toolkit/qt_bridge.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>

namespace vistel::ui {

class Window::Widget : public QWidget {
public:
    explicit Widget(Window& owner) : m_owner(owner) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // Accepting lets Qt hide the window, which happens after this handler returns: on_close
        // still runs with the window on screen.
        event->accept();
        m_owner.handle_close();
    }
    // Enter that no control took: the default button's (enter_key.h).
    void keyPressEvent(QKeyEvent* event) override {
        if (!is_enter_key(*event)) {
            QWidget::keyPressEvent(event);
            return;
        }
        QPushButton* button = default_button();
        if (button == nullptr) {
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        // A held key is taken but does not click again, so one long press runs the button's action
        // once.
        if (!event->isAutoRepeat())
            button->click();
    }
    // Only the window's own background: a control's right click is the
    // control's, even where the control itself has no menu.
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (!m_owner.on_context_menu || childAt(event->pos()) != nullptr) {
            QWidget::contextMenuEvent(event);
            return;
        }
        event->accept();
        m_owner.on_context_menu();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The release must lie inside the window: a press that is dragged out and let go there is
        // no click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            m_owner.on_click)
            m_owner.on_click();
        QWidget::mouseReleaseEvent(event);
    }

private:
    // A default button of this window that can be clicked now.
    QPushButton* default_button() {
        // The search goes through nested children too, so the window() test leaves out buttons of
        // other windows parented to this one.
        for (QPushButton* b : findChildren<QPushButton*>())
            if (b->isDefault() && b->window() == this && b->isVisibleTo(this) && b->isEnabled())
                return b;
        return nullptr;
    }

    Window& m_owner;
};

// m_color starts as the palette's window colour, read from m_widget; this relies on m_widget being
// declared before m_color.
Window::Window()
    : m_widget(new Widget(*this)),
      m_color(from_qt_color(m_widget->palette().color(QPalette::Window))) {
    set_client(m_widget);
}

// The application is told while the widget still exists. Deleting the widget also deletes its Qt
// children, the shortcuts among them.
Window::~Window() {
    Application::window_destroyed(*this);
    delete m_widget;
}

std::string Window::caption() const {
    return from_qt(m_widget->windowTitle());
}
void Window::set_caption(const std::string& caption) {
    m_widget->setWindowTitle(to_qt(caption));
}

void Window::set_color(Color c) {
    m_color = c;
    QPalette p = m_widget->palette();
    p.setColor(QPalette::Window, to_qt_color(c));
    m_widget->setPalette(p);
    m_widget->setAutoFillBackground(true);
}

int Window::client_width() const {
    return m_widget->width();
}
int Window::client_height() const {
    return m_widget->height();
}
void Window::set_client_width(int width) {
    set_client_size(width, client_height());
}
void Window::set_client_height(int height) {
    set_client_size(client_width(), height);
}
void Window::set_client_size(int width, int height) {
    // Negative sizes become 0, as can happen when set_width() is given less than the frame takes.
    m_widget->resize(std::max(width, 0), std::max(height, 0));
    client_size_changed();
}

// What the frame adds to the client size. With a client width of 200 and an outer width of 210 it
// is 10 wide, so set_width(300) asks for a client width of 290.
QSize Window::frame_extra() const {
    return m_widget->frameGeometry().size() - m_widget->size();
}

int Window::width() const {
    return m_widget->frameGeometry().width();
}
int Window::height() const {
    return m_widget->frameGeometry().height();
}
void Window::set_width(int width) {
    set_client_width(width - frame_extra().width());
}
void Window::set_height(int height) {
    set_client_height(height - frame_extra().height());
}

int Window::left() const {
    return m_widget->x();
}
int Window::top() const {
    return m_widget->y();
}
void Window::set_left(int left) {
    set_position(left, top());
}
void Window::set_top(int top) {
    set_position(left(), top);
}
void Window::set_position(int left, int top) {
    m_widget->move(left, top);
}

bool Window::visible() const {
    return m_widget->isVisible();
}

void Window::set_visible(bool visible) {
    if (!visible) {
        m_widget->hide();
        return;
    }
    // Read before show(), which changes it: showing a window that is already visible must not run
    // on_show again.
    const bool was_visible = m_widget->isVisible();
    m_widget->show();
    if (!was_visible && on_show)
        on_show();
}

void Window::close() {
    m_widget->close();
}

void Window::bring_to_front() {
    m_widget->raise();
    m_widget->activateWindow();
}

void Window::handle_close() {
    if (on_close)
        on_close();
    Application::window_closed(*this);
}

// The widget owns the shortcut, so it lasts as long as the window and needs no removal.
void Window::add_shortcut(const std::string& keys, std::function<void()> action) {
    auto* shortcut = new QShortcut(QKeySequence(to_qt(keys)), m_widget);
    shortcut->setContext(Qt::ApplicationShortcut);
    QObject::connect(shortcut, &QShortcut::activated, std::move(action));
}

// m_font holds name, height and size together; each font setter changes one of them and applies
// the whole font again.
void Window::set_font_name(const std::string& face) {
    m_font.set_name(face);
    m_font.apply_to(*m_widget);
}

void Window::set_font_height(int height) {
    m_font.set_height(height);
    m_font.apply_to(*m_widget);
}

void Window::set_font_size(int size) {
    m_font.set_size(size);
    m_font.apply_to(*m_widget);
}

void Window::run_create() {
    if (m_created)
        return;
    // Set before the handler runs, so a call of run_create() from within on_create returns at
    // once.
    m_created = true;
    if (on_create)
        on_create();
}

} // namespace vistel::ui
