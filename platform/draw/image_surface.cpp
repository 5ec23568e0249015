// The two-layer image surface.
#include "platform/draw/image_surface.h"

#include <algorithm>

namespace platform::draw {

// Sizes below one pixel are raised to 1, since a painter cannot begin on a QImage of zero size.
// The overlay takes its size from persistent_, which is declared before it and so is already
// built.
ImageSurface::ImageSurface(int widthPixels, int heightPixels, double pixelsPerTwip, ColorValue backColor)
    : PainterSurface(pixelsPerTwip),
      persistent_(std::max(1, widthPixels), std::max(1, heightPixels), QImage::Format_RGB32),
      overlay_(persistent_.size(), QImage::Format_ARGB32_Premultiplied) {
    setBackColor(backColor);
    persistent_.fill(ToQColor(backColor));
    overlay_.fill(Qt::transparent);
}

ImageSurface::~ImageSurface() {
    settle();
}

// Const, with painter_ mutable, so that the reading accessors can call it. The next beginLayer
// starts a fresh painter.
void ImageSurface::settle() const {
    if (painter_.isActive()) painter_.end();
}

void ImageSurface::resizePixels(int widthPixels, int heightPixels) {
    const QSize size(std::max(1, widthPixels), std::max(1, heightPixels));
    if (size == persistent_.size()) return;
    // The painter has to let go of the old images before they are read and replaced below.
    settle();
    QImage persistent(size, QImage::Format_RGB32);
    persistent.fill(ToQColor(backColor()));
    QImage overlay(size, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::transparent);
    {
        QPainter p(&persistent);
        p.drawImage(0, 0, persistent_);
    }
    {
        QPainter p(&overlay);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, overlay_);
    }
    persistent_ = std::move(persistent);
    overlay_ = std::move(overlay);
    notify();
}

void ImageSurface::setResolution(int widthPixels, int heightPixels, double pixelsPerTwip, double lineScale) {
    // At an unchanged resolution the pixels are copied one to one, which spares them the smoothing
    // below.
    if (pixelsPerTwip == this->pixelsPerTwip() && lineScale == this->lineScale()) {
        resizePixels(widthPixels, heightPixels);
        return;
    }
    settle();
    // Taken before the base class stores the new resolution. Going from 1/15 to 2/15 gives a
    // factor of 2, so an image 800 pixels wide is placed 1600 wide, whatever the new width is; any
    // area beyond it keeps the back colour.
    const double factor = pixelsPerTwip / this->pixelsPerTwip();
    const QSize size(std::max(1, widthPixels), std::max(1, heightPixels));
    QImage persistent(size, QImage::Format_RGB32);
    persistent.fill(ToQColor(backColor()));
    QImage overlay(size, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::transparent);
    const QRectF placed(0, 0, persistent_.width() * factor, persistent_.height() * factor);
    {
        QPainter p(&persistent);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(placed, persistent_);
    }
    {
        QPainter p(&overlay);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(placed, overlay_);
    }
    persistent_ = std::move(persistent);
    overlay_ = std::move(overlay);
    PainterSurface::setResolution(pixelsPerTwip, lineScale);
    notify();
}

void ImageSurface::restorePersistentImage(const QImage& image) {
    // The format has to match too, so persistent_ stays RGB32.
    if (image.size() != persistent_.size() || image.format() != persistent_.format()) return;
    settle();
    persistent_ = image;
    overlay_.fill(Qt::transparent);
    notify();
}

QImage ImageSurface::composedImage() const {
    settle();
    // A deep copy, so that painting the overlay onto it leaves persistent_ as it was.
    QImage image = persistent_.copy();
    QPainter p(&image);
    p.drawImage(0, 0, overlay_);
    return image;
}

QPainter* ImageSurface::beginLayer(Layer layer) {
    if (painter_.isActive() && paintedLayer_ == layer) return &painter_;
    settle();
    if (!painter_.begin(&imageOf(layer))) return nullptr;
    paintedLayer_ = layer;
    painterBegan();
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    return &painter_;
}

// Leaves the painter open for the next primitive; a handler that reads the images through the
// accessors settles it first.
void ImageSurface::endLayer(Layer) {
    notify();
}

// Clearing the persistent layer empties the overlay as well, while clearing the overlay leaves the
// persistent image alone.
void ImageSurface::doClear(Layer layer, ColorValue backColor) {
    settle();
    overlay_.fill(Qt::transparent);
    if (layer == Layer::Persistent) persistent_.fill(ToQColor(backColor));
    notify();
}

void ImageSurface::notify() {
    if (changed_) changed_();
}

}  // namespace platform::draw
