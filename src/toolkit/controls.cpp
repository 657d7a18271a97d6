/*
 * Wraps Qt widgets as controls whose handlers are plain std::function members. Each constructor
 * creates its widget under the parent's client widget, hands it to Control and keeps a typed
 * pointer to it. Qt signals lead to the handlers, and the lambdas test the handler when the signal
 * arrives, so it can be set or replaced at any time after construction. Edit is the exception to
 * simple forwarding: text from code goes through a pending value and a timer before it reaches the
 * widget, while the change handler runs straight away.
 */
#include "toolkit/controls.h"

#include "toolkit/enter_key.h"
#include "toolkit/field_style.h"
#include "toolkit/qt_bridge.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace vistel::ui {
namespace {

void set_background(QWidget& w, QPalette::ColorRole role, Color c) {
    QPalette p = w.palette();
    p.setColor(role, to_qt_color(c));
    w.setPalette(p);
    // A plain child widget does not paint its palette background unless this is on.
    w.setAutoFillBackground(true);
}

// A label that reports left clicks.
class ClickLabel : public QLabel {
public:
    // Only a reference to the handler is bound: Label passes its own on_click while its base is
    // still being built, before that member is constructed. It is first read on a click.
    ClickLabel(QWidget* parent, std::function<void()>& on_click)
        : QLabel(parent), m_on_click(on_click) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A press that is dragged off the label and released outside does not count as a click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            m_on_click)
            m_on_click();
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()>& m_on_click;
};

// A push button that takes Enter itself while it has the focus (enter_key.h).
class EnterButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!is_enter_key(*event)) {
            QPushButton::keyPressEvent(event);
            return;
        }
        // Accepted for repeats too, so a held Enter does not travel on to the parent and get
        // answered there.
        event->accept();
        if (!event->isAutoRepeat())
            click();
    }
};

} // namespace

Button::Button(Container& parent)
    : Control(parent, new EnterButton(parent.client())),
      m_button(static_cast<QPushButton*>(widget())) {
    QObject::connect(m_button, &QPushButton::clicked, [this] {
        if (on_click)
            on_click();
    });
}

std::string Button::caption() const {
    return from_qt(m_button->text());
}
void Button::set_caption(const std::string& caption) {
    m_button->setText(to_qt(caption));
    content_changed();
}
void Button::set_default(bool on) {
    m_button->setDefault(on);
}
void Button::click() {
    m_button->click();
}

Edit::Edit(Container& parent)
    : Control(parent, new QLineEdit(parent.client())), m_edit(static_cast<QLineEdit*>(widget())),
      m_pace(new QTimer(m_edit)) {
    // textEdited comes from the user only; changes from code run the
    // handler in set_text. What the user types is newer than a text from
    // code still to be shown.
    QObject::connect(m_edit, &QLineEdit::textEdited, [this] {
        m_pending.reset();
        m_pace->stop();
        // False lets the handler run even if the edit arrives while on_change is already running.
        run_change(false);
    });
    m_pace->setSingleShot(true);
    // Qt's default coarse timers may be some percent off; this one aims at the millisecond.
    m_pace->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_pace, &QTimer::timeout, [this] { show_pending(); });
    keep_field_panel(*m_edit);
}

std::string Edit::text() const {
    // A text still waiting for the screen wins over the widget's older one, so code reads back
    // what it last set.
    return m_pending ? *m_pending : from_qt(m_edit->text());
}

void Edit::set_text(const std::string& text) {
    // Stored before the handler runs, so that text() inside on_change already gives the new value.
    show_text(text);
    run_change(true);
}

void Edit::show_text(const std::string& text) {
    // A waiting text means the timer is already running. Replacing the text is enough; restarting
    // the timer on each call would keep putting off the display under a steady stream of calls.
    const bool waiting = m_pending.has_value();
    m_pending = text;
    if (waiting)
        return;
    const auto since = std::chrono::steady_clock::now() - m_shown;
    if (since >= kTextInterval) {
        show_pending();
        return;
    }
    // 5 ms after the last display the wait is 11 ms. A fraction is rounded up, so the timer is not
    // set to end before the interval does.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(kTextInterval - since);
    m_pace->start(std::max(wait, std::chrono::milliseconds{1}));
}

