// A surface that draws through a QPainter on a paint device (an image, a
// printer page), the device having a fixed number of pixels per twip. Texts
// are measured with the installed faces at the device's resolution.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <optional>
#include <vector>

#include "platform/draw/surface.h"

class QPainter;

namespace platform::draw {

QColor ToQColor(ColorValue color);
ColorValue FromQColor(const QColor& color);

class PainterSurface : public Surface {
public:
    explicit PainterSurface(double pixelsPerTwip);

    double pixelsPerTwip() const { return pixelsPerTwip_; }
    // Device pixels per pixel of a pen's width.
    double lineScale() const { return lineScale_; }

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
    // Dotted and dashed lines in fixed lengths of this many device pixels
    // per unit (a dot one unit long, at least the line's width, its gap two
    // units, at least one and a half widths), so that the pattern shows at
    // every line width; 0, the default, keeps the patterns of the device,
    // which scale with the width.
    void setPatternUnit(double devicePixels) {
        patternUnit_ = devicePixels;
        painterPen_.reset();
    }

    // A device that keeps its painter active across primitives (the image
    // surface) calls this whenever that painter begins anew: the font set on
    // it is then known until the next begin, and a text in the same font
    // does not set it again, nor does a line in the same pen; the texts it
    // draws are shaped once and kept.
    // Devices that never call it have the font set and the text shaped for
    // every text.
    void painterBegan();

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
    // A font spec at this resolution: the device font, its metrics and the
    // texts laid out in it. A drawing uses a few fonts and draws the same
    // numbers over and over (tick labels, the loads beside the points), so
    // each text is shaped once and then only drawn.
    struct LaidText {
        QList<QGlyphRun> runs;
        double ascent = 0;  // of the laid line, which the runs hang from
    };
    struct DeviceFontEntry {
        FontSpec spec;
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, LaidText> texts;
        QHash<QString, double> widths;  // device pixels
    };
    DeviceFontEntry& entryFor(const FontSpec& spec) const;
    const QFontMetricsF& deviceMetrics(const FontSpec& spec) const { return entryFor(spec).metrics; }

    double pixelsPerTwip_;
    double lineScale_ = 1.0;
    double patternUnit_ = 0;
    // Most recently used first.
    mutable std::vector<DeviceFontEntry> fonts_;
    // Sets the pen of a line, box or circle unless the active painter has
    // it already (see painterBegan).
    void applyPen(QPainter& painter, const Pen& pen);

    // The font and the line pen set on the active painter (see painterBegan).
    bool tracksPainter_ = false;
    std::optional<FontSpec> painterFont_;
    std::optional<Pen> painterPen_;
};

}  // namespace platform::draw
