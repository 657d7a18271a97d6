#pragma once
// Controls that hold other controls: group boxes, radio groups and scroll
// boxes. Children count their positions from the container's client area:
// inside a group box's frame, below its caption; inside a scroll box, from
// the top-left of the scrolled content.

#include "toolkit/control.h"

#include <functional>
#include <string>
#include <vector>

class QGroupBox;
class QRadioButton;
class QScrollArea;

namespace vistel::ui {

class GroupBox : public Control, public Container {
public:
    explicit GroupBox(Container& parent);

    std::string caption() const;
    void set_caption(const std::string& caption);

protected:
    void resized() override;

private:
    void fit_client();

    QGroupBox* m_box;
};

// A group box with a column of radio items, spread evenly over its height.
// It may also hold radio buttons of its own; all of them form one group.
// Setting item_index from code runs on_click when the index changes, as a
// choice by the user does. -1 means no item is chosen; an index outside the
// items is ignored.
class RadioGroup : public GroupBox {
public:
    explicit RadioGroup(Container& parent);

    void set_items(const std::vector<std::string>& items);
    std::vector<std::string> items() const;
    int item_index() const { return m_index; }
    void set_item_index(int index);

    std::function<void()> on_click;

protected:
    void client_resized() override;

private:
    void chosen(int index);

    std::vector<QRadioButton*> m_items;
    int m_index = -1;
};

// A scrolled area; its content is as large as its children reach.
class ScrollBox : public Control, public Container {
public:
    explicit ScrollBox(Container& parent);

protected:
    void child_geometry_changed() override;

private:
    QScrollArea* m_area;
};

} // namespace vistel::ui
