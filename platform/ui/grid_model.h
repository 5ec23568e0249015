// The grid's cells as a Qt table model: each cell's text and colours, the
// alignment of each column, and the notices to the views when cells change
// (held back while the grid is not drawn). Row 0 is shown as the header.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "platform/ui/grid.h"

namespace platform {

// The cells, row 0 included; the view shows row 0 as its header.
class GridModel : public QAbstractTableModel {
public:
    struct Cell {
        QString text;
        unsigned fore = Grid::kDefaultColor;
        unsigned back = Grid::kDefaultColor;
    };

    explicit GridModel(Grid& grid) : grid_(grid) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
    Cell& cell(int row, int col) { return cells_[std::size_t(row) * std::size_t(cols_) + std::size_t(col)]; }
    const Cell& cell(int row, int col) const {
        return cells_[std::size_t(row) * std::size_t(cols_) + std::size_t(col)];
    }

    void resize(int rows, int cols);
    void setAlignment(int col, Qt::Alignment alignment);
    // Reorders rows first..last by the given order of their old rows.
    void permute(int first, const std::vector<int>& order);

    void cellChanged(int row, int col);
    void allChanged();
    void flush();

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Qt::Alignment alignmentOf(int col, const QString& text) const;
    QVariant background(int row, int col, const Cell& c) const;

    Grid& grid_;
    int rows_ = 0;
    int cols_ = 0;
    std::vector<Cell> cells_;
    std::vector<Qt::Alignment> alignments_;
    bool pending_ = false;
};

}  // namespace platform
