// Buttons, labels, frames and option buttons created in one step: placed in
// twips inside their parent and given their control name.
#pragma once

#include <QString>

class QWidget;

namespace platform {

class CommandButton;
class Frame;
class Label;
class OptionButton;

// A button with the caption, placed and named; a tip, when given, is its tool
// tip.
CommandButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                          int width, int height, const QString& tip = {});
// A label with the caption, placed and named.
Label* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height);
// A frame with the caption, placed and named.
Frame* MakeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height);
// An option button with the caption, placed and named.
OptionButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                         int width, int height);

}  // namespace platform
