// A surface that draws through a QPainter on a paint device (an image, a
// printer page), the device having a fixed number of pixels per twip. Texts
// are measured with the installed faces at the device's resolution.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <optional>

#include "platform/draw/surface.h"

class QPainter;

namespace platform::draw {

QColor ToQColor(ColorValue color);
ColorValue FromQColor(const QColor& color);

class PainterSurface : public Surface {
public:
    explicit PainterSurface(double pixelsPerTwip);

    double pixelsPerTwip() const { return pixelsPerTwip_; }

    double textWidth(const QString& text) const override;
    double textHeight(const QString& text = QString()) const override;

protected:
    // An active painter on the layer's device for one primitive, and its end.
    // A device without an overlay returns the page's painter for both layers.
    // Null: the primitive is not drawn.
    virtual QPainter* beginLayer(Layer layer) = 0;
    virtual void endLayer(Layer layer) = 0;
    // The device's size in its pixels (the area lines are clipped against).
    virtual double deviceWidth() const = 0;
    virtual double deviceHeight() const = 0;

    // A new resolution: pixels per twip, and device pixels per pixel of a
    // pen's width (a screen of a higher density draws a 1-pixel line with
    // more device pixels).
    void setResolution(double pixelsPerTwip, double lineScale);
    double lineScale() const { return lineScale_; }
    // Dotted and dashed lines in fixed lengths of this many device pixels
    // per unit (a dot one unit long, at least the line's width, its gap two
    // units, at least one and a half widths), so that the pattern shows at
    // every line width; 0, the default, keeps the patterns of the device,
    // which scale with the width.
    void setPatternUnit(double devicePixels) { patternUnit_ = devicePixels; }

    // From the calls' coordinates to device pixels.
    double toDeviceX(double x) const { return (x - originLeft()) * pixelsPerTwip_; }
    double toDeviceY(double y) const { return (y - originTop()) * pixelsPerTwip_; }

    void doLine(Layer layer, double x1, double y1, double x2, double y2, const Pen& pen) override;
    void doRectangle(Layer layer, double x1, double y1, double x2, double y2, const Pen& pen,
                     bool filled) override;
    void doPoint(Layer layer, double x, double y, ColorValue color) override;
    void doCircle(Layer layer, double x, double y, double radius, const Pen& pen) override;
    void doText(Layer layer, double x, double y, const QString& text, const FontSpec& font,
                ColorValue color) override;

private:
    // The device font of a font spec and its metrics; the last one is kept,
    // as a drawing sets its font once and then draws and measures many texts.
    const QFont& deviceFont(const FontSpec& spec) const;
    const QFontMetricsF& deviceMetrics(const FontSpec& spec) const;

    double pixelsPerTwip_;
    double lineScale_ = 1.0;
    double patternUnit_ = 0;
    mutable std::optional<FontSpec> cachedSpec_;
    mutable QFont cachedFont_;
    mutable std::optional<QFontMetricsF> cachedMetrics_;
};

}  // namespace platform::draw
