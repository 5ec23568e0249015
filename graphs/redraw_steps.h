// The steps of a redraw of the graphs that the readings records do not
// hold: the number of reading rows in hand and the conversion of edited
// averages back into gauge readings. (The copy of the grid and the averages
// of every row are the readings records' StoreReadingsGrid and
// RecomputeAverages.)
#pragma once

#include <QString>

#include "record/test_record.h"

namespace platform {
class GridCells;
}

namespace graphs {

// The reading rows a pass works on: the count box's number (ReadingRowCount)
// within the grid's last row.
int ReadingRowsInHand(const QString& countBoxText, const platform::GridCells& grid);

// Column 1 of the averages from the averages grid (head in column 4,
// reaction in column 5 when the test has reaction gauges).
void CopyEditedAverages(const platform::GridCells& averagesGrid, int rows,
                        const record::TestConditions& conditions, record::AverageDisplacements& averages);

// Turns the edited averages (column 1) of rows 1 … rows back into gauge
// cells. Each row is converted from its base readings: the grid's cells as
// first found, or as found when they no longer hold what the last conversion
// wrote (a change made outside a conversion). The ratio is the edited
// average over the average of exactly those readings ("###0.00000" is
// stored in the edit ratio); a row whose base averages 0, or whose edited
// average reads 0, keeps its base readings, and so does a row whose edited
// average equals the base average as shown.
void ConvertEditedAverages(platform::GridCells& grid, int rows, const record::TestConditions& conditions,
                           record::AverageDisplacements& averages, record::ConversionBases& bases);

}  // namespace graphs
