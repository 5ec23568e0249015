// What the elastic-plastic and four-quadrant sheets share: the scale boxes
// and stored scales they read, the elastic-plastic panel with the sheets'
// colours, widths and text forms, and the simple curve panels (grid lines,
// tick numbers and the cycle-coloured curve with its small circles) of the
// load–displacement half page and the four-quadrant sheet.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "graphs/elastic_plastic_parts.h"
#include "printing/analysis_sheets.h"
#include "printing/sheet_captions.h"

namespace printing::sheets {

// A scale box's number.
double Box(const SheetSources& sources, int box);
// A stored scale value: the slot that keeps the box's text.
double StoredBox(const SheetSources& sources, int box);

// The elastic-plastic panel as the sheets print it: the colours and the
// theoretical lines' style of the colour mode, the grid and value line
// widths, the result numbers in the signed form, the straight part's own
// header line, the friction loss as "摩擦損失量(Rv) : " by its picture.
graphs::ElasticPanel PrintedElasticPanel(const record::PrintSettings& settings);
graphs::ElasticPanelSources PanelSources(SheetSources& sources);
// The four texts of the vertical displacement caption, from y on, 200 apart.
void AddDisplacementCaption(graphs::ElasticPanel& panel, double x, double y);

// A grid line in the sheet style.
void GridLine(platform::draw::Surface& surface, const record::PrintSettings& settings, double x1, double y1,
              double x2, double y2);
// A tick number with its top left corner at (x, y): x is the place of its
// line less the offset of the value's tick class; a value in no class takes
// the offset of the last class.
void TickNumber(platform::draw::Surface& surface, double lineX, const std::array<double, 4>& offsets,
                double y, double value);
// A text with its top left corner at (x, y).
void Text(platform::draw::Surface& surface, double x, double y, const QString& text);
// An 11-point blue title; the colour goes back to black and the size to 8.
void Title(platform::draw::Surface& surface, double x, double y, const QString& text);

// A simple curve through the points in order, a small circle at each, in
// the sheet style: black, or with cycle colours stepping at each "XWE" point (the point and
// its incoming segment take the new colour); a value v lies at origin + v × k
// on each axis, the vertical one growing upwards or downwards.
void DrawCurve(platform::draw::Surface& surface, const record::PrintSettings& settings,
               const std::vector<graphs::SeriesPoint>& points, double originX, double kx, double originY,
               double ky, graphs::YDirection direction);

// The load–displacement panel: the lower half of the portrait sheet
// (DXPSPrint2, displacement from the stored scales, with the hole number)
// or the lower right quadrant of the four-quadrant sheet (PTSPrint4). It
// draws; the sheet's first routine ends the job.
enum class LoadDisplacementPlace { HalfPage, Quadrant };
void DrawLoadDisplacementPanel(platform::draw::Surface& page, SheetSources& sources,
                               LoadDisplacementPlace place);

}  // namespace printing::sheets
