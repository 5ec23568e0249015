// The screen canvas.
#include "platform/ui/canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <cmath>

#include "platform/ui/window.h"

namespace platform {

Canvas::Canvas(QWidget* parent)
    : QWidget(parent),
      surface_(std::make_unique<draw::ImageSurface>(std::max(1, width()), std::max(1, height()),
                                                    1.0 / kTwipsPerPixel, draw::kWhite)) {
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    fitImages();
    surface_->setChangedHandler([this] { scheduleRepaint(); });
}

void Canvas::scheduleRepaint() {
    // A drawing of thousands of primitives asks once; the paint that follows
    // shows them all.
    if (repaintPending_) return;
    if (isVisible() && updatesEnabled()) repaintPending_ = true;
    update();
}

void Canvas::fitImages() {
    ratio_ = std::max(1.0, devicePixelRatioF());
    const int w = std::max(1, static_cast<int>(std::lround(width() * ratio_)));
    const int h = std::max(1, static_cast<int>(std::lround(height() * ratio_)));
    surface_->setResolution(w, h, ratio_ / kTwipsPerPixel, ratio_);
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
    repaintPending_ = false;
    // A move to a screen of another density makes the images anew.
    if (devicePixelRatioF() != ratio_) fitImages();
    // The images hold the device pixels of the area: drawn over the logical
    // area, each image pixel falls on one device pixel.
    QPainter painter(this);
    const QRectF area(0, 0, surface_->widthPixels() / ratio_, surface_->heightPixels() / ratio_);
    painter.drawImage(area, surface_->persistentImage());
    painter.drawImage(area, surface_->overlayImage());
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitImages();
}

void Canvas::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ScreenChangeInternal) fitImages();
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
    event->accept();
}

}  // namespace platform
