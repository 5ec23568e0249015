// The graph sheets that carry the elastic and plastic analysis: the
// elastic-plastic sheet alone on a landscape page (DXPrint), the same graph
// in the upper half of a portrait page above the load–displacement graph
// (DXPSPrint1, which hands the lower half to DXPSPrint2), and the
// four-quadrant sheet (PTSPrint1, which runs PTSPrint2, PTSPrint3 and
// PTSPrint4 on the same landscape page).
//
// Each sheet is one page and one job, owned by its first routine: the job is
// ended before the routine returns, or aborted when the printer cannot be set
// up for the paper and orientation. The elastic-plastic drawings rewrite the
// elastic curve record from slot 0 and, with a straight part stored, the
// load-axis intercept, as the screen graph does.
#pragma once

#include <functional>

#include "graphs/graph_frame.h"
#include "platform/draw/printer.h"
#include "printing/conditions_sheet.h"
#include "record/test_record.h"

namespace printing {

// What the sheets read of the print settings.
struct AnalysisSheetSettings {
    int paperSize = platform::draw::kPaperA4;
    int colourMode = 0;    // 1 colour; any other value monochrome
    int cycleColours = 0;  // not 0: the simple curves change colour at each cycle
    int valueLineWidth = 1;
    int scaleLineWidth = 1;
};

// What the sheets draw from: the run's records (the test record, the head
// averages, the elastic curve record they rewrite), the graph window's 28
// scale boxes, its tick box "do not plot the last elastic value", the event
// pump of the straight-part block and of the time–displacement quadrant,
// and the print settings.
struct AnalysisSheetSources {
    record::AppState& state;
    const graphs::ScaleBoxes& boxes;
    bool leaveOutLastElastic = false;
    std::function<void()> pumpEvents;
    AnalysisSheetSettings settings;
};

// The three prints of the dispatch. SetUpFailed: the printer could not take
// the paper or the orientation; the job is aborted and nothing is printed
// (the caller shows the printer error).
SheetPrint DXPrint(platform::draw::Printer& printer, AnalysisSheetSources& sources);
SheetPrint DXPSPrint1(platform::draw::Printer& printer, AnalysisSheetSources& sources);
SheetPrint PTSPrint1(platform::draw::Printer& printer, AnalysisSheetSources& sources);

}  // namespace printing
