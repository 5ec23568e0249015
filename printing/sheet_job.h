// The job of every graph sheet: what the print-settings window hands in,
// the copies a sheet draws from, the set-up of the printer (paper, then
// orientation, then the font "標準明朝" and a black solid pen of width 1),
// the end of the document, and what a sheet computed for the caller to
// store. The pens of the sheets follow one style from the print settings.
//
// A sheet is a drawing run inside the job: the job sets the printer up,
// copies its inputs, runs the drawing and ends the document whatever road
// the drawing took; when the printer cannot be set up it aborts the job and
// draws nothing, and the caller shows the printer error.
#pragma once

#include <functional>
#include <optional>

#include "graphs/graph_frame.h"
#include "platform/draw/printer.h"
#include "printing/sheet_text.h"
#include "record/test_record.h"

namespace printing {

// What a graph sheet prints from, as the print-settings window hands it in:
// the run's records, the graph window's scale boxes as they read (neither
// changed nor given defaults), its tick boxes, and the event pump that lets
// pending events run once in the middle of some sheets.
struct GraphSheetInputs {
    const record::AppState& state;
    const graphs::ScaleBoxes& boxes;
    graphs::CanvasSwitches switches;
    std::function<void()> pumpEvents;
};

// What a sheet draws from: the records and the 28 scale boxes copied when
// the print starts, so that an event handled during the pump changes
// nothing of the page, and the whole sheet of paper in the orientation of
// the job, twips, as whole numbers (W and H of the sheets' formulas). The
// elastic-plastic drawings write the elastic curve and the load-axis
// intercept of this copy.
struct SheetSources {
    SheetSources(const GraphSheetInputs& inputs, const platform::draw::Printer& printer);
    SheetSources(const SheetSources&) = delete;
    SheetSources& operator=(const SheetSources&) = delete;

    record::AppState state;
    graphs::MemoryScaleBoxes boxes;
    graphs::CanvasSwitches switches;
    std::function<void()> pumpEvents;
    const record::PrintSettings& settings;
    double pageWidth = 0;
    double pageHeight = 0;
};

// The number a scale box read when the print started.
double ScaleBoxNumber(const SheetSources& sources, int box);
// The stored scale value of the slot that keeps the box's text; 0 for a box
// without a slot.
double StoredScaleNumber(const SheetSources& sources, int box);

// What an elastic-plastic drawing on a sheet computed: the elastic curve
// record the cycle analysis filled and the load-axis intercept (recomputed
// from the straight part, or the stored one). The caller stores them where
// the screen graph stores them.
struct SheetAnalysis {
    record::CycleElasticCurve elasticCurve;
    float loadAxisIntercept = 0;
};
// The analysis that the drawings left in the sources.
SheetAnalysis AnalysisOf(const SheetSources& sources);

struct SheetResult {
    SheetPrint print = SheetPrint::SetUpFailed;
    // Empty for a sheet without the elastic-plastic graph, and when nothing
    // was drawn.
    std::optional<SheetAnalysis> analysis;
};

// A graph sheet procedure: prints its sheet as one job that is ended or
// aborted before it returns.
using SheetProcedure = SheetResult (*)(platform::draw::Printer& printer, const GraphSheetInputs& inputs);

// The drawing of one sheet on the page of its job; returns what it computed.
using SheetDrawing =
    std::function<std::optional<SheetAnalysis>(platform::draw::Surface& page, SheetSources& sources)>;

// Runs one sheet as one job on the paper of the print settings: the set-up,
// the copies of the inputs, the drawing, the end of the document (Sent, or
// NotSent when the printer could not complete it). SetUpFailed when the
// printer refuses the paper or the orientation or its job is no longer
// open: the job is aborted and nothing drawn (the caller shows ERRShori).
SheetResult PrintGraphSheet(platform::draw::Printer& printer, const GraphSheetInputs& inputs,
                            platform::draw::Orientation orientation, const SheetDrawing& drawing);

// The pens of the graph sheets by the print settings: the grids dotted in
// the grid colour (grey in colour, black in monochrome) at the scale-line
// width, the curves solid at the value-line width, their colours stepping
// per load cycle when the settings ask for it.
struct SheetStyle {
    bool colour = false;
    platform::draw::ColorValue gridColour = platform::draw::kBlack;
    int gridWidth = 1;
    int valueWidth = 1;
    bool cycleColours = false;

    // The grid pen, its width set before each line.
    graphs::LinePen grid() const { return {gridColour, platform::draw::LineStyle::Dot, gridWidth}; }
    // The curve pen; `stepping` false keeps the curve black.
    graphs::SeriesPen curve(bool stepping = true) const {
        return {platform::draw::LineStyle::Solid, valueWidth, stepping && cycleColours};
    }
};
SheetStyle SheetStyleOf(const record::PrintSettings& settings);

}  // namespace printing
