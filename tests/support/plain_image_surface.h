// The image surface drawn the plain way, for tests that prove the image
// surface's shortcuts draw nothing different: a painter begun and ended for
// every primitive, the font set and the text shaped at every text, the
// widths measured each time. A test draws the same picture on both and
// expects the same pixels.
#pragma once

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/draw/fonts.h"
#include "platform/draw/painter_surface.h"

namespace platform::testing {

// Keeps the lasting picture and the overlay in two images of the same size. The base class asks
// beginLayer for a painter on one of them and hands it back through endLayer.
class PlainImageSurface : public draw::PainterSurface {
public:
    // Sizes below 1 become 1, since a painter cannot begin on an empty image. At the default scale
    // 15 twips make a pixel, so 1500 twips are 100 pixels.
    PlainImageSurface(int widthPixels, int heightPixels, double pixelsPerTwip = 1.0 / 15.0,
                      draw::ColorValue backColor = draw::kWhite)
        : PainterSurface(pixelsPerTwip),
          persistent_(std::max(1, widthPixels), std::max(1, heightPixels), QImage::Format_RGB32),
          overlay_(persistent_.size(), QImage::Format_ARGB32_Premultiplied) {
        setBackColor(backColor);
        persistent_.fill(draw::ToQColor(backColor));
        overlay_.fill(Qt::transparent);
    }

    double widthTwips() const override { return persistent_.width() / pixelsPerTwip(); }
    double heightTwips() const override { return persistent_.height() / pixelsPerTwip(); }
    double textWidth(const QString& text) const override {
        return QFontMetricsF(draw::DeviceFont(font(), pixelsPerTwip())).horizontalAdvance(text) /
               pixelsPerTwip();
    }
    double textHeight(const QString& = QString()) const override {
        return QFontMetricsF(draw::DeviceFont(font(), pixelsPerTwip())).height() / pixelsPerTwip();
    }

    const QImage& persistentImage() const { return persistent_; }
    const QImage& overlayImage() const { return overlay_; }
    // Works on a copy, so the overlay never gets into the lasting picture.
    QImage composedImage() const {
        QImage image = persistent_.copy();
        QPainter p(&image);
        p.drawImage(0, 0, overlay_);
        return image;
    }

protected:
    // Null when the painter cannot begin, which includes a layer not yet ended: one painter serves
    // both images.
    QPainter* beginLayer(draw::Layer layer) override {
        if (!painter_.begin(layer == draw::Layer::Overlay ? &overlay_ : &persistent_)) return nullptr;
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
        return &painter_;
    }
    void endLayer(draw::Layer) override { painter_.end(); }
    double deviceWidth() const override { return persistent_.width(); }
    double deviceHeight() const override { return persistent_.height(); }
    // Clearing the lasting picture clears the overlay as well; clearing the overlay leaves the
    // picture as it is.
    void doClear(draw::Layer layer, draw::ColorValue backColor) override {
        overlay_.fill(Qt::transparent);
        if (layer == draw::Layer::Persistent) persistent_.fill(draw::ToQColor(backColor));
    }
    void doText(draw::Layer layer, double x, double y, const QString& text, const draw::FontSpec& spec,
                draw::ColorValue color) override {
        const double dx = toDeviceX(x);
        const double dy = toDeviceY(y);
        // Text starting more than 100,000 pixels beyond the picture's size, either way, is left
        // out. For a width of 640 that is past 100,640.
        if (std::fabs(dx) > 100000.0 + deviceWidth() || std::fabs(dy) > 100000.0 + deviceHeight()) return;
        QPainter* painter = beginLayer(layer);
        if (!painter) return;
        const QFont font = draw::DeviceFont(spec, pixelsPerTwip());
        painter->setFont(font);
        painter->setPen(draw::ToQColor(color));
        // The y given is the top of the text but drawText wants the baseline, so the ascent is
        // added.
        painter->drawText(QPointF(dx, dy + QFontMetricsF(font).ascent()), text);
        endLayer(layer);
    }

private:
    QImage persistent_;
    QImage overlay_;
    // Declared last, so it is destroyed before the images it paints on.
    QPainter painter_;
};

}  // namespace platform::testing
