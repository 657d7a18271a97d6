/*
 * Attaches one helper object to a window's client widget, where it filters events and keeps the
 * menu's actions and entries. The helper is created by the first add_context_menu() and found
 * again by its object name, so later calls add to the same menu. A right click, a shortcut and
 * run_context_menu_entry() all end in the action's triggered signal, which runs the entry's
 * function.
 */
#include "toolkit/context_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include "toolkit/qt_bridge.h"

namespace vistel::ui {

namespace {

constexpr const char* kMenuName = "vistel_context_menu";

// Holds the entries' actions and opens the menu on a right click on the
// window's own client widget where no control lies.
class ContextMenu : public QObject {
public:
    // The client is the Qt parent and deletes this object with itself.
    explicit ContextMenu(QWidget* client) : QObject(client), m_client(client) {
        setObjectName(QLatin1String(kMenuName));
        client->installEventFilter(this);
    }

    void add(const MenuEntry& entry) {
        auto* action = new QAction(to_qt(entry.caption), m_client);
        if (!entry.shortcut.empty()) {
            action->setShortcut(QKeySequence(to_qt(entry.shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        // The action keeps its own copy of the function, so it depends neither on the caller's
        // entry nor on m_entries, whose elements move as it grows.
        const std::function<void()> run = entry.run;
        QObject::connect(action, &QAction::triggered, action, [run] {
            if (run)
                run();
        });
        // An action of the window itself, so that its shortcut works
        // wherever the focus is in the window.
        m_client->addAction(action);
        // Both lists must grow together: action() finds the index in one and uses it in the other.
        m_actions.push_back(action);
        m_entries.push_back(entry);
    }

    const std::vector<MenuEntry>& entries() const { return m_entries; }
    // When captions repeat, the entry added first is found.
    QAction* action(const std::string& caption) const {
        for (std::size_t k = 0; k < m_entries.size(); ++k)
            if (m_entries[k].caption == caption)
                return m_actions[k];
        return nullptr;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_client || event->type() != QEvent::ContextMenu)
            return QObject::eventFilter(watched, event);
        auto* e = static_cast<QContextMenuEvent*>(event);
        // A click on a child widget is passed on, so the menu stays closed there.
        if (m_client->childAt(e->pos()) != nullptr)
            return QObject::eventFilter(watched, event);
        // The menu lives only while it is open. The actions belong to the client widget, so they
        // and their shortcuts outlast it.
        QMenu menu(m_client);
        for (QAction* a : m_actions)
            menu.addAction(a);
        menu.exec(e->globalPos());
        return true;
    }

private:
    QWidget* m_client;
    std::vector<QAction*> m_actions;
    std::vector<MenuEntry> m_entries;
};

// ContextMenu has no Q_OBJECT macro, so findChild sees its type as plain QObject and the name
// alone tells it from other children. No other direct child of the widget may use that name.
ContextMenu* find_menu(const Window& window) {
    return window.widget()->findChild<ContextMenu*>(QLatin1String(kMenuName),
                                                    Qt::FindDirectChildrenOnly);
}

} // namespace

void add_context_menu(Window& window, const std::vector<MenuEntry>& entries) {
    ContextMenu* menu = find_menu(window);
    if (menu == nullptr)
        menu = new ContextMenu(window.widget());
    for (const MenuEntry& e : entries)
        menu->add(e);
}

std::vector<MenuEntry> context_menu_entries(const Window& window) {
    const ContextMenu* menu = find_menu(window);
    return menu ? menu->entries() : std::vector<MenuEntry>{};
}

bool run_context_menu_entry(Window& window, const std::string& caption) {
    const ContextMenu* menu = find_menu(window);
    QAction* a = menu ? menu->action(caption) : nullptr;
    if (a == nullptr)
        return false;
    // The entry's function has finished when trigger() returns; an entry without one still counts
    // as found.
    a->trigger();
    return true;
}

} // namespace vistel::ui
