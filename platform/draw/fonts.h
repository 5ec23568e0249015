// Font names of the windows and sheets ("ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック",
// "ＭＳ ゴシック", "標準明朝", ...) and the installed IPA faces that stand for
// them. The one table of the program: the widgets' fonts and the drawing
// surfaces both go through it.
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <utility>

#include "platform/draw/surface.h"

namespace platform::draw {

// The installed family that stands for a font name; names that are not in
// the table are returned as they are. Full-width and half-width spellings and
// blanks inside the name do not matter ("ＭＳ Ｐ明朝" = "MS P明朝" = "MSP明朝").
QString FontFamilyFor(const QString& name);

// Whether the name is one of the table's.
bool IsKnownFontName(const QString& name);

// Every name of the table, as the windows and sheets spell it, with the
// family that stands for it.
QList<std::pair<QString, QString>> FontTable();

// The font for a name, size in points and boldness.
QFont MakeFont(const QString& name, double points, bool bold = false);

// The font of a surface's font spec, sized so that one pixel of the font is
// one twip: measurements with it come out in twips.
QFont TwipsFont(const FontSpec& spec);

// The font of a surface's font spec for a device with the given number of
// device pixels per twip.
QFont DeviceFont(const FontSpec& spec, double pixelsPerTwip);

}  // namespace platform::draw
