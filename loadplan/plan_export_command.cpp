// The plan export.
#include "loadplan/plan_export_command.h"

#include "loadplan/plan_export.h"
#include "platform/sheet/export_sheet.h"

namespace loadplan {

// AutoSaveTest runs first. PlanExportCells then builds its cells as an argument, so ExportCells is
// handed a finished list and not the live table.
void ExportPlan(app::Shell& shell) {
    using namespace platform::sheet;
    shell.AutoSaveTest();
    auto& services = shell.services();
    ExportCells(ExportQuestion(), false, services.messages, services.beeper, services.sheets,
                PlanExportCells(shell.record().stages));
}

}  // namespace loadplan
