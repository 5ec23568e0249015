// Colours of the point and table editors' controls: a caption's text colour
// and a control's own background.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace loadplan {

inline void SetTextColor(QWidget* control, const QColor& color) {
    QPalette colors = control->palette();
    colors.setColor(QPalette::WindowText, color);
    colors.setColor(QPalette::ButtonText, color);
    control->setPalette(colors);
}

inline void SetBackColor(QWidget* control, const QColor& color) {
    QPalette colors = control->palette();
    colors.setColor(QPalette::Window, color);
    control->setPalette(colors);
    control->setAutoFillBackground(true);
}

}  // namespace loadplan
