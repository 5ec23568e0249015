// The frame of the curve sheets (the single-curve and logarithmic sheets):
// the plot area and page origin from the whole sheet of paper, the sheet's
// places and pens for the shared graph frame, the title line and the axis
// captions.
#pragma once

#include <QString>
#include <QStringList>

#include "graphs/single_curve_graphs.h"
#include "printing/sheet_job.h"

namespace printing {

// The page of one curve sheet, in twips.
struct SheetPage {
    double paperWidth = 0;   // Wp, the whole sheet of paper, a whole number
    double paperHeight = 0;  // Hp
    double plotWidth = 0;    // W = Wp − 650 − Wp/5
    double plotHeight = 0;   // H = Hp − 400 − Hp/5
    // The shared frame's places on this sheet: the plot area from (400, 200)
    // to (400 + W, 200 + H), tick labels 30 from the top and 50 above their
    // lines, Y labels from 210, 130, 50 and −10 by digit class, 8 points.
    graphs::FrameGeometry geometry;
};

// The plot area from the paper of the job, and the origin moved so that
// (0, 0) lies (Wp − 12·W/11)/2 right of and (Hp − H)/2 below the printable
// area's corner.
SheetPage BeginCurveSheet(platform::draw::Surface& page, const SheetSources& sources);

// The frame's pens in the sheet style; the horizontal grid keeps the width
// the page has unless `horizontalWidth`.
graphs::FrameStyle CurveFrameStyle(const SheetStyle& style, bool horizontalWidth = false);

// The title line: 12 points at (x, y), the title followed directly by the
// hole number without its blanks, then 8 points again.
void PrintSheetTitle(platform::draw::Surface& page, double x, double y, const QString& title,
                     const record::TestConditions& conditions);
// The axis captions: the X caption at (x, y); the Y caption's items at
// itemsX, from itemsTop down in steps of 200.
void PrintSheetCaptions(platform::draw::Surface& page, const QString& xCaption, double x, double y,
                        const QStringList& yItems, double itemsX, double itemsTop);

}  // namespace printing
