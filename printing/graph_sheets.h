// The single-curve graph sheets, one landscape page each on the paper of the
// print settings: PSPrint (load–displacement), STPrint (time–displacement),
// PTPrint (time–load), LogPrint (creep), LogLogPrint (log load – log
// displacement) and BackSPrint (reaction load–displacement). Each draws with
// its screen graph's drawing core and the sheet frame, reading the records
// and the scale boxes as they stand, and changes nothing.
#pragma once

#include "printing/graph_sheet.h"

namespace printing {

SheetPrint PSPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs);
// Lets pending events run once between its grid and its curve.
SheetPrint STPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs);
SheetPrint PTPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs);
SheetPrint LogPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs);
SheetPrint LogLogPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs);
SheetPrint BackSPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs);

}  // namespace printing
