// A text box with the focus and key events of the working windows' entry
// boxes: GotFocus and LostFocus when the focus moves between controls of the
// window (not when another window or a message box takes it), Enter consumed
// and reported, and KeyUp for released keys (the arrows walk between boxes).
#pragma once

#include "platform/ui/controls.h"

namespace platform {

class InputBox : public TextBox {
    Q_OBJECT
public:
    explicit InputBox(QWidget* parent);

signals:
    void GotFocus();
    // Runs after the focus has left for another control of the window; a
    // handler may put the focus back.
    void LostFocus();
    // Enter (Return or the keypad's Enter); the box never receives it.
    void EnterPressed();
    // A released key (auto-repeat aside), with the modifiers held.
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The box has received the focus (and not lost it since).
    bool hasFocusIn_ = false;
};

}  // namespace platform
