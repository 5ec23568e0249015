// The plan export: the measurement schedule as a sheet, one row per
// measurement point with its elapsed time, load and holding time under a
// header row.
#pragma once

#include <QString>
#include <vector>

#include "platform/core/sheet_cell.h"
#include "record/test_record.h"

namespace loadplan {

using SheetCell = platform::SheetCell;

// The cells of the plan sheet in the order they are written: the header
// ("経過時間", "荷重", "保持時間"), then row i + 2 for point i, columns 1 to 3,
// each field read as its leading number and written "####0.00", "###0.0" and
// "####0.0". Point 0 is always written; the rows stop before the first later
// point whose elapsed time reads 0, or after point 1000.
std::vector<SheetCell> PlanExportCells(const record::LoadStageTable& table);

}  // namespace loadplan
