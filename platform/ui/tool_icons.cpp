// The pictures of the tool buttons.
#include "platform/ui/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace platform {

namespace {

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
        p.setPen(QPen(QColor(64, 64, 64), 1.2));
        p.setBrush(QColor(200, 200, 205));
        p.drawRoundedRect(QRectF(6, 2, 20, 28), 3, 3);
        // The display.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 110, 60));
        p.drawRect(QRectF(9, 5, 14, 6));
        p.setBrush(QColor(170, 230, 170));
        p.drawRect(QRectF(16, 7, 5, 2));
        // The keys: four rows of three, the last column orange.
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column) {
                p.setBrush(column == 2 ? QColor(240, 140, 40) : QColor(70, 70, 80));
                p.drawRoundedRect(QRectF(9 + column * 5, 13.5 + row * 4, 3.6, 2.8), 0.8, 0.8);
            }
        }
    });
}

QPixmap SpreadsheetIcon(int size, double ratio) {
    return Icon(size, ratio, [](QPainter& p) {
        // The sheet with its header row and column.
        const QRectF sheet(5, 4, 24, 24);
        p.setPen(QPen(QColor(30, 100, 50), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(sheet);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 130, 70));
        p.drawRect(QRectF(5, 4, 24, 5));
        p.setBrush(QColor(200, 230, 205));
        p.drawRect(QRectF(5, 9, 5, 19));
        // The cells.
        p.setPen(QPen(QColor(120, 170, 130), 0.8));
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
        p.setPen(QPen(Qt::white, 1.0));
        p.setBrush(QColor(0, 90, 200));
        p.drawPath(arrow);
    });
}

QPixmap GraphIcon(int size, double ratio) {
    return Icon(size, ratio, [](QPainter& p) {
        // The paper with a light grid.
        p.setPen(QPen(QColor(90, 90, 100), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 2, 28, 28));
        p.setPen(QPen(QColor(205, 215, 230), 0.8));
        for (double at = 12; at < 28; at += 5) {
            p.drawLine(QPointF(at, 4), QPointF(at, 25));
            p.drawLine(QPointF(7, at - 3), QPointF(28, at - 3));
        }
        // The axes.
        p.setPen(QPen(QColor(40, 40, 50), 1.8, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(7, 4), QPointF(7, 25));
        p.drawLine(QPointF(7, 25), QPointF(28, 25));
        // The curve rising and bending over, and its way back down.
        DrawCurve(p, {7, 25}, {11, 13}, {17, 8}, {27, 7}, QColor(0, 90, 200), 2.4);
        p.setPen(QPen(QColor(210, 40, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(27, 7), QPointF(19, 25));
    });
}

QPixmap PrinterIcon(int size, double ratio) {
    return Icon(size, ratio, [](QPainter& p) {
        const QPen outline(QColor(50, 50, 60), 1.2);
        // The sheet going in at the back.
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 2, 14, 11));
        // The body, its paper slot and its lamp.
        p.setBrush(QColor(130, 135, 150));
        p.drawRoundedRect(QRectF(2, 11, 28, 13), 2.5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 62, 72));
        p.drawRect(QRectF(7, 19, 18, 2));
        p.setBrush(QColor(60, 200, 90));
        p.drawEllipse(QPointF(26, 15), 1.6, 1.6);
        // The printed sheet coming out at the front.
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 20, 16, 10));
        p.setPen(QPen(QColor(0, 90, 200), 1.4));
        p.drawLine(QPointF(11, 24), QPointF(21, 24));
        p.drawLine(QPointF(11, 27), QPointF(18, 27));
    });
}

