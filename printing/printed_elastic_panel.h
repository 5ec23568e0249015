// The elastic-plastic panel as the elastic-plastic and four-quadrant sheets
// print it, and what it draws from on a sheet.
#pragma once

#include "graphs/elastic_panel.h"
#include "printing/sheet_job.h"

namespace printing::sheets {

// The colours and the theoretical lines' style of the colour mode, the grid
// and value line widths of the sheet style, the result numbers in the
// signed form, the straight part's own header line, the friction loss as
// "摩擦損失量(Rv) : " by its picture.
graphs::ElasticPanel PrintedElasticPanel(const record::PrintSettings& settings);
// The printed panel at half size, as the portrait elastic-plastic sheet's
// upper half and the four-quadrant sheet's upper right quadrant draw it: the
// frame given, moved 310 left and 180 down; no load numbers under it (the
// lower panel's serve); the displacement labels `displacementOffset` right
// of their usual place and 50 above their lines, with none on the zero line;
// the smaller theoretical marks; the straight part's lead " : 始点 P="; and
// the two titles, 11 points in the caption colour, at titleX, 400 and 600.
graphs::ElasticPanel HalfSizeElasticPanel(const record::PrintSettings& settings,
                                          const graphs::ElasticPanelFrame& frame, double displacementOffset,
                                          double titleX);
// The sheet's copies of the records, the elastic curve and the analysis
// results the panel writes among them.
graphs::ElasticPanelSources PanelSources(SheetSources& sources);
// The four texts of the vertical displacement caption, from y on, 200 apart.
void AddDisplacementCaption(graphs::ElasticPanel& panel, double x, double y);

}  // namespace printing::sheets
