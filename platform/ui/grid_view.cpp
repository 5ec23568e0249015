// The grid's table view: its events passed on to the grid, and its painting
// beside the frozen view of the fixed columns.
#include "platform/ui/grid_view.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QRegion>

#include "platform/ui/grid.h"

namespace platform {

void GridView::keyPressEvent(QKeyEvent* event) {
    grid_.handleKey(event);
}

void GridView::keyReleaseEvent(QKeyEvent* event) {
    grid_.handleKeyRelease(event);
}

void GridView::mousePressEvent(QMouseEvent* event) {
    grid_.handleMouse(event);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    grid_.handleMouse(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    grid_.handleMouse(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    grid_.handleMouse(event);
    emit grid_.DblClick();
}

void GridView::focusInEvent(QFocusEvent* event) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
    if (event->reason() != Qt::PopupFocusReason) emit grid_.GotFocus();
}

void GridView::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // A pop-up menu over the grid does not take the focus from it.
    if (event->reason() != Qt::PopupFocusReason) emit grid_.LostFocus();
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    grid_.syncFrozen();
}

void GridView::paintEvent(QPaintEvent* event) {
    QTableView* frozen = grid_.frozen_;
    if (frozen && frozen->isVisible()) {
        const QRect covered = frozen->geometry().translated(-viewport()->pos());
        const QRegion rest = event->region().subtracted(covered);
        if (rest.isEmpty()) return;
        QPaintEvent beside(rest);
        QTableView::paintEvent(&beside);
    } else {
        QTableView::paintEvent(event);
    }
}

}  // namespace platform
