// The drop-down list with a text of its own.
#include "platform/ui/combo_box.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace platform {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::editTextChanged, this, &ComboBox::Change);
    connect(this, &QComboBox::activated, this, &ComboBox::Click);
}

void ComboBox::setText(const QString& text) {
    setEditText(text);
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening its own list does not take the focus away from it.
    if (event->reason() != Qt::PopupFocusReason) emit LostFocus();
}

}  // namespace platform
