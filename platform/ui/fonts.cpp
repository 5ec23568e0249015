// Fonts, colours and the mouse pointer of the windows and sheets.
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>
#include <utility>

#include "platform/ui/controls.h"

namespace platform {

namespace {

// The font names of the windows and sheets and the installed faces that
// stand for them.
constexpr std::array<std::pair<QStringView, QStringView>, 6> kFaces = {{
    {u"ＭＳ Ｐ明朝", u"IPAPMincho"},
    {u"ＭＳ 明朝", u"IPAMincho"},
    {u"ＭＳ Ｐゴシック", u"IPAPGothic"},
    {u"ＭＳ ゴシック", u"IPAGothic"},
    {u"標準明朝", u"IPAMincho"},
    {u"標準ゴシック", u"IPAGothic"},
}};

// "ＭＳ Ｐ明朝", "MS P明朝" and "ms  p明朝" name the same font.
QString Folded(const QString& name) {
    return name.normalized(QString::NormalizationForm_KC).simplified().toCaseFolded();
}

}  // namespace

QColor ColorFromValue(unsigned value) {
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

QString FontFamilyFor(const QString& name) {
    const QString folded = Folded(name);
    for (const auto& [face, family] : kFaces) {
        if (Folded(face.toString()) == folded) return family.toString();
    }
    return name;
}

QFont MakeFont(const QString& name, double points, bool bold) {
    const QString family = FontFamilyFor(name);
    QFont font(family);
    font.setStyleHint(family.contains(QStringView(u"Mincho")) ? QFont::Serif : QFont::SansSerif);
    if (points > 0) font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void InstallFontSubstitutions() {
    for (const auto& [face, family] : kFaces) {
        const QString name = face.toString();
        QFont::insertSubstitution(name, family.toString());
        const QString narrow = name.normalized(QString::NormalizationForm_KC);
        if (narrow != name) QFont::insertSubstitution(narrow, family.toString());
    }
}

QCursor CustomPointer() {
    // An arrow in the banner's blue with a white rim, its tip at the hot spot.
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
    painter.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0, 64, 160));
    painter.drawPath(arrow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 200, 0));
    painter.drawEllipse(QPointF(5.5, 11.0), 1.6, 1.6);
    painter.end();
    return QCursor(pixmap, 1, 1);
}

}  // namespace platform
