/*
 * Ties the size of a container's client widget to its surroundings. A group box fits its client to
 * the contents area inside the frame and passes each change on through client_size_changed(), from
 * which a radio group lays out its items. A scroll box works the other way round: its children's
 * extents set the size of the client.
 */
#include "toolkit/containers.h"

#include "toolkit/event_hook.h"
#include "toolkit/qt_bridge.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>
#include <algorithm>

namespace vistel::ui {

GroupBox::GroupBox(Container& parent)
    : Control(parent, new QGroupBox(parent.client())), m_box(static_cast<QGroupBox*>(widget())) {
    set_client(new QWidget(m_box));
    // The caption's height sets the contents margins, which change with the
    // font; the client follows them.
    new EventHook(m_box, {QEvent::Resize, QEvent::ContentsRectChange}, [this] { fit_client(); });
    // RadioGroup's override of client_resized() cannot run from this base constructor; its items
    // are first laid out by set_items().
    fit_client();
}

void GroupBox::resized() {
    fit_client();
}

// Both resized() and the event hook can report the same change; the comparison lets only the first
// of them re-align the children.
void GroupBox::fit_client() {
    if (client()->geometry() == m_box->contentsRect())
        return;
    client()->setGeometry(m_box->contentsRect());
    client_size_changed();
}

std::string GroupBox::caption() const {
    return from_qt(m_box->title());
}
void GroupBox::set_caption(const std::string& caption) {
    m_box->setTitle(to_qt(caption));
}

RadioGroup::RadioGroup(Container& parent) : GroupBox(parent) {}

void RadioGroup::set_items(const std::vector<std::string>& items) {
    for (QRadioButton* b : m_items)
        delete b;
    m_items.clear();
    // Set directly, not through chosen(), so replacing the items does not run on_click.
    m_index = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(to_qt(items[i]), client());
        const int index = static_cast<int>(i);
        QObject::connect(b, &QRadioButton::toggled, [this, index](bool now_checked) {
            // Moving the choice toggles two buttons, the old one off and the new one on; reacting
            // only to the second runs on_click once.
            if (now_checked)
                chosen(index);
        });
        b->show();
        m_items.push_back(b);
    }
    client_resized();
}

std::vector<std::string> RadioGroup::items() const {
    std::vector<std::string> result;
    for (const QRadioButton* b : m_items)
        result.push_back(from_qt(b->text()));
    return result;
}

void RadioGroup::set_item_index(int index) {
    if (index < -1 || index >= static_cast<int>(m_items.size()) || index == m_index)
        return;
    if (index >= 0) {
        m_items[static_cast<std::size_t>(index)]->setChecked(true); // runs chosen()
        return;
    }
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted for a moment. The toggled handler ignores unchecking, hence the direct call of
    // chosen(-1).
    QRadioButton* b = m_items[static_cast<std::size_t>(m_index)];
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
    chosen(-1);
}

void RadioGroup::chosen(int index) {
    m_index = index;
    if (on_click)
        on_click();
}

void RadioGroup::client_resized() {
    if (m_items.empty())
        return;
    const int n = static_cast<int>(m_items.size());
    const int h = client()->height();
    for (int i = 0; i < n; ++i) {
        // Each height is the next item's top minus this one, so rounding leaves no gaps: 3 items
        // in 100 pixels get tops 0, 33, 66 and heights 33, 33, 34.
        const int top = i * h / n;
        m_items[static_cast<std::size_t>(i)]->setGeometry(
            4, top, std::max(client()->width() - 8, 0), (i + 1) * h / n - top);
    }
}

ScrollBox::ScrollBox(Container& parent)
    : Control(parent, new QScrollArea(parent.client())),
      m_area(static_cast<QScrollArea*>(widget())) {
    auto* content = new QWidget;
    content->resize(0, 0);
    m_area->setWidget(content);
    m_area->setWidgetResizable(false);
    set_client(content);
}

void ScrollBox::child_geometry_changed() {
    // Starting from 0 gives an empty box a content of no size; hidden children do not count.
    int right = 0;
    int bottom = 0;
    for (const Control* c : children()) {
        if (!c->visible())
            continue;
        right = std::max(right, c->left() + c->width());
        bottom = std::max(bottom, c->top() + c->height());
    }
    client()->resize(right, bottom);
}

} // namespace vistel::ui
