// Drawing through a QPainter.
#include "platform/draw/painter_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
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
    // Qt multiplies pattern entries by the pen width, hence the division by w. With unit 3 and
    // width 1 the dot, dash and gap are 3, 12 and 6; with width 6 they are 1, 2 and 1.5, which is
    // 6, 12 and 9 device pixels. A width of 0 counts as 1.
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
    // Qt's default square cap would lengthen lines and dashes by half the pen width at each end.
    result.setCapStyle(Qt::FlatCap);
    // Comes after setStyle and setWidth: setDashPattern turns the style into a custom one, and the
    // pattern is computed from the final width.
    if (patternUnit > 0 && pen.style != LineStyle::Solid)
        result.setDashPattern(FixedPattern(pen.style, patternUnit, result.widthF()));
    return result;
}

// Cuts the segment to the rectangle [lo, hi]² (Liang-Barsky); false when
// nothing of it lies inside. A cut end lies exactly on the edge that cut it,
// so that lines from far away keep their course.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double loX, double loY, double hiX,
                 double hiY) {
    // A point of the segment is (x1 + t·dx, y1 + t·dy) with t from 0 to 1. Entry i of p, q and
    // edge belongs to one side (low x, high x, low y, high y), and the point is inside that side
    // where t·p <= q. For x from -300 to 100 and loX = -100, p is -400 and q is -200, so the
    // segment enters at t = 0.5, where x is -100.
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
        // The segment runs parallel to this side: it lies wholly outside it or is not cut by it. A
        // segment of zero length takes this branch for all four sides.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment enters through this side, which can only raise t0; a
        // positive one means it leaves, which can only lower t1. Once the two cross, nothing is
        // left inside.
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
    // Both ends are worked out in copies, because cut reads x1 and y1 by reference and the second
    // cut still needs the original start.
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (edge0 >= 0) cut(t0, edge0, ax, ay);
    if (edge1 >= 0) cut(t1, edge1, bx, by);
    x1 = ax;
    y1 = ay;
    x2 = bx;
    y2 = by;
    // NaN fails the comparisons in the loop and gets through it uncut, so it is caught here.
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

}  // namespace

QColor ToQColor(ColorValue color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

// The alpha of the colour is dropped.
ColorValue FromQColor(const QColor& color) {
    return Rgb(color.red(), color.green(), color.blue());
}

PainterSurface::PainterSurface(double pixelsPerTwip) : pixelsPerTwip_(pixelsPerTwip) {}

void PainterSurface::setResolution(double pixelsPerTwip, double lineScale) {
    pixelsPerTwip_ = pixelsPerTwip;
    lineScale_ = lineScale > 0 ? lineScale : 1.0;
    // The cache is keyed by the font spec alone, while its pixel size depends on the resolution;
    // without the reset, texts would keep the old size.
    cachedSpec_.reset();
    cachedMetrics_.reset();
}

// An empty cachedSpec_ differs from every spec, so the first call after a reset builds the font.
// The reference points into the cache, and a call with another spec changes what it refers to.
const QFont& PainterSurface::deviceFont(const FontSpec& spec) const {
    if (cachedSpec_ != spec) {
        cachedFont_ = DeviceFont(spec, pixelsPerTwip_);
        cachedMetrics_.emplace(cachedFont_);
        cachedSpec_ = spec;
    }
    return cachedFont_;
}

const QFontMetricsF& PainterSurface::deviceMetrics(const FontSpec& spec) const {
    // Called for its effect: it fills cachedMetrics_ for this spec.
    deviceFont(spec);
    return *cachedMetrics_;
}

// Measured in device pixels with the surface's current font, then turned back into twips: 30
// pixels at 1/15 pixel per twip are 450 twips.
double PainterSurface::textWidth(const QString& text) const {
    return deviceMetrics(font()).horizontalAdvance(text) / pixelsPerTwip_;
}

// The height of one line of the current font, whatever the text.
double PainterSurface::textHeight(const QString&) const {
    return deviceMetrics(font()).height() / pixelsPerTwip_;
}

void PainterSurface::doLine(Layer layer, double x1, double y1, double x2, double y2, const Pen& pen) {
    double ax = toDeviceX(x1);
    double ay = toDeviceY(y1);
    double bx = toDeviceX(x2);
    double by = toDeviceY(y2);
    // Clipping comes before beginLayer, so a line out of reach neither begins a painter nor
    // reports a change.
    if (!ClipSegment(ax, ay, bx, by, -kReach, -kReach, deviceWidth() + kReach, deviceHeight() + kReach))
        return;
    QPainter* painter = beginLayer(layer);
    if (!painter) return;
    painter->setPen(QtPen(pen, lineScale_, patternUnit_));
    painter->drawLine(QPointF(ax, ay), QPointF(bx, by));
    endLayer(layer);
}

// Each corner is clamped on its own, so a huge rectangle still covers the device: on a device 800
// pixels wide, an x of 5,000,000 becomes 100,800. The corners may come in any order, as
// normalized() sorts them.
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
        // A filled rectangle uses only the pen's colour; its width and style play no part.
        painter->fillRect(rect, ToQColor(pen.color));
    } else {
        painter->setPen(QtPen(pen, lineScale_, patternUnit_));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect);
    }
    endLayer(layer);
}

void PainterSurface::doPoint(Layer layer, double x, double y, ColorValue color) {
    const double dx = toDeviceX(x);
    const double dy = toDeviceY(y);
    // One pixel of margin keeps points that rounding could still bring onto the edge.
    if (dx < -1 || dy < -1 || dx > deviceWidth() + 1 || dy > deviceHeight() + 1) return;
    QPainter* painter = beginLayer(layer);
    if (!painter) return;
    if (lineScale_ > 1.0) {
        // A pixel of the drawing covers more than one device pixel.
        const double side = std::round(lineScale_);
        // The block starts on a whole device pixel: at scale 2, the point (10.6, 4.2) fills 10 to
        // 12 across and 4 to 6 down.
        painter->fillRect(QRectF(std::floor(dx), std::floor(dy), side, side), ToQColor(color));
    } else {
        painter->setPen(QPen(ToQColor(color), 1));
        painter->drawPoint(QPointF(dx, dy));
    }
    endLayer(layer);
}

void PainterSurface::doCircle(Layer layer, double x, double y, double radius, const Pen& pen) {
    const double dx = toDeviceX(x);
    const double dy = toDeviceY(y);
    // A length, so it is scaled without subtracting the origin as toDeviceX does.
    const double dr = radius * pixelsPerTwip_;
    if (dr > kReach || std::fabs(dx) > kReach + deviceWidth() || std::fabs(dy) > kReach + deviceHeight())
        return;
    QPainter* painter = beginLayer(layer);
    if (!painter) return;
    painter->setPen(QtPen(pen, lineScale_, patternUnit_));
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
    painter->setFont(deviceFont(font));
    painter->setPen(ToQColor(color));
    // The given y is the top of the text, but drawText expects the baseline, so the ascent is
    // added: a top at 100 with an ascent of 12 puts the baseline at 112.
    painter->drawText(QPointF(dx, dy + deviceMetrics(font).ascent()), text);
    endLayer(layer);
}

}  // namespace platform::draw
