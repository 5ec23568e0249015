// The product's emblem and picture.
#include "app/product_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/draw/painter_surface.h"
#include "platform/draw/palette.h"

namespace app {

namespace {

// A pixmap of width × height logical pixels at the ratio; a painter on it
// draws in logical pixels.
QPixmap LogicalPixmap(int width, int height, double ratio) {
    ratio = std::max(1.0, ratio);
    QPixmap pixmap(std::max(1, static_cast<int>(std::lround(width * ratio))),
                   std::max(1, static_cast<int>(std::lround(height * ratio))));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

QPixmap ProductEmblem(int size, double ratio) {
    QPixmap pixmap = LogicalPixmap(size, size, ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(platform::draw::ToQColor(platform::draw::kEmblemBlue));
    painter.drawRoundedRect(QRectF(0, 0, s, s), s * 0.15, s * 0.15);
    // The tendon going down into the ground, the plate and the head nut.
    painter.setBrush(platform::draw::ToQColor(platform::draw::kEmblemGround));
    painter.drawRect(QRectF(0, s * 0.62, s, s * 0.38));
    painter.setPen(
        QPen(platform::draw::ToQColor(platform::draw::kWhite), s * 0.07, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.5, s * 0.18), QPointF(s * 0.5, s * 0.9));
    painter.setPen(Qt::NoPen);
    painter.setBrush(platform::draw::ToQColor(platform::draw::kWhite));
    painter.drawRect(QRectF(s * 0.24, s * 0.52, s * 0.52, s * 0.09));
    painter.drawRect(QRectF(s * 0.38, s * 0.36, s * 0.24, s * 0.14));
    return pixmap;
}

QPixmap ProductPicture(int width, int height, double ratio) {
    QPixmap pixmap = LogicalPixmap(width, height, ratio);
    const double w = width, h = height;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, platform::draw::ToQColor(platform::draw::kSkyTop));
    sky.setColorAt(1, platform::draw::ToQColor(platform::draw::kSkyBottom));
    painter.fillRect(QRectF(0, 0, w, h), sky);

    // The slope and the ground behind it.
    QPainterPath ground;
    ground.moveTo(w * 0.35, 0);
    ground.lineTo(w, 0);
    ground.lineTo(w, h);
    ground.lineTo(0, h);
    ground.lineTo(0, h * 0.85);
    ground.closeSubpath();
    painter.fillPath(ground, platform::draw::ToQColor(platform::draw::kSlope));

    // The anchor: tendon and bonded body set into the slope at an angle.
    const QPointF head(w * 0.3, h * 0.45);
    const QPointF end(w * 0.92, h * 0.9);
    painter.setPen(QPen(platform::draw::ToQColor(platform::draw::kTendon), std::max(2.0, h * 0.03)));
    painter.drawLine(head, end);
    painter.setPen(QPen(platform::draw::ToQColor(platform::draw::kBondedBody), std::max(5.0, h * 0.08),
                        Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(w * 0.65, h * 0.7), end);

    // The bearing plate, the jack and the dial gauge at the head.
    painter.save();
    painter.translate(head);
    painter.rotate(36);
    painter.setPen(Qt::NoPen);
    painter.setBrush(platform::draw::ToQColor(platform::draw::kBearingPlate));
    painter.drawRect(QRectF(-w * 0.02, -h * 0.16, w * 0.03, h * 0.32));
    painter.setBrush(platform::draw::ToQColor(platform::draw::kJack));
    painter.drawRect(QRectF(-w * 0.13, -h * 0.09, w * 0.11, h * 0.18));
    painter.setBrush(platform::draw::ToQColor(platform::draw::kWhite));
    painter.setPen(QPen(platform::draw::ToQColor(platform::draw::kBlack), 1));
    painter.drawEllipse(QPointF(-w * 0.075, h * 0.15), h * 0.06, h * 0.06);
    painter.restore();
    return pixmap;
}

}  // namespace app