QPixmap InstrumentIcon(int size, double ratio) {
    return Icon(size, ratio, [](QPainter& p) {
        // The cable.
        DrawCurve(p, {16, 24}, {16, 30}, {24, 27}, {30, 30}, QColor(40, 40, 40), 2.0);
        // The case.
        p.setPen(QPen(QColor(30, 40, 60), 1.2));
        p.setBrush(QColor(70, 95, 135));
        p.drawRoundedRect(QRectF(2, 4, 28, 21), 3, 3);
        // The dial with its scale and needle.
        const QPointF centre(12, 16);
        p.setPen(QPen(QColor(30, 30, 30), 1.0));
        p.setBrush(Qt::white);
        p.drawEllipse(centre, 7.5, 7.5);
        p.setPen(QPen(QColor(30, 30, 30), 1.0));
        for (int tick = 0; tick <= 4; ++tick) {
            const double angle = (150 - tick * 30) * 3.14159265358979 / 180;
            const QPointF way(std::cos(angle), -std::sin(angle));
            p.drawLine(centre + way * 5, centre + way * 7);
        }
        p.setPen(QPen(QColor(220, 40, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, centre + QPointF(4.2, -4.2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(centre, 1.4, 1.4);
        // The reading on its display and two keys.
        p.setBrush(QColor(40, 110, 60));
        p.drawRect(QRectF(21, 8, 7, 5));
        p.setBrush(QColor(170, 230, 170));
        p.drawRect(QRectF(23.5, 9.8, 3.5, 1.6));
        p.setBrush(QColor(230, 230, 235));
        p.drawRoundedRect(QRectF(21, 16, 3, 3), 0.6, 0.6);
        p.drawRoundedRect(QRectF(25, 16, 3, 3), 0.6, 0.6);
    });
}

QPixmap AveragesIcon(int size, double ratio) {
    return Icon(size, ratio, [](QPainter& p) {
        // The bars on their base line.
        const double heights[4] = {12, 21, 8, 16};
        p.setPen(QPen(QColor(20, 60, 120), 1.0));
        p.setBrush(QColor(90, 150, 220));
        double sum = 0;
        for (int k = 0; k < 4; ++k) {
            p.drawRect(QRectF(3.5 + k * 6.5, 28 - heights[k], 5, heights[k]));
            sum += heights[k];
        }
        p.setPen(QPen(QColor(40, 40, 50), 1.6, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(2, 28), QPointF(30, 28));
        // The line of their mean.
        const double mean = 28 - sum / 4;
        p.setPen(QPen(QColor(220, 30, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(1.5, mean), QPointF(30.5, mean));
    });
}

QPixmap FrictionLossIcon(int size, double ratio) {
    return Icon(size, ratio, [](QPainter& p) {
        // The ground below its surface line.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 160, 110));
        p.drawRect(QRectF(1, 12, 30, 19));
        p.setPen(QPen(QColor(110, 75, 40), 1.6));
        p.drawLine(QPointF(1, 12), QPointF(31, 12));
        p.setPen(QPen(QColor(150, 110, 70), 0.9));
        for (double x = 18; x < 31; x += 4) p.drawLine(QPointF(x, 12), QPointF(x - 3, 16));
        // The tendon from its head at the surface down to the anchor body.
        const QPointF head(9, 12);
        const QPointF end(25, 29);
        p.setPen(QPen(QColor(60, 60, 70), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(head, end);
        p.setPen(QPen(QColor(90, 90, 100), 5.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19.5, 23.2), end);
        // The bearing plate across the head.
        p.setPen(QPen(QColor(40, 40, 50), 2.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(5, 12), QPointF(13, 12));
        // The pull on the head, and the friction against it along the tendon.
        p.setPen(QPen(QColor(220, 30, 30), 2.2, Qt::SolidLine, Qt::FlatCap));
        DrawArrow(p, head, QPointF(2.5, 2), 5.5);
        p.setPen(QPen(QColor(0, 90, 200), 2.0, Qt::SolidLine, Qt::FlatCap));
        DrawArrow(p, QPointF(7, 18.5), QPointF(14.5, 26.5), 5.0);
    });
}

}  // namespace platform
