/*
 * Checks the key first, then the modifiers: Shift+Enter and keypad Enter pass, Ctrl+Enter does
 * not.
 */
#include "toolkit/enter_key.h"

#include <QKeyEvent>

namespace vistel::ui {

bool is_enter_key(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    const Qt::KeyboardModifiers others =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return others == Qt::NoModifier;
}

} // namespace vistel::ui
