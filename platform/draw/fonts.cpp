// The font table shared by the widgets and the drawing surfaces.
#include "platform/draw/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::draw {

namespace {

struct FontEntry {
    const char16_t* name;    // compared after Normalized()
    const char16_t* family;  // the installed face
};

// Proportional ("Ｐ") faces map to the proportional IPA faces, the
// fixed-pitch ones to the fixed-pitch faces.
constexpr std::array kFontTable{
    FontEntry{u"MSP明朝", u"IPAPMincho"},      FontEntry{u"MS明朝", u"IPAMincho"},
    FontEntry{u"MSPゴシック", u"IPAPGothic"},  FontEntry{u"MSゴシック", u"IPAGothic"},
    FontEntry{u"MSUIゴシック", u"IPAPGothic"}, FontEntry{u"標準明朝", u"IPAMincho"},
    FontEntry{u"標準ゴシック", u"IPAGothic"},  FontEntry{u"MSPMINCHO", u"IPAPMincho"},
    FontEntry{u"MSMINCHO", u"IPAMincho"},      FontEntry{u"MSPGOTHIC", u"IPAPGothic"},
    FontEntry{u"MSGOTHIC", u"IPAGothic"},      FontEntry{u"MSUIGOTHIC", u"IPAPGothic"},
};

// Half-width forms, no blanks, Latin letters upper case.
QString Normalized(const QString& name) {
    QString folded = name.normalized(QString::NormalizationForm_KC);
    QString result;
    result.reserve(folded.size());
    for (QChar c : folded) {
        if (c.isSpace()) continue;
        result += c.toUpper();
    }
    return result;
}

const FontEntry* Find(const QString& name) {
    const QString key = Normalized(name);
    for (const FontEntry& entry : kFontTable) {
        if (key == Normalized(QString::fromUtf16(entry.name))) return &entry;
    }
    return nullptr;
}

}  // namespace

QString FontFamilyFor(const QString& name) {
    const FontEntry* entry = Find(name);
    return entry ? QString::fromUtf16(entry->family) : name;
}

QFont MakeFont(const QString& name, double points, bool bold) {
    QFont font(FontFamilyFor(name));
    if (points > 0) font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont DeviceFont(const FontSpec& spec, double pixelsPerTwip) {
    QFont font(FontFamilyFor(spec.name));
    // One point is 20 twips.
    const double pixels = spec.points * 20.0 * pixelsPerTwip;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace platform::draw
