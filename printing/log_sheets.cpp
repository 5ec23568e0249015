// The two sheets on logarithmic axes: the creep sheet (holding time) and the
// log load – log displacement sheet.
#include "graphs/analysis_graphs.h"
#include "graphs/friction_loss.h"
#include "printing/curve_sheet_frame.h"
#include "printing/curve_sheets.h"
#include "printing/sheet_captions.h"

namespace printing {

namespace {

using platform::draw::Surface;

// The pens of a logarithmic sheet: its grids in the sheet style, its curves
// and circles solid at the value-line width, in the sheet's colours in
// colour mode and black in monochrome.
graphs::LogGraphStyle LogSheetStyle(const record::PrintSettings& settings, const SheetPage& frame) {
    const SheetStyle sheet = SheetStyleOf(settings);
    graphs::LogGraphStyle style;
    style.grid = sheet.grid();
    style.curve = sheet.curve(false);
    style.curveColour = sheet.colour ? platform::draw::kBlue : platform::draw::kBlack;
    style.markColour = sheet.colour ? platform::draw::kRed : platform::draw::kBlack;
    style.logYLabelLefts = frame.geometry.yLabelLefts;
    style.strictUpwardAverages = false;
    return style;
}

}  // namespace

SheetResult LogPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs) {
    return PrintGraphSheet(
        printer, inputs, platform::draw::Orientation::Landscape,
        [](Surface& page, SheetSources& sources) -> std::optional<SheetAnalysis> {
            const SheetPage frame = BeginCurveSheet(page, sources);
            const auto& state = sources.state;
            const auto scales =
                graphs::ReadScaleBoxes(sources.boxes, graphs::ScaleBoxesOf(graphs::GraphKind::Creep));
            graphs::LogGraphCore(page, state, sources.switches, scales, frame.geometry,
                                 LogSheetStyle(sources.settings, frame));

            const double w = frame.plotWidth;
            const double h = frame.plotHeight;
            PrintSheetTitle(page, w / 10, h - h / 25, QStringLiteral("Logt - クリープ曲線　　　"),
                            state.record.conditions);
            PrintSheetCaptions(page, HoldingTimeCaption(), w / 2 - w / 35, -300, DisplacementCaptionItems(),
                               -300, h / 2 - 200);
            if (sources.switches.creepCoefficient == 1) {
                page.setFontSize(9);
                page.moveTo(w - 1800, h - 400);
                PrintLine(page, graphs::CreepCoefficientText(state.record.analysis));
                page.setFontSize(8);
            }
            return std::nullopt;
        });
}

SheetResult LogLogPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs) {
    return PrintGraphSheet(
        printer, inputs, platform::draw::Orientation::Landscape,
        [](Surface& page, SheetSources& sources) -> std::optional<SheetAnalysis> {
            const SheetPage frame = BeginCurveSheet(page, sources);
            const auto& state = sources.state;
            const auto scales =
                graphs::ReadScaleBoxes(sources.boxes, graphs::ScaleBoxesOf(graphs::GraphKind::LogLog));
            graphs::LogLogGraphCore(page, state, sources.switches, scales, frame.geometry,
                                    LogSheetStyle(sources.settings, frame));

            const double w = frame.plotWidth;
            const double h = frame.plotHeight;
            PrintSheetTitle(page, w / 10, h - h / 25, QStringLiteral("LogP - LogS 曲線　　　"),
                            state.record.conditions);
            PrintSheetCaptions(page, LoadCaption(state.record), w / 2, -300, ShortDisplacementCaptionItems(),
                               -300, h / 2 - 200);
            return std::nullopt;
        });
}

}  // namespace printing
