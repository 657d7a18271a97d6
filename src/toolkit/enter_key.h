#pragma once
// The Enter key as the windows of the layouts answer it: on the platform
// they were made for, Enter (on the main keys or the keypad) clicks the
// focused push button, or else the window's default button. Qt does that
// only in dialogs. A key held down clicks once: each click of "Start show"
// would start another show inside the one running.

class QKeyEvent;

namespace vistel::ui {

// Enter or Return, from the main keys or the keypad, without Ctrl, Alt or
// Meta.
bool is_enter_key(const QKeyEvent& event);

} // namespace vistel::ui
