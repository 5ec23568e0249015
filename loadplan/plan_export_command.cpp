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
    ExportCells(ExportQuestion(), false, shell.services().messages, shell.services().beeper, sheets,
                PlanExportCells(shell.record().stages));
}

}  // namespace loadplan
