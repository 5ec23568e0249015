// The screen canvas.
#include "platform/ui/canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "platform/ui/window.h"

namespace platform {

Canvas::Canvas(QWidget* parent)
    : QWidget(parent),
      surface_(std::make_unique<draw::ImageSurface>(std::max(1, width()), std::max(1, height()),
                                                    1.0 / kTwipsPerPixel, draw::kWhite)) {
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    fitImages();
    announcedRatio_ = ratio_;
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

void Canvas::announceResolution() {
    if (ratio_ == announcedRatio_) return;
    announcedRatio_ = ratio_;
    emit ResolutionChange();
}

void Canvas::watchWindow() {
    QWindow* handle = window()->windowHandle();
    if (handle == watched_) return;
    if (watched_) disconnect(watched_, &QWindow::screenChanged, this, &Canvas::screenChanged);
    watched_ = handle;
    if (handle) connect(handle, &QWindow::screenChanged, this, &Canvas::screenChanged);
}

void Canvas::screenChanged() {
    // The window may have been painted on the new screen before the signal
    // came: the images are fitted then, and only the owner's drawing is due.
    fitImages();
    announceResolution();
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
    // A density that changed without a change of screen makes the images
    // anew here; the owner draws again once the paint is over.
    if (devicePixelRatioF() != ratio_) {
        fitImages();
        QTimer::singleShot(0, this, &Canvas::announceResolution);
    }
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

void Canvas::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    watchWindow();
    // A window shown on another screen than the one it was made for.
    if (devicePixelRatioF() != ratio_) {
        fitImages();
        QTimer::singleShot(0, this, &Canvas::announceResolution);
    }
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
    event->accept();
}

}  // namespace platform
