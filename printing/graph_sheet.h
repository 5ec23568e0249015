// The frame of the graph sheets: the job set-up on the paper of the print
// settings, the plot area and page origin from the whole sheet of paper, the
// sheet's pens and places for the shared graph frame, the title line, the
// axis captions and the end of the job. Every graph sheet is one procedure
// that takes the printer of its job and what it prints from.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "graphs/single_curve_graphs.h"
#include "platform/draw/printer.h"
#include "printing/sheet_text.h"
#include "record/test_record.h"

namespace printing {

// What a graph sheet prints from: the run's records, the graph window's
// scale boxes as they read at the moment of printing (neither changed nor
// given defaults), its tick boxes, the print settings, and the event pump of
// the sheet that lets pending events run once. The records a sheet writes
// are the elastic curve and the load-axis intercept of the analysis results,
// both rewritten by the elastic-plastic sheets (null where there is none to
// write).
struct GraphSheetInputs {
    const record::AppState& state;
    const graphs::ScaleBoxes& boxes;
    graphs::CanvasSwitches switches;
    std::function<void()> pumpEvents;
    record::CycleElasticCurve* elasticCurve = nullptr;
    record::AnalysisResults* analysisResults = nullptr;

    const record::PrintSettings& settings() const { return state.print; }
};

// A graph sheet procedure: prints its sheet as one job that is ended or
// aborted before it returns. SetUpFailed: the paper, orientation or font
// could not be set, nothing was printed and the caller shows ERRShori.
using SheetProcedure = SheetPrint (*)(platform::draw::Printer& printer, const GraphSheetInputs& inputs);

// The page of one graph sheet after its set-up, in twips.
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

// The first steps of every sheet's job: the paper (before the orientation),
// the orientation and the font "標準明朝". False when the printer refuses the
// paper or the orientation, or its job is no longer open.
bool SetUpSheetJob(platform::draw::Printer& printer, int paperSize, platform::draw::Orientation orientation);

// The job set-up: the paper of the settings (before the orientation), the
// orientation, the font "標準明朝"; then the paper's size read, the plot
// area computed and the origin moved so that (0, 0) lies (Wp − 12·W/11)/2
// right of and (Hp − H)/2 below the printable area's corner. Empty when the
// paper, orientation or font cannot be set (the caller aborts the job).
std::optional<SheetPage> BeginGraphSheet(
    platform::draw::Printer& printer, const record::PrintSettings& settings,
    platform::draw::Orientation orientation = platform::draw::Orientation::Landscape);

// The grid colour: grey in colour, black in monochrome.
platform::draw::ColorValue SheetGridColour(const record::PrintSettings& settings);
// The sheet's pens: both grids dotted in the grid colour, the vertical one
// at the scale-line width (the horizontal one keeps the width the printer
// has unless `horizontalWidth`), the curve solid at the value-line width,
// its colours stepping per load cycle when the settings ask for it.
graphs::FrameStyle SheetStyle(const record::PrintSettings& settings, bool horizontalWidth = false);

// The title line: 12 points at (x, y), the title followed directly by the
// hole number without its blanks, then 8 points again.
void PrintSheetTitle(platform::draw::Surface& page, double x, double y, const QString& title,
                     const record::TestConditions& conditions);
// The axis captions: the X caption at (x, y); the Y caption's items at
// itemsX, from itemsTop down in steps of 200.
void PrintSheetCaptions(platform::draw::Surface& page, const QString& xCaption, double x, double y,
                        const QStringList& yItems, double itemsX, double itemsTop);

// Ends the job: Sent, or NotSent when the printer could not complete it.
SheetPrint EndGraphSheet(platform::draw::PrintJobGuard& job);

// The load unit of the plan in a caption: "荷重(kN)".
QString LoadCaption(const record::AppState& state);

}  // namespace printing
