// The cells of a grid as other code reads and writes them: row and column
// counts and the text of a cell, row 0 and column 0 the fixed header. The
// grid control implements it; MemoryGridCells holds cells without a window.
#pragma once

#include <QString>
#include <vector>

namespace platform {

class GridCells {
public:
    virtual ~GridCells() = default;
    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    virtual void setRows(int rows) = 0;
    virtual void setCols(int cols) = 0;
    // An empty text outside the grid; a write outside the grid is ignored.
    virtual QString TextMatrix(int row, int col) const = 0;
    virtual void setTextMatrix(int row, int col, const QString& text) = 0;
};

class MemoryGridCells : public GridCells {
public:
    MemoryGridCells(int rows = 0, int cols = 0) { resize(rows, cols); }
    int Rows() const override { return rows_; }
    int Cols() const override { return cols_; }
    void setRows(int rows) override { resize(rows, cols_); }
    void setCols(int cols) override { resize(rows_, cols); }
    QString TextMatrix(int row, int col) const override {
        return inside(row, col) ? cells_[std::size_t(row) * std::size_t(cols_) + std::size_t(col)]
                                : QString();
    }
    void setTextMatrix(int row, int col, const QString& text) override {
        if (inside(row, col)) cells_[std::size_t(row) * std::size_t(cols_) + std::size_t(col)] = text;
    }

private:
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
    void resize(int rows, int cols) {
        rows = rows < 0 ? 0 : rows;
        cols = cols < 0 ? 0 : cols;
        std::vector<QString> cells(std::size_t(rows) * std::size_t(cols));
        for (int r = 0; r < rows && r < rows_; ++r)
            for (int c = 0; c < cols && c < cols_; ++c)
                cells[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = TextMatrix(r, c);
        cells_ = std::move(cells);
        rows_ = rows;
        cols_ = cols;
    }
    int rows_ = 0;
    int cols_ = 0;
    std::vector<QString> cells_;
};

}  // namespace platform
