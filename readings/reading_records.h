// The reading records and the readings grid as the logic sees them: the
// copy of the grid into DisplacementReadings, the averages of every reading
// row, the layout of the grid from the plan with its sort keys and kind
// labels, the row shifts of the row tools, and the text rule of a reading.
// Everything works on platform::GridCells, so that the graph window and the
// averages window can call it on the readings grid.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/core/grid_cells.h"
#include "record/test_record.h"

namespace readings {

// Reading rows never exceed the reading arrays.
constexpr int kMaxReadingRows = 1000;
// The first gauge column; columns 0 to 3 hold number, load and hold, sort
// key and kind label.
constexpr int kFirstGaugeColumn = 4;

// N of a count box text: its leading number taken to the nearest whole
// number (an exact half to the even one), 0 when it is none, at most 1,000.
int ReadingRowCount(const QString& countText);

// The reading rows a pass of the graph window's redraw works on: the count
// box's number (ReadingRowCount) within the grid's last row.
int ReadingRowsInHand(const QString& countBoxText, const platform::GridCells& grid);

// The gauge counts H and R, each taken within 0 to 4.
int HeadGauges(const record::TestConditions& conditions);
int ReactionGauges(const record::TestConditions& conditions);

// StoreReadingsGrid: the gauge cells of grid rows 1 to N, as shown, into
// HeadDisplacement and ReactionDisplacement, padded or cut to 8 characters.
// Rows beyond the grid or beyond 1,000 are not copied.
void StoreReadingsGrid(const platform::GridCells& grid, int rows, const record::TestConditions& conditions,
                       record::DisplacementReadings& readings);

// RecomputeAverages: column 0 of HeadAverage for rows 1 to N, the mean of
// the row's H head cells ("####0.00" as ReadingText writes it, an empty cell
// counts 0); with R above 0 the same for ReactionAverage. A part without
// gauges keeps its values, and so does a mean the field cannot hold.
void RecomputeAverages(const platform::GridCells& grid, int rows, const record::TestConditions& conditions,
                       record::AverageDisplacements& averages);

// The grid's layout string for N rows, H head and R reaction gauges.
QString ReadingsFormatString(int rows, int head, int reaction);

// The texts of columns 1 to 3 of one reading row, from its plan point.
struct PlanRowTexts {
    QString loadHold;  // "####0.0" load, " - ", "####0" holding time
    QString key;       // the kind sort key
    QString label;     // 新規, 履上, 下げ or 塑性
};
// The texts for reading rows 1 to N (points 0 to N - 1); a row whose point
// has none of the eight kind codes gets empty texts.
std::vector<PlanRowTexts> PlanColumnTexts(const record::LoadStageTable& table, int rows);

// Fills the gauge cells of rows 1 to N from the record, "####0.00".
void FillGaugeCells(platform::GridCells& grid, int rows, const record::TestConditions& conditions,
                    const record::DisplacementReadings& readings);

// Row insert at row a of N rows over G gauge columns: rows N down to a + 1
// each take the text of the row above.
void ShiftGaugeRowsDown(platform::GridCells& grid, int at, int rows, int gaugeColumns);
// Row delete at row a: rows a to N - 1 each take the text of the row below.
void ShiftGaugeRowsUp(platform::GridCells& grid, int at, int rows, int gaugeColumns);

// The text of a reading value as the 8-character field of the reading
// arrays keeps it: "####0.00", with fewer decimals when the field cannot
// hold two ("123456.8"); nothing when the value is not finite or its whole
// part would not fit (from 100,000,000 up or from -10,000,000 down).
std::optional<QString> ReadingText(double value);

}  // namespace readings
