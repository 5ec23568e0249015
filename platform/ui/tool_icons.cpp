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

}  // namespace platform
