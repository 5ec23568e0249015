// Buttons, labels, frames and option buttons created in one step.
#include "platform/ui/control_factory.h"

#include "platform/ui/controls.h"
#include "platform/ui/frame.h"

namespace platform {

// Creates a control as a child of the given parent, which then owns and deletes it; with a null
// parent the caller owns it. The caption is set before NameControl runs and no accessible name is
// passed, so assistive technology reads these controls by their caption.
CommandButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                          int width, int height, const QString& tip) {
    auto* button = new CommandButton(caption, parent);
    if (!tip.isEmpty()) button->setToolTip(tip);
    PlaceTwips(button, left, top, width, height);
    NameControl(button, name);
    return button;
}

Label* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height) {
    auto* label = new Label(caption, parent);
    PlaceTwips(label, left, top, width, height);
    NameControl(label, name);
    return label;
}

Frame* MakeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height) {
    auto* frame = new Frame(caption, parent);
    PlaceTwips(frame, left, top, width, height);
    NameControl(frame, name);
    return frame;
}

// Starts unselected. Option buttons under one parent exclude each other, so the parent passed here
// also decides the group.
OptionButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                         int width, int height) {
    auto* option = new OptionButton(caption, parent);
    PlaceTwips(option, left, top, width, height);
    NameControl(option, name);
    return option;
}

}  // namespace platform
