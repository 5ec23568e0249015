// The graph sheets that carry the elastic and plastic analysis: the
// elastic-plastic sheet alone on a landscape page (DXPrint), the same graph
// in the upper half of a portrait page above the load–displacement graph
// (DXPSPrint1, which hands the lower half to DXPSPrint2), and the
// four-quadrant sheet (PTSPrint1, which runs PTSPrint2, PTSPrint3 and
// PTSPrint4 on the same landscape page).
//
// Each sheet is one page and one job, owned by its first routine: the job is
// ended before the routine returns, or aborted when the printer cannot be set
// up for the paper and orientation. The elastic-plastic drawings rewrite the
// elastic curve record from slot 0 and, with a straight part stored, the
// load-axis intercept, as the screen graph does.
#pragma once

#include "platform/draw/printer.h"
#include "printing/graph_sheet.h"

namespace printing {

// The three prints of the dispatch. SetUpFailed: the printer could not take
// the paper or the orientation; the job is aborted and nothing is printed
// (the caller shows the printer error). They rewrite the elastic curve
// record and the load-axis intercept where the inputs point to them.
SheetPrint DXPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs);
SheetPrint DXPSPrint1(platform::draw::Printer& printer, const GraphSheetInputs& inputs);
SheetPrint PTSPrint1(platform::draw::Printer& printer, const GraphSheetInputs& inputs);

}  // namespace printing
