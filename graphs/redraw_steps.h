// The step of a redraw of the graphs that the readings records do not hold:
// the number of reading rows in hand. (The copy of the grid and the averages
// of every row are the readings records' StoreReadingsGrid and
// RecomputeAverages; the conversion of edited averages is the averages
// editor's MirrorEditedAverages and AverHenkan.)
#pragma once

#include <QString>

namespace platform {
class GridCells;
}

namespace graphs {

// The reading rows a pass works on: the count box's number (ReadingRowCount)
// within the grid's last row.
int ReadingRowsInHand(const QString& countBoxText, const platform::GridCells& grid);

}  // namespace graphs
