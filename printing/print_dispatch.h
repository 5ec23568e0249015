// PrintSelectedGraph's table: the sheet procedure of every graph kind.
#pragma once

#include "printing/sheet_job.h"

namespace printing {

// The sheet procedure that prints the graph kind `graphSelector` (0 to 7,
// as the graph window's selector stands); for the elastic-plastic kind
// `printWithLoadDisplacement` 1 chooses the sheet with the load–displacement
// half page. Null for a selector outside the kinds.
SheetProcedure SheetProcedureOf(int graphSelector, int printWithLoadDisplacement);

}  // namespace printing
