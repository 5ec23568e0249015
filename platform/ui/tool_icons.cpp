// The pictures of the tool buttons, in the colours of icon_palette.h.
#include "platform/ui/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/draw/icon_palette.h"
#include "platform/draw/painter_surface.h"

namespace platform {

namespace {

// The colour of a palette value for the painter.
QColor Colour(draw::ColorValue value) {
    return draw::ToQColor(value);
}

// A transparent pixmap of size × size logical pixels at the ratio, drawn by
// `draw` on a 32 × 32 grid.
template <class Draw>
QPixmap Icon(int size, double ratio, Draw draw) {
    const int side = std::max(1, static_cast<int>(std::lround(size * ratio)));
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    p.end();
    return pixmap;
}

// A straight arrow from `from` to `to`, its head a filled triangle of side
// about `head`, in the pen's colour.
void DrawArrow(QPainter& p, QPointF from, QPointF to, double head) {
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    if (length <= 0) return;
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    const QPointF base = to - unit * head;
    p.drawLine(from, base);
    const QColor colour = p.pen().color();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({to, base + across * (head * 0.6), base - across * (head * 0.6)}));
    p.restore();
}

// A curve from `from` to `to` bent towards the two control points, in a
// round-capped pen of the colour and width.
void DrawCurve(QPainter& p, QPointF from, QPointF c1, QPointF c2, QPointF to, const QColor& colour,
               double width) {
    QPainterPath curve;
    curve.moveTo(from);
    curve.cubicTo(c1, c2, to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve);
}

}  // namespace

QPixmap CalculatorIcon(int size, double ratio) {
    return Icon(size, ratio, [](QPainter& p) {
        // The case.
        p.setPen(QPen(Colour(draw::kIconCalculatorOutline), 1.2));
        p.setBrush(Colour(draw::kIconCalculatorCase));
        p.drawRoundedRect(QRectF(6, 2, 20, 28), 3, 3);
        // The display.
        p.setPen(Qt::NoPen);
        p.setBrush(Colour(draw::kIconDisplay));
        p.drawRect(QRectF(9, 5, 14, 6));
        p.setBrush(Colour(draw::kIconDisplayDigits));
        p.drawRect(QRectF(16, 7, 5, 2));
        // The keys: four rows of three, the last column orange.
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column) {
                p.setBrush(column == 2 ? Colour(draw::kIconCalculatorOperatorKeys)
                                       : Colour(draw::kIconCalculatorKeys));
                p.drawRoundedRect(QRectF(9 + column * 5, 13.5 + row * 4, 3.6, 2.8), 0.8, 0.8);
            }
        }
    });
}

QPixmap SpreadsheetIcon(int size, double ratio) {
    return Icon(size, ratio, [](QPainter& p) {
        // The sheet with its header row and column.
        const QRectF sheet(5, 4, 24, 24);
        p.setPen(QPen(Colour(draw::kIconSheetOutline), 1.2));
        p.setBrush(Colour(draw::kWhite));
        p.drawRect(sheet);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour(draw::kIconSheetHeaderRow));
        p.drawRect(QRectF(5, 4, 24, 5));
        p.setBrush(Colour(draw::kIconSheetHeaderColumn));
        p.drawRect(QRectF(5, 9, 5, 19));
        // The cells.
        p.setPen(QPen(Colour(draw::kIconSheetRules), 0.8));
        for (double y = 13.75; y < 28; y += 4.75) p.drawLine(QPointF(5, y), QPointF(29, y));
        for (double x = 10; x < 29; x += 6.3) p.drawLine(QPointF(x, 9), QPointF(x, 28));
        // The arrow of the data going in.
        QPainterPath arrow;
        arrow.moveTo(1, 17);
        arrow.lineTo(9, 17);
        arrow.lineTo(9, 13.5);
        arrow.lineTo(15, 20);
        arrow.lineTo(9, 26.5);
        arrow.lineTo(9, 23);
        arrow.lineTo(1, 23);
        arrow.closeSubpath();
        p.setPen(QPen(Colour(draw::kWhite), 1.0));
        p.setBrush(Colour(draw::kIconBlue));
        p.drawPath(arrow);
    });
}

