// Drawing through a QPainter.
#include "platform/draw/painter_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/draw/fonts.h"

namespace platform::draw {

namespace {

// Beyond this many device pixels outside the device nothing can show; lines
// are cut there, other shapes left out, so that huge coordinates never reach
// the paint engine.
constexpr double kReach = 100000.0;

Qt::PenStyle QtStyle(LineStyle style) {
    switch (style) {
        case LineStyle::Solid:
            return Qt::SolidLine;
        case LineStyle::Dash:
            return Qt::DashLine;
        case LineStyle::Dot:
            return Qt::DotLine;
        case LineStyle::DashDot:
            return Qt::DashDotLine;
        case LineStyle::DashDotDot:
            return Qt::DashDotDotLine;
    }
    return Qt::SolidLine;
}

// The dash pattern of a style in fixed lengths (device pixels per unit), in
// the pen widths Qt counts patterns in.
QList<qreal> FixedPattern(LineStyle style, double unit, double width) {
    const double w = std::max(1.0, width);
    const double dot = std::max(unit, w) / w;
    const double dash = std::max(4 * unit, 2 * w) / w;
    const double gap = std::max(2 * unit, 1.5 * w) / w;
    switch (style) {
        case LineStyle::Dot:
            return {dot, gap};
        case LineStyle::Dash:
            return {dash, gap};
        case LineStyle::DashDot:
            return {dash, gap, dot, gap};
        case LineStyle::DashDotDot:
            return {dash, gap, dot, gap, dot, gap};
        case LineStyle::Solid:
            break;
    }
    return {};
}

QPen QtPen(const Pen& pen, double lineScale, double patternUnit) {
    QPen result(ToQColor(pen.color));
    result.setStyle(QtStyle(pen.style));
    // Width 0 stays the thinnest line of the device.
    result.setWidth(pen.width <= 0 ? pen.width
                                   : std::max(1, static_cast<int>(std::lround(pen.width * lineScale))));
    result.setCapStyle(Qt::FlatCap);
    if (patternUnit > 0 && pen.style != LineStyle::Solid)
        result.setDashPattern(FixedPattern(pen.style, patternUnit, result.widthF()));
    return result;
}

// Cuts the segment to the rectangle [lo, hi]² (Liang-Barsky); false when
// nothing of it lies inside. A cut end lies exactly on the edge that cut it,
// so that lines from far away keep their course.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double loX, double loY, double hiX,
                 double hiY) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - loX, hiX - x1, y1 - loY, hiY - y1};
    const double edge[4] = {loX, hiX, loY, hiY};
    double t0 = 0.0;
    double t1 = 1.0;
    int edge0 = -1;
    int edge1 = -1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1) return false;
            if (t > t0) {
                t0 = t;
                edge0 = i;
            }
        } else {
            if (t < t0) return false;
            if (t < t1) {
                t1 = t;
                edge1 = i;
            }
        }
    }
    auto cut = [&](double t, int i, double& x, double& y) {
        if (i < 2) {
            x = edge[i];
            y = y1 + t * dy;
        } else {
            x = x1 + t * dx;
            y = edge[i];
        }
    };
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (edge0 >= 0) cut(t0, edge0, ax, ay);
    if (edge1 >= 0) cut(t1, edge1, bx, by);
    x1 = ax;
    y1 = ay;
    x2 = bx;
    y2 = by;
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

// Whether a text can be drawn from kept glyphs: one plain line (line breaks
// and tabs lay out otherwise there) in a font without decorations.
bool CanKeepLayout(const QString& text, const FontSpec& font) {
    if (text.isEmpty() || font.underline) return false;
    for (QChar c : text)
        if (c.unicode() < 0x20) return false;
    return true;
}

}  // namespace

