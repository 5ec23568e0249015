// Fonts, colours and the mouse pointer of the windows and sheets.
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "platform/draw/fonts.h"
#include "platform/draw/icon_palette.h"
#include "platform/ui/controls.h"

namespace platform {

QColor ColorFromValue(unsigned value) {
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

QString StyleColor(unsigned value) {
    return ColorFromValue(value).name();
}

QString FontFamilyFor(const QString& name) {
    return draw::FontFamilyFor(name);
}

QFont MakeFont(const QString& name, double points, bool bold) {
    const QString family = FontFamilyFor(name);
    QFont font = draw::MakeFont(name, points, bold);
    font.setStyleHint(family.contains(QStringView(u"Mincho")) ? QFont::Serif : QFont::SansSerif);
    return font;
}

QFont DefaultWindowFont() {
    return MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
}

void InstallFontSubstitutions() {
    // The spellings of the windows and sheets, full width as they are written
    // ("ＭＳ Ｐ明朝") and half width ("MS P明朝").
    static const QStringList spellings = {
        QStringLiteral("ＭＳ Ｐ明朝"),        QStringLiteral("ＭＳ 明朝"),
        QStringLiteral("ＭＳ Ｐゴシック"),    QStringLiteral("ＭＳ ゴシック"),
        QStringLiteral("ＭＳ ＵＩ ゴシック"), QStringLiteral("標準明朝"),
        QStringLiteral("標準ゴシック"),
    };
    for (const QString& name : spellings) {
        const QString family = FontFamilyFor(name);
        QFont::insertSubstitution(name, family);
        const QString narrow = name.normalized(QString::NormalizationForm_KC);
        if (narrow != name) QFont::insertSubstitution(narrow, family);
    }
}

QCursor CustomPointer() {
    // An arrow in blue with a white rim, its tip at the hot spot.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 21);
    arrow.lineTo(6, 16);
    arrow.lineTo(10, 25);
    arrow.lineTo(14, 23);
    arrow.lineTo(10, 15);
    arrow.lineTo(17, 15);
    arrow.closeSubpath();
    painter.setPen(QPen(ColorFromValue(draw::kWhite), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ColorFromValue(draw::kPointerArrow));
    painter.drawPath(arrow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorFromValue(draw::kPointerDot));
    painter.drawEllipse(QPointF(5.5, 11.0), 1.6, 1.6);
    painter.end();
    return QCursor(pixmap, 1, 1);
}

}  // namespace platform
