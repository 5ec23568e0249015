// The grid's table view: it hands keys, mouse, focus and resizes to the grid,
// leaves the fixed columns to the frozen view drawn over it, and keeps no
// current cell of its own.
#pragma once

#include <QTableView>

namespace platform {

class Grid;

// The view: keys, mouse, focus and scrolling go to the grid.
class GridView : public QTableView {
public:
    GridView(Grid& grid, QWidget* parent) : QTableView(parent), grid_(grid) {}
    // Brings the scroll bars up to the rows and columns at once.
    void syncGeometries() { updateGeometries(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Nothing the view shows hangs on the focus (the current cell is the
    // grid's, shown in the cells' own colours), so taking the focus does not
    // draw the view again; the view's own current cell stays unset.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The fixed columns are drawn by the frozen view over them: the view
    // draws only the cells beside it.
    void paintEvent(QPaintEvent* event) override;
    // The current cell is the grid's, not the view's.
    QModelIndex moveCursor(CursorAction, Qt::KeyboardModifiers) override { return currentIndex(); }

private:
    Grid& grid_;
};

}  // namespace platform
