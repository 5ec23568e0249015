// The plan export.
#include "loadplan/plan_export_command.h"

#include "loadplan/plan_export.h"
#include "platform/sheet/export_sheet.h"
#include "platform/sheet/xlsx_workbook.h"

namespace loadplan {

void ExportPlan(app::Shell& shell) {
    platform::sheet::XlsxWorkbooks workbooks(platform::sheet::ExportFolderIn(shell.programFolder()),
                                             shell.services().opener, shell.services().clock);
    ExportPlan(shell, workbooks);
}

void ExportPlan(app::Shell& shell, platform::sheet::SheetApplication& sheets) {
    using namespace platform::sheet;
    shell.AutoSaveTest();
    ExcelLink link;
    if (OpenExportSheet(ExportQuestion(), false, shell.services().messages, shell.services().beeper, sheets,
                        link)) {
        for (const SheetCell& cell : PlanExportCells(shell.record().stages))
            PutSheetCell(link, cell.row, cell.column, cell.text);
    }
    // Whatever came of it, nothing is reported.
    ReleaseExcelLink(link);
}

}  // namespace loadplan
