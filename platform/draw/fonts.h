// Font names of the windows and sheets ("ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック",
// "ＭＳ ゴシック", "標準明朝", ...) and the installed IPA faces that stand for
// them. The one table of the program: the widgets' fonts and the drawing
// surfaces both go through it.
#pragma once

#include <QFont>
#include <QString>

#include "platform/draw/surface.h"

namespace platform::draw {

// The installed family that stands for a font name; names that are not in
// the table are returned as they are. Full-width and half-width spellings and
// blanks inside the name do not matter ("ＭＳ Ｐ明朝" = "MS P明朝" = "MSP明朝").
QString FontFamilyFor(const QString& name);

// The font for a name, size in points and boldness.
QFont MakeFont(const QString& name, double points, bool bold = false);

// The font of a surface's font spec for a device with the given number of
// device pixels per twip.
QFont DeviceFont(const FontSpec& spec, double pixelsPerTwip);

}  // namespace platform::draw
