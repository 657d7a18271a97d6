/*
 * Ties shared objects to a window by wrapping them in QObject children of its widget: the key is
 * the child's object name, and Qt's destruction of children drops the reference.
 */
#include "toolkit/window_owned.h"

#include <QObject>
#include <QWidget>

namespace vistel::ui {

namespace {

class Owned : public QObject {
public:
    Owned(QObject* parent, const char* key, std::shared_ptr<void> object)
        : QObject(parent), m_object(std::move(object)) {
        setObjectName(QLatin1String(key));
    }
    void* get() const { return m_object.get(); }

private:
    std::shared_ptr<void> m_object;
};

Owned* find_holder(const Window& window, const char* key) {
    return window.widget()->findChild<Owned*>(QLatin1String(key), Qt::FindDirectChildrenOnly);
}

} // namespace

void* find_owned(const Window& window, const char* key) {
    const Owned* holder = find_holder(window, key);
    return holder ? holder->get() : nullptr;
}

void keep_owned(Window& window, const char* key, std::shared_ptr<void> object) {
    // Runs before the new holder exists, so a key names one child; deleting null is harmless.
    delete find_holder(window, key);
    new Owned(window.widget(), key, std::move(object));
}

} // namespace vistel::ui
