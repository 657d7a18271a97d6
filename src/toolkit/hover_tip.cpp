/*
 * Watches a widget through an event filter and asks the caller's function for a text on every
 * mouse move. Moves show or hide Qt's tooltip according to that text, and leaving the widget hides
 * it.
 */
#include "toolkit/hover_tip.h"

#include <QEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "toolkit/qt_bridge.h"

namespace vistel::ui {

namespace {

class HoverTip : public QObject {
public:
    HoverTip(QWidget* widget, std::function<std::string(int, int)> text_at)
        : QObject(widget), m_widget(widget), m_text_at(std::move(text_at)) {
        // Without tracking, Qt sends moves only while a mouse button is held.
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget) {
            if (event->type() == QEvent::MouseMove) {
                const auto* e = static_cast<QMouseEvent*>(event);
                const QPoint p = e->position().toPoint();
                const std::string text = m_text_at(p.x(), p.y());
                if (text.empty())
                    QToolTip::hideText();
                else
                    QToolTip::showText(e->globalPosition().toPoint(), to_qt(text), m_widget);
            } else if (event->type() == QEvent::Leave) {
                QToolTip::hideText();
            }
        }
        // The base returns false, so the widget still gets its own mouse events.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_widget;
    std::function<std::string(int, int)> m_text_at;
};

} // namespace

void add_hover_tip(QWidget* widget, std::function<std::string(int x, int y)> text_at) {
    // Not leaked: the widget is the QObject parent and deletes it.
    new HoverTip(widget, std::move(text_at));
}

void add_hover_tip(Control& control, std::function<std::string(int x, int y)> text_at) {
    add_hover_tip(control.widget(), std::move(text_at));
}

} // namespace vistel::ui