QColor ToQColor(ColorValue color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

ColorValue FromQColor(const QColor& color) {
    return Rgb(color.red(), color.green(), color.blue());
}

PainterSurface::PainterSurface(double pixelsPerTwip) : pixelsPerTwip_(pixelsPerTwip) {}

void PainterSurface::setResolution(double pixelsPerTwip, double lineScale) {
    pixelsPerTwip_ = pixelsPerTwip;
    lineScale_ = lineScale > 0 ? lineScale : 1.0;
    fonts_.clear();
    painterFont_.reset();
    painterPen_.reset();
}

void PainterSurface::painterBegan() {
    tracksPainter_ = true;
    painterFont_.reset();
    painterPen_.reset();
}

void PainterSurface::applyPen(QPainter& painter, const Pen& pen) {
    if (tracksPainter_ && painterPen_ == pen) return;
    painter.setPen(QtPen(pen, lineScale_, patternUnit_));
    painterPen_ = pen;
}

PainterSurface::DeviceFontEntry& PainterSurface::entryFor(const FontSpec& spec) const {
    if (!fonts_.empty() && fonts_.front().spec == spec) return fonts_.front();
    auto found =
        std::find_if(fonts_.begin(), fonts_.end(), [&spec](const auto& e) { return e.spec == spec; });
    if (found == fonts_.end()) {
        constexpr std::size_t kFontsKept = 8;
        if (fonts_.size() >= kFontsKept) fonts_.pop_back();
        QFont font = DeviceFont(spec, pixelsPerTwip_);
        QFontMetricsF metrics(font);
        fonts_.insert(fonts_.begin(), DeviceFontEntry{spec, std::move(font), std::move(metrics), {}, {}});
    } else {
        std::rotate(fonts_.begin(), found, found + 1);
    }
    return fonts_.front();
}

double PainterSurface::textWidth(const QString& text) const {
    DeviceFontEntry& entry = entryFor(font());
    auto width = entry.widths.constFind(text);
    if (width == entry.widths.cend()) {
        constexpr qsizetype kWidthsKept = 4096;
        if (entry.widths.size() >= kWidthsKept) entry.widths.clear();
        width = entry.widths.insert(text, entry.metrics.horizontalAdvance(text));
    }
    return *width / pixelsPerTwip_;
}

double PainterSurface::textHeight(const QString&) const {
    return deviceMetrics(font()).height() / pixelsPerTwip_;
}

void PainterSurface::doLine(Layer layer, double x1, double y1, double x2, double y2, const Pen& pen) {
    double ax = toDeviceX(x1);
    double ay = toDeviceY(y1);
    double bx = toDeviceX(x2);
    double by = toDeviceY(y2);
    if (!ClipSegment(ax, ay, bx, by, -kReach, -kReach, deviceWidth() + kReach, deviceHeight() + kReach))
        return;
    QPainter* painter = beginLayer(layer);
    if (!painter) return;
    applyPen(*painter, pen);
    painter->drawLine(QPointF(ax, ay), QPointF(bx, by));
    endLayer(layer);
}

void PainterSurface::doRectangle(Layer layer, double x1, double y1, double x2, double y2, const Pen& pen,
                                 bool filled) {
    const double lo = -kReach;
    auto clampX = [&](double v) { return std::clamp(v, lo, deviceWidth() + kReach); };
    auto clampY = [&](double v) { return std::clamp(v, lo, deviceHeight() + kReach); };
    const QRectF rect = QRectF(QPointF(clampX(toDeviceX(x1)), clampY(toDeviceY(y1))),
                               QPointF(clampX(toDeviceX(x2)), clampY(toDeviceY(y2))))
                            .normalized();
    QPainter* painter = beginLayer(layer);
    if (!painter) return;
    if (filled) {
        painter->fillRect(rect, ToQColor(pen.color));
    } else {
        applyPen(*painter, pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect);
    }
    endLayer(layer);
}

void PainterSurface::doPoint(Layer layer, double x, double y, ColorValue color) {
    const double dx = toDeviceX(x);
    const double dy = toDeviceY(y);
    if (dx < -1 || dy < -1 || dx > deviceWidth() + 1 || dy > deviceHeight() + 1) return;
    QPainter* painter = beginLayer(layer);
    if (!painter) return;
    if (lineScale_ > 1.0) {
        // A pixel of the drawing covers more than one device pixel.
        const double side = std::round(lineScale_);
        painter->fillRect(QRectF(std::floor(dx), std::floor(dy), side, side), ToQColor(color));
    } else {
        painter->setPen(QPen(ToQColor(color), 1));
        painterPen_.reset();
        painter->drawPoint(QPointF(dx, dy));
    }
    endLayer(layer);
}

void PainterSurface::doCircle(Layer layer, double x, double y, double radius, const Pen& pen) {
    const double dx = toDeviceX(x);
    const double dy = toDeviceY(y);
    const double dr = radius * pixelsPerTwip_;
    if (dr > kReach || std::fabs(dx) > kReach + deviceWidth() || std::fabs(dy) > kReach + deviceHeight())
        return;
    QPainter* painter = beginLayer(layer);
    if (!painter) return;
    applyPen(*painter, pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QPointF(dx, dy), dr, dr);
    endLayer(layer);
}

void PainterSurface::doText(Layer layer, double x, double y, const QString& text, const FontSpec& font,
                            ColorValue color) {
    const double dx = toDeviceX(x);
    const double dy = toDeviceY(y);
    if (std::fabs(dx) > kReach + deviceWidth() || std::fabs(dy) > kReach + deviceHeight()) return;
    QPainter* painter = beginLayer(layer);
    if (!painter) return;
    DeviceFontEntry& entry = entryFor(font);
    painter->setPen(ToQColor(color));
    painterPen_.reset();
    const double baseline = dy + entry.metrics.ascent();
    if (tracksPainter_ && CanKeepLayout(text, font)) {
        // Shaped once, the text draws with the same glyphs at the same
        // places as drawText puts them.
        auto laid = entry.texts.find(text);
        if (laid == entry.texts.end()) {
            constexpr qsizetype kTextsKept = 1024;
            if (entry.texts.size() >= kTextsKept) entry.texts.clear();
            QTextLayout layout(text, entry.font);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            laid = entry.texts.insert(text, LaidText{layout.glyphRuns(), line.ascent()});
        }
        const QPointF origin(dx, baseline - laid->ascent);
        for (const QGlyphRun& run : laid->runs) painter->drawGlyphRun(origin, run);
    } else {
        if (!tracksPainter_ || painterFont_ != font) {
            painter->setFont(entry.font);
            painterFont_ = font;
        }
        painter->drawText(QPointF(dx, baseline), text);
    }
    endLayer(layer);
}

}  // namespace platform::draw
