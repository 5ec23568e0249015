// The curve sheets, one landscape page each on the paper of the print
// settings, in the shared graph frame: on linear axes PSPrint
// (load–displacement), STPrint (time–displacement), PTPrint (time–load) and
// BackSPrint (reaction load–displacement); on logarithmic axes LogPrint
// (creep) and LogLogPrint (log load – log displacement). Each draws with its
// screen graph's drawing core and computes nothing to store.
#pragma once

#include "printing/sheet_job.h"

namespace printing {

SheetResult PSPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs);
// Lets pending events run once between its grid and its curve.
SheetResult STPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs);
SheetResult PTPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs);
SheetResult LogPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs);
SheetResult LogLogPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs);
SheetResult BackSPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs);

}  // namespace printing
