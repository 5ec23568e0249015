// The plan export as the plan window runs it (its Excel icon and the hidden
// "Excel データ送信"): the automatic backup, the question, then the plan sheet
// as a new workbook opened on the desktop.
#pragma once

#include "shell/shell.h"

namespace loadplan {

// Form3.Command16.Click: the sheet comes from the spreadsheet of the shell's
// services.
void ExportPlan(app::Shell& shell);

}  // namespace loadplan