void Edit::show_pending() {
    if (!m_pending)
        return;
    // Taken out first: setText can run code that sets the text again.
    const std::string text = *std::exchange(m_pending, std::nullopt);
    m_shown = std::chrono::steady_clock::now();
    m_edit->setText(to_qt(text));
}

void Edit::run_change(bool from_code) {
    if (!on_change || (from_code && m_in_change))
        return;
    // The earlier value is put back rather than false, so a nested run does not lift the guard
    // while the outer handler is still working.
    const bool outer = m_in_change;
    m_in_change = true;
    on_change();
    m_in_change = outer;
}

void Edit::set_color(Color c) {
    m_color = c;
    // Base is the role a line edit fills its field with; the labels use Window instead.
    set_background(*m_edit, QPalette::Base, c);
}

bool Edit::read_only() const {
    return m_edit->isReadOnly();
}
void Edit::set_read_only(bool on) {
    m_edit->setReadOnly(on);
}

Label::Label(Container& parent)
    : Control(parent, new ClickLabel(parent.client(), on_click)),
      m_label(static_cast<QLabel*>(widget())) {
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    set_auto_size(true);
}

std::string Label::caption() const {
    return from_qt(m_label->text());
}
void Label::set_caption(const std::string& caption) {
    m_label->setText(to_qt(caption));
    content_changed();
}
void Label::set_color(Color c) {
    set_background(*m_label, QPalette::Window, c);
}

CheckBox::CheckBox(Container& parent)
    : Control(parent, new QCheckBox(parent.client())), m_box(static_cast<QCheckBox*>(widget())) {
    // toggled, unlike clicked, also fires for setChecked from code, and only when the state really
    // changes.
    QObject::connect(m_box, &QCheckBox::toggled, [this] {
        if (on_change)
            on_change();
        if (on_click)
            on_click();
    });
    set_auto_size(true);
}

std::string CheckBox::caption() const {
    return from_qt(m_box->text());
}
void CheckBox::set_caption(const std::string& caption) {
    m_box->setText(to_qt(caption));
    content_changed();
}
bool CheckBox::checked() const {
    return m_box->isChecked();
}
void CheckBox::set_checked(bool on) {
    m_box->setChecked(on);
}

RadioButton::RadioButton(Container& parent)
    : Control(parent, new QRadioButton(parent.client())),
      m_button(static_cast<QRadioButton*>(widget())) {
    QObject::connect(m_button, &QRadioButton::toggled, [this](bool now_checked) {
        // toggled fires for the button being unchecked as well; the test keeps that one silent.
        if (now_checked && on_click)
            on_click();
    });
    set_auto_size(true);
}

std::string RadioButton::caption() const {
    return from_qt(m_button->text());
}
void RadioButton::set_caption(const std::string& caption) {
    m_button->setText(to_qt(caption));
    content_changed();
}
bool RadioButton::checked() const {
    return m_button->isChecked();
}

void RadioButton::set_checked(bool on) {
    if (on) {
        m_button->setChecked(true);
        return;
    }
    // Qt keeps the checked button of a group checked; code may clear it.
    m_button->setAutoExclusive(false);
    // With auto-exclusion off, Qt accepts the uncheck and the whole group may end up with nothing
    // checked. It has to be turned on again afterwards, or checking a sibling would no longer
    // clear this button.
    m_button->setChecked(false);
    m_button->setAutoExclusive(true);
}

StatusBar::StatusBar(Container& parent)
    : Control(parent, new QLabel(parent.client())), m_label(static_cast<QLabel*>(widget())) {
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setContentsMargins(4, 0, 4, 0);
    m_label->setFrameShape(QFrame::StyledPanel);
    set_height(18);
    // The height is fixed above and the bar is aligned to the bottom edge.
    set_align(Align::Bottom);
}

std::string StatusBar::simple_text() const {
    return from_qt(m_label->text());
}
void StatusBar::set_simple_text(const std::string& text) {
    m_label->setText(to_qt(text));
}
void StatusBar::set_color(Color c) {
    set_background(*m_label, QPalette::Window, c);
}

} // namespace vistel::ui
