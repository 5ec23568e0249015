// A frame: a captioned border around a group of controls. Disabling the frame
// disables what it holds; option buttons inside one frame form one group.
#pragma once

#include <QGroupBox>

namespace platform {

class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(const QString& caption, QWidget* parent);
    // The caption's colour (the frame's border keeps the style's).
    void setCaptionColor(const QColor& color);
};

}  // namespace platform
