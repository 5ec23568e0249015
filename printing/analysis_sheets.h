// The graph sheets that carry the elastic and plastic analysis: the
// elastic-plastic sheet alone on a landscape page (DXPrint), the same graph
// in the upper half of a portrait page above the load–displacement graph
// (DXPSPrint1, which hands the lower half to DXPSPrint2), and the
// four-quadrant sheet (PTSPrint1, which runs PTSPrint2, PTSPrint3 and
// PTSPrint4 on the same landscape page).
//
// Each sheet is one page and one sheet job, run by its first routine. The
// elastic-plastic drawing fills the elastic curve record from slot 0 and,
// with a straight part stored, recomputes the load-axis intercept, as the
// screen graph does; the sheet returns both for the caller to store.
#pragma once

#include "printing/sheet_job.h"

namespace printing {

// The three prints of the dispatch; each returns the analysis it computed
// once it has drawn.
SheetResult DXPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs);
SheetResult DXPSPrint1(platform::draw::Printer& printer, const GraphSheetInputs& inputs);
SheetResult PTSPrint1(platform::draw::Printer& printer, const GraphSheetInputs& inputs);

}  // namespace printing