QPixmap GraphIcon(int size, double ratio) {
    return Icon(size, ratio, [](QPainter& p) {
        // The paper with a light grid.
        p.setPen(QPen(Colour(draw::kIconGraphOutline), 1.2));
        p.setBrush(Colour(draw::kWhite));
        p.drawRect(QRectF(2, 2, 28, 28));
        p.setPen(QPen(Colour(draw::kIconGraphGrid), 0.8));
        for (double at = 12; at < 28; at += 5) {
            p.drawLine(QPointF(at, 4), QPointF(at, 25));
            p.drawLine(QPointF(7, at - 3), QPointF(28, at - 3));
        }
        // The axes.
        p.setPen(QPen(Colour(draw::kIconInk), 1.8, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(7, 4), QPointF(7, 25));
        p.drawLine(QPointF(7, 25), QPointF(28, 25));
        // The curve rising and bending over, and its way back down.
        DrawCurve(p, {7, 25}, {11, 13}, {17, 8}, {27, 7}, Colour(draw::kIconBlue), 2.4);
        p.setPen(QPen(Colour(draw::kIconGraphReturn), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(27, 7), QPointF(19, 25));
    });
}

QPixmap PrinterIcon(int size, double ratio) {
    return Icon(size, ratio, [](QPainter& p) {
        const QPen outline(Colour(draw::kIconPrinterOutline), 1.2);
        // The sheet going in at the back.
        p.setPen(outline);
        p.setBrush(Colour(draw::kWhite));
        p.drawRect(QRectF(9, 2, 14, 11));
        // The body, its paper slot and its lamp.
        p.setBrush(Colour(draw::kIconPrinterBody));
        p.drawRoundedRect(QRectF(2, 11, 28, 13), 2.5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour(draw::kIconPrinterSlot));
        p.drawRect(QRectF(7, 19, 18, 2));
        p.setBrush(Colour(draw::kIconPrinterLamp));
        p.drawEllipse(QPointF(26, 15), 1.6, 1.6);
        // The printed sheet coming out at the front.
        p.setPen(outline);
        p.setBrush(Colour(draw::kWhite));
        p.drawRect(QRectF(8, 20, 16, 10));
        p.setPen(QPen(Colour(draw::kIconBlue), 1.4));
        p.drawLine(QPointF(11, 24), QPointF(21, 24));
        p.drawLine(QPointF(11, 27), QPointF(18, 27));
    });
}

QPixmap InstrumentIcon(int size, double ratio) {
    return Icon(size, ratio, [](QPainter& p) {
        // The cable.
        DrawCurve(p, {16, 24}, {16, 30}, {24, 27}, {30, 30}, Colour(draw::kIconInstrumentCable), 2.0);
        // The case.
        p.setPen(QPen(Colour(draw::kIconInstrumentOutline), 1.2));
        p.setBrush(Colour(draw::kIconInstrumentCase));
        p.drawRoundedRect(QRectF(2, 4, 28, 21), 3, 3);
        // The dial with its scale and needle.
        const QPointF centre(12, 16);
        p.setPen(QPen(Colour(draw::kIconInstrumentDialInk), 1.0));
        p.setBrush(Colour(draw::kWhite));
        p.drawEllipse(centre, 7.5, 7.5);
        p.setPen(QPen(Colour(draw::kIconInstrumentDialInk), 1.0));
        for (int tick = 0; tick <= 4; ++tick) {
            const double angle = (150 - tick * 30) * 3.14159265358979 / 180;
            const QPointF way(std::cos(angle), -std::sin(angle));
            p.drawLine(centre + way * 5, centre + way * 7);
        }
        p.setPen(QPen(Colour(draw::kIconInstrumentNeedle), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, centre + QPointF(4.2, -4.2));
        p.setPen(Qt::NoPen);
        p.setBrush(Colour(draw::kIconInstrumentDialInk));
        p.drawEllipse(centre, 1.4, 1.4);
        // The reading on its display and two keys.
        p.setBrush(Colour(draw::kIconDisplay));
        p.drawRect(QRectF(21, 8, 7, 5));
        p.setBrush(Colour(draw::kIconDisplayDigits));
        p.drawRect(QRectF(23.5, 9.8, 3.5, 1.6));
        p.setBrush(Colour(draw::kIconInstrumentKeys));
        p.drawRoundedRect(QRectF(21, 16, 3, 3), 0.6, 0.6);
        p.drawRoundedRect(QRectF(25, 16, 3, 3), 0.6, 0.6);
    });
}

QPixmap AveragesIcon(int size, double ratio) {
    return Icon(size, ratio, [](QPainter& p) {
        // The bars on their base line.
        const double heights[4] = {12, 21, 8, 16};
        p.setPen(QPen(Colour(draw::kIconAveragesBarOutline), 1.0));
        p.setBrush(Colour(draw::kIconAveragesBars));
        double sum = 0;
        for (int k = 0; k < 4; ++k) {
            p.drawRect(QRectF(3.5 + k * 6.5, 28 - heights[k], 5, heights[k]));
            sum += heights[k];
        }
        p.setPen(QPen(Colour(draw::kIconInk), 1.6, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(2, 28), QPointF(30, 28));
        // The line of their mean.
        const double mean = 28 - sum / 4;
        p.setPen(QPen(Colour(draw::kIconRed), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(1.5, mean), QPointF(30.5, mean));
    });
}

QPixmap FrictionLossIcon(int size, double ratio) {
    return Icon(size, ratio, [](QPainter& p) {
        // The ground below its surface line.
        p.setPen(Qt::NoPen);
        p.setBrush(Colour(draw::kIconFrictionGround));
        p.drawRect(QRectF(1, 12, 30, 19));
        p.setPen(QPen(Colour(draw::kIconFrictionGroundSurface), 1.6));
        p.drawLine(QPointF(1, 12), QPointF(31, 12));
        p.setPen(QPen(Colour(draw::kIconFrictionGroundHatching), 0.9));
        for (double x = 18; x < 31; x += 4) p.drawLine(QPointF(x, 12), QPointF(x - 3, 16));
        // The tendon from its head at the surface down to the anchor body.
        const QPointF head(9, 12);
        const QPointF end(25, 29);
        p.setPen(QPen(Colour(draw::kIconFrictionTendon), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(head, end);
        p.setPen(QPen(Colour(draw::kIconFrictionAnchorBody), 5.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19.5, 23.2), end);
        // The bearing plate across the head.
        p.setPen(QPen(Colour(draw::kIconInk), 2.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(5, 12), QPointF(13, 12));
        // The pull on the head, and the friction against it along the tendon.
        p.setPen(QPen(Colour(draw::kIconRed), 2.2, Qt::SolidLine, Qt::FlatCap));
        DrawArrow(p, head, QPointF(2.5, 2), 5.5);
        p.setPen(QPen(Colour(draw::kIconBlue), 2.0, Qt::SolidLine, Qt::FlatCap));
        DrawArrow(p, QPointF(7, 18.5), QPointF(14.5, 26.5), 5.0);
    });
}

}  // namespace platform
