// The tables the readings window sends to a spreadsheet: the readings sheet
// (one row per measurement point with its gauge readings and averages), and
// the per-cycle displacement table with the virgin-load creep table below it.
// Pure functions over the record; the window writes the cells in order.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "platform/core/sheet_cell.h"
#include "record/test_record.h"

namespace readings {

using ExportCell = platform::SheetCell;

// The readings sheet in the order of the writes: the header row, then row
// i + 2 for point i until the point before the first later point whose
// elapsed time reads 0, or point 1000, which has no reading row and so no
// gauge or average cells.
std::vector<ExportCell> ReadingsExportCells(const record::TestRecord& record);

// One load cycle: the peak of a virgin-load end point followed by a cycle end
// ("XWE"), paired with the cycle end that closed its search.
struct LoadCycle {
    double peakLoad = 0;
    QString totalDisplacement;    // RowHeadMean of the peak row
    QString plasticDisplacement;  // RowHeadMean of the cycle end row
};

// A row of the virgin-load creep table, as taken from the record.
struct CreepRow {
    QString load;
    QString holdTime;
    std::array<QString, record::kGauges> gauges;
    QString mean;   // RowHeadMean
    QString creep;  // growth of the mean since the level's 0-minute reading
};

struct CycleTables {
    std::vector<LoadCycle> cycles;
    std::vector<CreepRow> creep;
};

// RowHeadMean: the mean of the head gauges in use at reading row r,
// "#####0.00" (an empty reading counts 0; 0.00 without head gauges).
QString RowHeadMean(const record::TestRecord& record, int row);

// The one pass over reading rows 1 to min(PointCount, 1000) that gathers both
// tables.
CycleTables GatherCycleTables(const record::TestRecord& record);

// The theoretical elastic displacement of a peak load, "#####0.00", or an
// empty text when the tendon's stiffness reads 0.
QString TheoreticalElasticText(const record::TestConditions& conditions, double peakLoad);

// Both tables in the order of the writes: the per-cycle table from row 1, the
// creep table from row C + 8.
std::vector<ExportCell> CycleTableCells(const record::TestRecord& record, const CycleTables& tables);

}  // namespace readings
