// A frame: a captioned border around a group of controls. Disabling the frame
// disables what it holds; option buttons inside one frame form one group.
#pragma once

#include <QGroupBox>
#include <optional>

class QStyleOptionGroupBox;

namespace platform {

class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(const QString& caption, QWidget* parent);
    // The caption's colour; the frame's border and the controls it holds keep
    // their own colours.
    void setCaptionColor(const QColor& color);

protected:
    void initStyleOption(QStyleOptionGroupBox* option) const override;

private:
    std::optional<QColor> captionColor_;
};

}  // namespace platform
