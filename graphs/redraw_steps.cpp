// The rows a redraw works on, and the mirror and conversion of the edited
// averages as the readings editor does them.
#include "graphs/redraw_steps.h"

#include <algorithm>

#include "platform/core/grid_cells.h"
#include "platform/core/text.h"
#include "readings/averages_logic.h"
#include "readings/reading_records.h"

namespace graphs {

namespace {

constexpr int kMaxRows = record::kReadingRows - 1;

}  // namespace

int ReadingRowsInHand(const QString& countBoxText, const platform::GridCells& grid) {
    return std::clamp(std::min(readings::ReadingRowCount(countBoxText), grid.Rows() - 1), 0, kMaxRows);
}

void CopyEditedAverages(const platform::GridCells& averagesGrid, int rows,
                        const record::TestConditions& conditions, record::AverageDisplacements& averages) {
    readings::MirrorEditedAverages(averagesGrid, rows, readings::GaugesOf(conditions), averages);
}

void ConvertEditedAverages(platform::GridCells& grid, int rows, const record::TestConditions& conditions,
                           record::AverageDisplacements& averages, record::ConversionBases& bases) {
    readings::AverHenkan(grid, rows, readings::GaugesOf(conditions), averages, bases);
}

}  // namespace graphs
