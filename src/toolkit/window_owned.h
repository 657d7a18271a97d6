#pragma once
// Objects that live as long as a window and go with it: a window the main
// window opens on request, say, when the main window's class has no member
// for it. Each is kept under a key and destroyed with the window's widget,
// after the window's own members.

#include <memory>

#include "toolkit/window.h"

namespace vistel::ui {

// The object kept under KEY, or nullptr.
void* find_owned(const Window& window, const char* key);
// Keeps OBJECT under KEY (replacing any object kept there).
void keep_owned(Window& window, const char* key, std::shared_ptr<void> object);

template <class T> T* find_owned(const Window& window, const char* key) {
    return static_cast<T*>(find_owned(window, key));
}

} // namespace vistel::ui
