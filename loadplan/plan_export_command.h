// The plan export as the plan window runs it (its Excel icon and the hidden
// "Excel データ送信"): the automatic backup, the question, then the plan sheet
// as a new workbook opened on the desktop.
#pragma once

#include "app/shell/shell.h"

namespace platform::sheet {
class SheetApplication;
}

namespace loadplan {

// Form3.Command16.Click: the workbook goes into the export folder of the
// program folder.
void ExportPlan(app::Shell& shell);
// The same into the sheets given.
void ExportPlan(app::Shell& shell, platform::sheet::SheetApplication& sheets);

}  // namespace loadplan
