// The rows a redraw works on.
#include "graphs/redraw_steps.h"

#include <algorithm>

#include "platform/core/grid_cells.h"
#include "readings/reading_records.h"

namespace graphs {

namespace {

constexpr int kMaxRows = record::kReadingRows - 1;

}  // namespace

int ReadingRowsInHand(const QString& countBoxText, const platform::GridCells& grid) {
    return std::clamp(std::min(readings::ReadingRowCount(countBoxText), grid.Rows() - 1), 0, kMaxRows);
}

}  // namespace graphs
