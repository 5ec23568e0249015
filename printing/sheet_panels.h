// The simple curve panels on paper: the time–load and time–displacement
// quadrants of the four-quadrant sheet, and the load–displacement panel, the
// lower half of the portrait elastic-plastic sheet or the lower right
// quadrant of the four-quadrant sheet.
#pragma once

#include "graphs/curve_panel.h"
#include "printing/sheet_job.h"

namespace printing::sheets {

// A panel as the sheets print it: the dotted grid in the grid colour of the
// colour mode at the grid line width, numbers without a blank after them
// (a value in no digit class by the offset of the last class), the curve
// solid at the value line width, in cycle colours when the settings ask for
// them, circles of radius 10, text of 8 points, the title blue at 11 points.
graphs::CurvePanel SheetCurvePanel(const record::PrintSettings& settings);

// A panel's scales from its boxes as they read when the print started; the
// Y maximum and interval from the stored scale values where `storedY`.
graphs::ScaleSet PanelScales(const SheetSources& sources, const graphs::ScaleBoxSpec& boxes,
                             bool storedY = false);

// Draws a panel of the sheet: the line style goes back to solid after the
// grid, and when `pumpAfterGrid` pending events run there once.
void DrawSheetPanel(platform::draw::Surface& page, const graphs::CurvePanel& panel,
                    const SheetSources& sources, bool pumpAfterGrid);

// The load–displacement panel: the lower half of the portrait sheet
// (DXPSPrint2, displacement from the stored scales, with the hole number)
// or the lower right quadrant of the four-quadrant sheet (PTSPrint4). It
// draws; the sheet job ends the document.
enum class LoadDisplacementPlace { HalfPage, Quadrant };
graphs::CurvePanel LoadDisplacementPanel(const SheetSources& sources, LoadDisplacementPlace place);
void DrawLoadDisplacementPanel(platform::draw::Surface& page, SheetSources& sources,
                               LoadDisplacementPlace place);

}  // namespace printing::sheets
