// A surface on two images: the persistent image and a transparent overlay
// over it. The screen canvas shows it; it also serves for screenshots and
// exported pictures.
#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "platform/draw/painter_surface.h"

namespace platform::draw {

class ImageSurface : public PainterSurface {
public:
    // Size in device pixels; 1/15 pixel per twip is the 96 dpi screen.
    ImageSurface(int widthPixels, int heightPixels, double pixelsPerTwip = 1.0 / 15.0,
                 ColorValue backColor = kWhite);
    ~ImageSurface() override;

    double widthTwips() const override { return persistent_.width() / pixelsPerTwip(); }
    double heightTwips() const override { return persistent_.height() / pixelsPerTwip(); }

    int widthPixels() const { return persistent_.width(); }
    int heightPixels() const { return persistent_.height(); }
    // A new size; what was drawn stays at its place, the new area takes the
    // back colour (the overlay: transparent).
    void resizePixels(int widthPixels, int heightPixels);
    // A new size at a new resolution (pixels per twip, and device pixels per
    // pixel of a pen's width): what was drawn is scaled to the new size.
    void setResolution(int widthPixels, int heightPixels, double pixelsPerTwip, double lineScale);

    const QImage& persistentImage() const {
        settle();
        return persistent_;
    }
    const QImage& overlayImage() const {
        settle();
        return overlay_;
    }
    // Puts back a persistent image taken from this surface at its present
    // size (a picture drawn before), clearing the overlay; an image of
    // another size is ignored.
    void restorePersistentImage(const QImage& image);
    // The persistent image with the overlay over it.
    QImage composedImage() const;

    // Called after every drawing call that changed an image.
    void setChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

protected:
    QPainter* beginLayer(Layer layer) override;
    void endLayer(Layer layer) override;
    double deviceWidth() const override { return persistent_.width(); }
    double deviceHeight() const override { return persistent_.height(); }
    void doClear(Layer layer, ColorValue backColor) override;

private:
    QImage& imageOf(Layer layer) { return layer == Layer::Overlay ? overlay_ : persistent_; }
    void notify();
    // Ends the painter, so that the images hold everything drawn.
    void settle() const;

    QImage persistent_;
    QImage overlay_;
    // The painter stays on the image of the layer drawn last until the
    // images are read, resized or cleared or the other layer is drawn on:
    // a drawing of thousands of primitives begins it once.
    mutable QPainter painter_;
    Layer paintedLayer_ = Layer::Persistent;
    std::function<void()> changed_;
};

}  // namespace platform::draw
