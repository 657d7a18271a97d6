#pragma once
// The simple controls of the window layouts: buttons, edits, static texts
// and labels, check boxes, radio buttons and the status bar.
//
// Setting a value from code runs the control's handler at once, on the GUI
// thread, exactly as a change by the user does:
// - Edit::set_text runs on_change on every call, also when the text stays
//   the same (the windows read their edits back in the handler and rely on
//   it). A set_text from inside the same edit's own on_change does not run
//   it again, which would never end.
// - CheckBox::set_checked runs on_change and then on_click when the state
//   changes; setting the state it already has runs nothing.
// - RadioButton::set_checked(true) runs on_click when the button was not
//   checked; the sibling it unchecks (same parent) runs nothing.

#include "toolkit/control.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QTimer;
class QPushButton;
class QCheckBox;
class QRadioButton;

namespace vistel::ui {

class Button : public Control {
public:
    explicit Button(Container& parent);

    std::string caption() const;
    void set_caption(const std::string& caption);
    // The default button answers the Enter key in its window, unless another
    // push button has the focus: that one takes Enter itself.
    void set_default(bool on);
    // As if the user clicked: runs on_click when the button is enabled.
    void click();

    std::function<void()> on_click;

private:
    QPushButton* m_button;
};

class Edit : public Control {
public:
    explicit Edit(Container& parent);

    // A text set from code is the field's text at once: text() gives it and
    // the change handler runs. On screen a field takes a new text from code
    // at most once per kTextInterval and the latest one at the end of it: a
    // running show sets a few fields thousands of times a second, Qt lays out
    // and paints a field's text anew each time, and a screen shows only some
    // 60 pictures a second.
    static constexpr std::chrono::milliseconds kTextInterval{16};

    std::string text() const;
    void set_text(const std::string& text);
    Color color() const { return m_color; }
    void set_color(Color c);
    bool read_only() const;
    void set_read_only(bool on);

    std::function<void()> on_change;

private:
    void run_change(bool from_code);
    void show_text(const std::string& text);
    void show_pending();

    QLineEdit* m_edit;
    QTimer* m_pace;
    std::optional<std::string> m_pending;
    std::chrono::steady_clock::time_point m_shown{};
    Color m_color = kWhite;
    bool m_in_change = false;
};

// A text on the window; auto-sized until given a size.
class Label : public Control {
public:
    explicit Label(Container& parent);

    std::string caption() const;
    void set_caption(const std::string& caption);
    // A background colour; without one the text is drawn on its parent.
    void set_color(Color c);

    std::function<void()> on_click;

private:
    QLabel* m_label;
};

// The layouts distinguish static texts from labels; on this platform they
// are the same control.
class StaticText : public Label {
public:
    using Label::Label;
};

class CheckBox : public Control {
public:
    explicit CheckBox(Container& parent);

    std::string caption() const;
    void set_caption(const std::string& caption);
    bool checked() const;
    void set_checked(bool on);

    std::function<void()> on_change;
    std::function<void()> on_click;

private:
    QCheckBox* m_box;
};

// Radio buttons with the same parent form one group: checking one unchecks
// the others.
class RadioButton : public Control {
public:
    explicit RadioButton(Container& parent);

    std::string caption() const;
    void set_caption(const std::string& caption);
    bool checked() const;
    void set_checked(bool on);

    // Runs when the button becomes checked, by the user or from code.
    std::function<void()> on_click;

private:
    QRadioButton* m_button;
};

// A one-line status bar along the bottom of its window, 18 pixels high.
class StatusBar : public Control {
public:
    explicit StatusBar(Container& parent);

    std::string simple_text() const;
    void set_simple_text(const std::string& text);
    void set_color(Color c);

private:
    QLabel* m_label;
};

} // namespace vistel::ui
