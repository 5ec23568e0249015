// Small pieces shared by the save, file-operation and load windows.
#pragma once

#include <QString>

#include "platform/ui/services.h"

class QWidget;
class QPushButton;

namespace app::files {

// The dark red of the file windows.
void PaintWindow(QWidget& widget);
// A label or frame on the button-face colour.
void PaintFace(QWidget* control);
// The window frame of the file windows: a title, no minimise, maximise or
// close box.
void FixedDialogFrame(QWidget& widget);

// A text as a box shows it: up to its first NUL character (a field into
// which nothing was stored shows as empty), blanks cut off both ends.
QString Shown(const QString& text);
// Blanks (and only blanks) cut off both ends.
QString TrimBlanks(const QString& text);

platform::MessageSpec Message(const QString& text, const QString& title, platform::MsgButtons buttons,
                              platform::MsgIcon icon);

}  // namespace app::files
