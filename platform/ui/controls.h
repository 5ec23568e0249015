// The standard controls, with the event behaviour the windows rely on:
// setting a tick box's or an option's value in code raises Click at once,
// setting a text box's text raises Change as typing does, labels and pictures
// can be clicked, a text box selects its whole text when it gets the focus.
#pragma once

#include <QCalendarWidget>
#include <QCheckBox>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/draw/palette.h"

namespace platform {

// Colours are held as one number, blue in the high byte, red in the low one.
QColor ColorFromValue(unsigned value);
// The colour as a style sheet writes it ("#rrggbb").
QString StyleColor(unsigned value);

// Maps a font name of the windows and sheets ("ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック",
// "ＭＳ ゴシック", "標準明朝", ...) to an installed face and builds the font.
QFont MakeFont(const QString& name, double points, bool bold = false);
// The font of a window that names none, and of the message boxes:
// "ＭＳ Ｐゴシック" of 9 points.
QFont DefaultWindowFont();
// The installed family that stands for a font name; other names are returned
// as they are.
QString FontFamilyFor(const QString& name);
// Registers the substitutions so that the names above also work where Qt
// resolves a family by name. Called once at start.
void InstallFontSubstitutions();

// The program's custom mouse pointer.
QCursor CustomPointer();

// Gives a control its control name (as object name and accessible
// description) and its name for assistive technology. A label, button or
// frame is read by the caption it shows at the moment (accessibleName only
// names one that shows no text, a picture or an icon button); another
// control by accessibleName (the caption of the label beside it), else by
// its control name. A grid's table, which is what is read of a grid, carries
// the grid's names.
void NameControl(QWidget* control, const QString& controlName, const QString& accessibleName = {});

// Tells a control without a caption of its own (a text box, list or grid)
// the label beside it: assistive technology reads the control by the label's
// caption.
void SetBuddyLabel(QWidget* control, QLabel* label);

// The name assistive technology reads for a control now.
QString AccessibleNameOf(QWidget* control);

// Places a control in twips inside its parent. A control may lie outside the
// visible area of its window.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, QWidget* parent);
signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    void setBackColor(const QColor& color);
signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString& caption, QWidget* parent);
    // 1 ticked, 0 clear. Changing it in code raises Click at once.
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int value) { setChecked(value != 0); }
signals:
    void Click();
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* parent);
    bool value() const { return isChecked(); }
    // Selecting in code raises Click at once; false clears the button.
    void setValue(bool value);
    // Drawn as a push button that stays pressed while selected, with no
    // indicator, so that a short caption fills a small button.
    void setGraphical(bool graphical);
    bool graphical() const { return graphical_; }
signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    bool graphical_ = false;
};

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
signals:
    // Raised by typing and by setText alike.
    void Change();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool selectOnPress_ = false;
};

// The month calendar; DateClick reports the clicked date.
class MonthView : public QCalendarWidget {
    Q_OBJECT
public:
    explicit MonthView(QWidget* parent);
signals:
    void DateClick(const QDate& date);
};

}  // namespace platform
