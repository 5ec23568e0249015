// The list box.
#include "platform/ui/list_box.h"

#include <QSignalBlocker>

namespace platform {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) emit Click();
    });
}

void ListBox::focusInEvent(QFocusEvent* event) {
    if (currentRow() >= 0) {
        QListWidget::focusInEvent(event);
        return;
    }
    // The item view makes its first line current when it gets the focus
    // without one; a list box keeps having none.
    const QSignalBlocker block(selectionModel());
    QListWidget::focusInEvent(event);
    selectionModel()->clear();
}

}  // namespace platform
