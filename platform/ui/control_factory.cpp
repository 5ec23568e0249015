// Buttons and labels created in one step.
#include "platform/ui/control_factory.h"

#include "platform/ui/controls.h"

namespace platform {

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

}  // namespace platform
