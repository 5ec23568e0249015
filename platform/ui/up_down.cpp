// The spin button.
#include "platform/ui/up_down.h"

#include <QBoxLayout>
#include <QToolButton>

namespace platform {

// Builds a widget out of two arrow buttons and passes their clicks on as its own UpClick and
// DownClick signals. It keeps no value, range or position, so whoever connects to the signals
// decides what a step means.
UpDown::UpDown(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    const bool horizontal = orientation == Qt::Horizontal;
    up_->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    down_->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
    up_->setObjectName(QStringLiteral("Up"));
    down_->setObjectName(QStringLiteral("Down"));
    up_->setAccessibleName(QStringLiteral("次へ"));
    down_->setAccessibleName(QStringLiteral("前へ"));
    for (QToolButton* button : {up_, down_}) {
        // A click leaves the keyboard focus where it was, for example in a field being edited.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    auto* layout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The order of adding is the order on screen, so down comes first only when horizontal.
    if (horizontal) {
        layout->addWidget(down_);
        layout->addWidget(up_);
    } else {
        layout->addWidget(up_);
        layout->addWidget(down_);
    }
    connect(up_, &QToolButton::clicked, this, &UpDown::UpClick);
    connect(down_, &QToolButton::clicked, this, &UpDown::DownClick);
}

}  // namespace platform
