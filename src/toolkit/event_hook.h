#pragma once
// An event filter that hands chosen events of one Qt object to a function,
// so the layer can follow resizes without subclassing every widget. The
// hook is a Qt child of the watched object and goes with it.

#include <QEvent>
#include <QObject>
#include <functional>
#include <initializer_list>
#include <vector>

namespace vistel::ui {

class EventHook : public QObject {
public:
    EventHook(QObject* watched, std::initializer_list<QEvent::Type> types,
              std::function<void()> on_event)
        : QObject(watched), m_watched(watched), m_types(types), m_on_event(std::move(on_event)) {
        watched->installEventFilter(this);
    }

    // The function runs before the object's own handler, and the event goes
    // on to the object.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_watched) {
            for (QEvent::Type t : m_types)
                if (event->type() == t) {
                    m_on_event();
                    break;
                }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QObject* m_watched;
    std::vector<QEvent::Type> m_types;
    std::function<void()> m_on_event;
};

} // namespace vistel::ui
