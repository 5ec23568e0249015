// The cells of the plan export.
#include "loadplan/plan_export.h"

#include "platform/core/text.h"

namespace loadplan {

std::vector<SheetCell> PlanExportCells(const record::LoadStageTable& table) {
    using platform::FormatPicture;
    std::vector<SheetCell> cells{{1, 1, QStringLiteral("経過時間")},
                                 {1, 2, QStringLiteral("荷重")},
                                 {1, 3, QStringLiteral("保持時間")}};
    for (std::size_t i = 0; i < record::kPoints; ++i) {
        const int row = static_cast<int>(i) + 2;
        cells.push_back({row, 1, FormatPicture(table.PointElapsedTime[i].number(), "####0.00")});
        cells.push_back({row, 2, FormatPicture(table.PointLoad[i].number(), "###0.0")});
        cells.push_back({row, 3, FormatPicture(table.PointHoldTime[i].number(), "####0.0")});
        // The end is found from the next point's elapsed time.
        if (i + 1 == record::kPoints || table.PointElapsedTime[i + 1].number() == 0) break;
    }
    return cells;
}

}  // namespace loadplan
