// The grid control: an editable table shown on a Qt item view, with a fixed
// header row and fixed first columns, cell texts by row and column, column
// widths and alignment, a current cell with a selection range, per-cell text
// and background colours, the current cell's rectangle for an editor laid
// over it, scrolling, suspended redrawing and a numeric sort of whole rows.
// The cell events (LeaveCell, EnterCell, RowColChange) come for moves made by
// code as for moves made by the user.
#pragma once

#include <QFrame>
#include <QRect>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/grid_cells.h"

class QTableView;

namespace platform {

class GridModel;
class GridView;

class Grid : public QFrame, public GridCells {
    Q_OBJECT
public:
    // A colour value meaning "the grid's default" (window text, window
    // background, the button face in the fixed cells).
    static constexpr unsigned kDefaultColor = 0xFFFFFFFFu;

    explicit Grid(QWidget* parent);
    ~Grid() override;

    // --- Cells (GridCells) -------------------------------------------------
    int Rows() const override;
    int Cols() const override;
    void setRows(int rows) override;
    void setCols(int cols) override;
    QString TextMatrix(int row, int col) const override;
    void setTextMatrix(int row, int col, const QString& text) override;

    // Row 0 is the fixed header row; the first FixedCols columns are fixed:
    // the user's navigation never makes one of them the current cell.
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);

    // The layout in one string: column entries, then ";" and row entries,
    // each entry preceded by "|". A column entry starting with ">" is right
    // aligned, "^" centred, "<" left; its text becomes the header of row 0.
    // The row entries become the texts of column 0 from row 0 on. Sets the
    // row and column counts and sizes each column to its texts.
    void setFormatString(const QString& format);
    // Widens a column so that every text in it shows whole.
    void fitColumnToTexts(int col);
    int colWidthTwips(int col) const;

    // --- Current cell and selection ----------------------------------------
    int Row() const { return row_; }
    int Col() const { return col_; }
    // Each raises LeaveCell, EnterCell and RowColChange when the cell changes
    // and collapses the selection onto the new current cell.
    void setRow(int row);
    void setCol(int col);
    void setCurrentCell(int row, int col);
    // The far corner of the selection; the current cell is the other one.
    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    void setRowSel(int row);
    void setColSel(int col);

    // The current cell's text and colours (colour values as numbers, blue in
    // the high byte).
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }
    void setCellForeColor(unsigned color);
    void setCellBackColor(unsigned color);
    unsigned cellForeColor(int row, int col) const;
    unsigned cellBackColor(int row, int col) const;
    // The background of every non-fixed cell; a cell's own background
    // colour is cleared by it.
    void setBackColor(unsigned color);
    unsigned backColor() const { return backColor_; }

    // The current cell's rectangle within the grid, in twips.
    int CellTop() const;
    int CellLeft() const;
    int CellWidth() const;
    int CellHeight() const;

    // --- Scrolling and drawing ---------------------------------------------
    int TopRow() const;
    void setTopRow(int row);
    int LeftCol() const;
    void setLeftCol(int col);
    // While false the grid is not repainted; setting it true again repaints
    // it once, or, when no more than some cells' texts and colours and the
    // current cell changed meanwhile, those cells.
    bool Redraw() const { return redraw_; }
    void setRedraw(bool redraw);

    // --- Sorting -------------------------------------------------------------
    // Sorts whole rows numerically ascending by the leading number of the
    // key column (an empty text counts 0), keeping the order of equal keys.
    // The rows from firstRow to lastRow (either order) are sorted; when both
    // are the same row, every row below the header is.
    void sortNumeric(int firstRow, int lastRow, int keyCol);

    // Counts every change of a cell text, of the row order and of the size,
    // so that a reader can tell whether the cells changed since it last read.
    long long version() const { return version_; }

    // The view, for focus and for the accessible table.
    QTableView* view() const;
    void setFocusToGrid();
    bool hasGridFocus() const;

signals:
    void LeaveCell();
    void EnterCell();
    void RowColChange();
    void SelChange();
    void Scroll();
    void DblClick();
    // Key code (Qt::Key) of a pressed key; setting *consumed stops the grid's
    // own handling of it (navigation and the typed character).
    void KeyDown(int key, Qt::KeyboardModifiers modifiers, bool* consumed);
    // A typed character (its code, 13 for Enter); *consumed as above.
    void KeyPress(int code, bool* consumed);
    void KeyUp(int key);
    // Buttons: 1 left, 2 right, 4 middle.
    void MouseDown(int button);
    void MouseUp(int button);
    void GotFocus();
    void LostFocus();

private:
    friend class GridView;
    // Moves the current cell, raising the cell events.
    void moveTo(int row, int col, bool collapseSelection);
    void handleKey(QKeyEvent* event);
    void handleKeyRelease(QKeyEvent* event);
    void handleMouse(QMouseEvent* event);
    void scrollToCurrent();
    void changed(int row, int col);
    void changedAll();
    void syncFrozen();
    // While the grid is not drawn: stops its views drawing, at the first
    // change of more than single cells.
    void holdViews();
    QRect currentRect() const;
    bool cellAt(const QPoint& viewportPos, int* row, int* col) const;

    std::unique_ptr<GridModel> model_;
    GridView* view_ = nullptr;
    QTableView* frozen_ = nullptr;
    int fixedCols_ = 0;
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;
    unsigned backColor_ = kDefaultColor;
    bool redraw_ = true;
    bool dragging_ = false;
    bool scrollPending_ = false;
    bool viewsHeld_ = false;
    // The cells changed while the grid was not drawn, its views drawing on.
    static constexpr std::size_t kUndrawnCells = 64;
    std::vector<std::pair<int, int>> undrawnCells_;
    long long version_ = 0;
};

}  // namespace platform
