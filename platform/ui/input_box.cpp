// Entry boxes with focus and key events.
#include "platform/ui/input_box.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace platform {

namespace {

// The focus moves between controls, as opposed to another window, a menu or
// a message box taking it for a while.
bool BetweenControls(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

InputBox::InputBox(QWidget* parent) : TextBox(parent) {}

void InputBox::focusInEvent(QFocusEvent* event) {
    TextBox::focusInEvent(event);
    const bool wasIn = hasFocusIn_;
    hasFocusIn_ = true;
    if (!wasIn && BetweenControls(event->reason())) emit GotFocus();
}

void InputBox::focusOutEvent(QFocusEvent* event) {
    TextBox::focusOutEvent(event);
    // A box that is handed a focus-out without having had the focus (when a
    // handler takes the focus back in the middle of a move) reports nothing.
    if (!hasFocusIn_) return;
    if (!BetweenControls(event->reason())) return;
    hasFocusIn_ = false;
    emit LostFocus();
}

void InputBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit EnterPressed();
        return;
    }
    TextBox::keyPressEvent(event);
}

void InputBox::keyReleaseEvent(QKeyEvent* event) {
    TextBox::keyReleaseEvent(event);
    if (!event->isAutoRepeat()) emit KeyUp(event->key(), event->modifiers());
}

}  // namespace platform
