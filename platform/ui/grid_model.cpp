// The grid's model of cells: resizing and reordering them, their texts,
// alignments and colours as the views ask for them, and the change notices.
#include "platform/ui/grid_model.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

#include "platform/ui/controls.h"

namespace platform {

namespace {

// A text that reads as a number is aligned right, any other left (the
// grid's general alignment).
bool LooksNumeric(const QString& text) {
    for (QChar c : text) {
        // The first character that is not a blank decides alone: " -5" and "3 pcs" count as
        // numbers, while an empty or blank text does not.
        if (c == u' ') continue;
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }
    return false;
}

}  // namespace

void GridModel::resize(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    std::vector<Cell> cells(std::size_t(rows) * std::size_t(cols));
    // A cell's slot depends on the column count, so the cells both sizes share are moved one by
    // one: going from 4 to 5 columns, cell (1, 2) moves from slot 6 to slot 7. Added cells keep
    // the defaults.
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            cells[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = std::move(cell(r, c));
    // Views count rows without the header: growing from 5 to 8 rows takes the data rows from 4 to
    // 7 and announces rows 4 to 6 as inserted.
    const int oldData = std::max(rows_ - 1, 0);
    const int newData = std::max(rows - 1, 0);
    // A new column count is announced as a reset, which covers any change of rows made in the same
    // call.
    if (cols != cols_) {
        beginResetModel();
        cells_ = std::move(cells);
        rows_ = rows;
        cols_ = cols;
        alignments_.resize(std::size_t(cols), Qt::Alignment());
        endResetModel();
        return;
    }
    // Qt wants the begin call while rowCount still gives the old number and the end call once it
    // gives the new one, so the swap stands between them.
    if (newData > oldData) beginInsertRows({}, oldData, newData - 1);
    if (newData < oldData) beginRemoveRows({}, newData, oldData - 1);
    cells_ = std::move(cells);
    rows_ = rows;
    if (newData > oldData) endInsertRows();
    if (newData < oldData) endRemoveRows();
    if (rows_ > 0 && newData == oldData) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
}

void GridModel::setAlignment(int col, Qt::Alignment alignment) {
    if (col >= 0 && col < cols_) alignments_[std::size_t(col)] = alignment;
}

// order[k] is the old grid row that ends up at first + k: with first 1 and order {3, 1, 2}, old
// row 3 becomes row 1. The order must name each row of the range once, since a cell is moved out
// when read. The views are told nothing here.
void GridModel::permute(int first, const std::vector<int>& order) {
    std::vector<Cell> moved;
    moved.reserve(order.size() * std::size_t(cols_));
    for (int old : order)
        for (int c = 0; c < cols_; ++c) moved.push_back(std::move(cell(old, c)));
    std::size_t i = 0;
    for (int k = 0; k < int(order.size()); ++k)
        for (int c = 0; c < cols_; ++c) cell(first + k, c) = std::move(moved[i++]);
}

void GridModel::cellChanged(int row, int col) {
    // Only the fact of a change is remembered, not the cell, so a later flush announces the whole
    // grid.
    if (!grid_.Redraw()) {
        pending_ = true;
        return;
    }
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col, col);
    else
        emit dataChanged(index(row - 1, col), index(row - 1, col));
}

void GridModel::allChanged() {
    if (!grid_.Redraw()) {
        pending_ = true;
        return;
    }
    pending_ = false;
    if (cols_ == 0) return;
    emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    if (rows_ > 1) emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 1));
}

void GridModel::flush() {
    // Works only once the grid's redraw flag is true again; before that, allChanged would just set
    // the pending mark anew.
    if (pending_) allChanged();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(rows_ - 1, 0);
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    // Model row 0 is grid row 1. An invalid index becomes row 0, column -1, which the bounds check
    // turns away.
    const int row = index.row() + 1;
    const int col = index.column();
    if (!inside(row, col)) return {};
    const Cell& c = cell(row, col);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return c.text;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(alignmentOf(col, c.text));
        case Qt::ForegroundRole:
            if (c.fore != Grid::kDefaultColor) return ColorFromValue(c.fore);
            return {};
        case Qt::BackgroundRole:
            return background(row, col, c);
        default:
            return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || !inside(0, section)) return {};
    if (role == Qt::DisplayRole) return cell(0, section).text;
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment a = alignments_[std::size_t(section)];
        // A header without a set alignment goes left even when its text is a number, unlike the
        // cells below it.
        return QVariant::fromValue((a ? a : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    // Cells are neither selectable nor editable for the view; the grid's selection shows through
    // the background colour instead.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

Qt::Alignment GridModel::alignmentOf(int col, const QString& text) const {
    Qt::Alignment a = alignments_[std::size_t(col)];
    if (!a) a = LooksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft;
    return a | Qt::AlignVCenter;
}

QVariant GridModel::background(int row, int col, const Cell& c) const {
    // The order of these tests is the precedence: fixed column, selection, the cell's own colour,
    // the grid's colour, then none, which leaves the view's default.
    if (col < grid_.FixedCols()) return QApplication::palette().color(QPalette::Button);
    // The selection may run either way from the current cell, hence the sorting. With the current
    // cell at row 4 and RowSel 2, rows 2 and 3 are tinted, and row 4 keeps its ordinary background
    // in the current column.
    const int r0 = std::min(grid_.Row(), grid_.RowSel()), r1 = std::max(grid_.Row(), grid_.RowSel());
    const int c0 = std::min(grid_.Col(), grid_.ColSel()), c1 = std::max(grid_.Col(), grid_.ColSel());
    const bool current = row == grid_.Row() && col == grid_.Col();
    if (!current && row >= r0 && row <= r1 && col >= c0 && col <= c1)
        return QApplication::palette().color(QPalette::Highlight).lighter(160);
    if (c.back != Grid::kDefaultColor) return ColorFromValue(c.back);
    if (grid_.backColor() != Grid::kDefaultColor) return ColorFromValue(grid_.backColor());
    return {};
}

}  // namespace platform
