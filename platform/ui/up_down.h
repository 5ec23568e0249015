// The spin button: two small arrow buttons side by side (or one above the
// other) that report an up click and a down click.
#pragma once

#include <QWidget>

class QToolButton;

namespace platform {

class UpDown : public QWidget {
    Q_OBJECT
public:
    // Horizontal: the left arrow is the down button, the right one the up
    // button. Vertical: the up button above the down button.
    explicit UpDown(Qt::Orientation orientation, QWidget* parent);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void UpClick();
    void DownClick();

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace platform
