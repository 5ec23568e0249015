// The record steps of a redraw: rows in hand, and the grid copy, the
// conversion of the edited averages and the averages of every row as the
// readings editor does them.
#include "graphs/redraw_steps.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/ui/grid_cells.h"
#include "readings/averages_logic.h"
#include "readings/reading_records.h"

namespace graphs {

using platform::LeadingNumber;

namespace {

constexpr int kMaxRows = record::kReadingRows - 1;

}  // namespace

int ReadingRowsInHand(const QString& countBoxText, const platform::GridCells& grid) {
    const auto count = platform::ToInt16(LeadingNumber(countBoxText));
    const int n = count ? int(*count) : 0;
    return std::clamp(std::min({n, kMaxRows, grid.Rows() - 1}), 0, kMaxRows);
}

void CopyReadingsGrid(const platform::GridCells& grid, int rows, const record::TestConditions& conditions,
                      record::DisplacementReadings& readings) {
    readings::StoreReadingsGrid(grid, rows, conditions, readings);
}

void CopyEditedAverages(const platform::GridCells& averagesGrid, int rows, const record::TestConditions& conditions,
                        record::AverageDisplacements& averages) {
    readings::MirrorEditedAverages(averagesGrid, rows, readings::GaugesOf(conditions), averages);
}

void ConvertEditedAverages(platform::GridCells& grid, int rows, const record::TestConditions& conditions,
                           record::AverageDisplacements& averages, record::ConversionBases& bases) {
    readings::AverHenkan(grid, rows, readings::GaugesOf(conditions), averages, bases);
}

void RecomputeAverages(const platform::GridCells& grid, int rows, const record::TestConditions& conditions,
                       record::AverageDisplacements& averages) {
    readings::RecomputeAverages(grid, rows, conditions, averages);
}

}  // namespace graphs
