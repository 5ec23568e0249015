// Frames.
#include "platform/ui/frame.h"

#include <QStyleOptionGroupBox>

namespace platform {

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void Frame::setCaptionColor(const QColor& color) {
    captionColor_ = color;
    update();
}

void Frame::initStyleOption(QStyleOptionGroupBox* option) const {
    QGroupBox::initStyleOption(option);
    if (!captionColor_) return;
    // Only the frame's own painting takes the colour: a palette set on the
    // frame would pass it on to every label inside.
    option->textColor = *captionColor_;
    option->palette.setColor(QPalette::WindowText, *captionColor_);
}

}  // namespace platform
