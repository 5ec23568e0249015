// The screen canvas.
#include "platform/ui/canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include "platform/ui/window.h"

namespace platform {

Canvas::Canvas(QWidget* parent)
    : QWidget(parent),
      surface_(std::make_unique<draw::ImageSurface>(std::max(1, width()), std::max(1, height()),
                                                    1.0 / kTwipsPerPixel, draw::kWhite)) {
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    surface_->setChangedHandler([this] { update(); });
}

Canvas::~Canvas() {
    surface_->setChangedHandler({});
}

void Canvas::setBackColor(draw::ColorValue color) {
    const draw::Layer layer = surface_->layer();
    surface_->setBackColor(color);
    surface_->setLayer(draw::Layer::Persistent);
    surface_->clear();
    surface_->setLayer(layer);
}

int Canvas::widthTwips() const {
    return PixelsToTwips(width());
}
int Canvas::heightTwips() const {
    return PixelsToTwips(height());
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_->persistentImage());
    painter.drawImage(0, 0, surface_->overlayImage());
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    surface_->resizePixels(event->size().width(), event->size().height());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
    event->accept();
}

}  // namespace platform
