// The standard controls and the naming and placing of controls.
#include "platform/ui/controls.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTableView>

#include "platform/ui/grid.h"
#include "platform/ui/window.h"

namespace platform {

namespace {

// A caption as read aloud: "&" marks an access key, "&&" stands for "&".
QString WithoutAccessKey(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                text += u'&';
                ++i;
            }
            continue;
        }
        text += caption[i];
    }
    return text;
}

QString CaptionOf(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return WithoutAccessKey(button->text());
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) return WithoutAccessKey(frame->title());
    return {};
}

bool IsClick(const QMouseEvent* event, const QWidget* control) {
    return event->button() == Qt::LeftButton && control->rect().contains(event->position().toPoint());
}

}  // namespace

namespace {

// Labels, buttons and frames show a caption of their own; while it is not
// empty, assistive technology reads it as it stands at the moment, so that
// the name follows every change the program makes to it.
bool HasOwnCaption(const QWidget* control) {
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLabel*>(control) ||
           qobject_cast<const QGroupBox*>(control);
}

}  // namespace

void NameControl(QWidget* control, const QString& controlName, const QString& accessibleName) {
    control->setObjectName(controlName);
    control->setAccessibleDescription(controlName);
    if (HasOwnCaption(control)) {
        // An explicit name only for a control that shows no text (a picture,
        // an icon button); the others are read by their caption.
        control->setAccessibleName(CaptionOf(control).isEmpty() ? accessibleName : QString());
        return;
    }
    // A control without caption or label is read by its control name.
    control->setAccessibleName(accessibleName.isEmpty() ? controlName : accessibleName);
    // What assistive technology reads of a grid is its table: the table
    // carries the grid's names.
    if (auto* grid = qobject_cast<Grid*>(control)) {
        grid->view()->setAccessibleName(control->accessibleName());
        grid->view()->setAccessibleDescription(controlName);
    }
}

void SetBuddyLabel(QWidget* control, QLabel* label) {
    if (!control || !label) return;
    // A label beside the control (the same parent), told of no other
    // control, is found by assistive technology itself, with its caption as
    // it stands; otherwise the control takes the caption as it is now.
    const bool beside =
        label->parentWidget() == control->parentWidget() && (!label->buddy() || label->buddy() == control);
    if (beside) label->setBuddy(control);
    control->setAccessibleName(beside ? QString() : WithoutAccessKey(label->text()));
}

QString AccessibleNameOf(QWidget* control) {
    QAccessibleInterface* face = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    return face ? face->text(QAccessible::Name) : QString();
}

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                         TwipsToPixels(height));
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Enter on a button with the focus clicks it.
    setAutoDefault(true);
}

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (IsClick(event, this)) emit Click();
    // A label on a picture box clicks the label alone.
    event->accept();
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {}

void PictureBox::setBackColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
    setAutoFillBackground(true);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (IsClick(event, this)) emit Click();
    event->accept();
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    connect(this, &QCheckBox::toggled, this, &CheckBox::Click);
}

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) emit Click();
    });
}

void OptionButton::setGraphical(bool graphical) {
    graphical_ = graphical;
    update();
}

void OptionButton::paintEvent(QPaintEvent* event) {
    if (!graphical_) {
        QRadioButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    option.state |= isChecked() ? (QStyle::State_On | QStyle::State_Sunken) : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButton, option);
}

bool OptionButton::hitButton(const QPoint& pos) const {
    return graphical_ ? rect().contains(pos) : QRadioButton::hitButton(pos);
}

void OptionButton::setValue(bool value) {
    if (value || !isChecked()) {
        setChecked(value);
        return;
    }
    // The selected button of a group cannot be cleared while the group is
    // exclusive.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();
    // A click places the cursor after the focus has come; the click that
    // brings the focus selects the whole text as well.
    selectOnPress_ = event->reason() == Qt::MouseFocusReason;
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    selectOnPress_ = false;
    QLineEdit::focusOutEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (selectOnPress_) {
        selectOnPress_ = false;
        selectAll();
    }
}

MonthView::MonthView(QWidget* parent) : QCalendarWidget(parent) {
    setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    setFirstDayOfWeek(Qt::Sunday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(this, &QCalendarWidget::clicked, this, &MonthView::DateClick);
}

}  // namespace platform
