// The load–displacement panel of the paper: the lower half of the portrait
// elastic-plastic sheet and the lower right quadrant of the four-quadrant
// sheet.
#pragma once

#include "printing/analysis_sheet_parts.h"

namespace printing::sheets {

// The load–displacement panel: the lower half of the portrait sheet
// (DXPSPrint2, displacement from the stored scales, with the hole number)
// or the lower right quadrant of the four-quadrant sheet (PTSPrint4). It
// draws; the sheet's first routine ends the job.
enum class LoadDisplacementPlace { HalfPage, Quadrant };
void DrawLoadDisplacementPanel(platform::draw::Surface& page, AnalysisSheetSources& sources,
                               LoadDisplacementPlace place);

}  // namespace printing::sheets
