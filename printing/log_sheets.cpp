// The two sheets on logarithmic axes: the creep sheet (holding time) and the
// log load – log displacement sheet.
#include "graphs/analysis_graphs.h"
#include "graphs/friction_loss.h"
#include "platform/core/text.h"
#include "printing/graph_sheets.h"

namespace printing {

namespace {

using platform::draw::Surface;

// The pens of a logarithmic sheet: its grids dotted in the grid colour at
// the scale-line width, its curves and circles solid at the value-line
// width, in the sheet's colours in colour mode and black in monochrome.
graphs::LogGraphStyle LogSheetStyle(const record::PrintSettings& settings, const SheetPage& frame) {
    using platform::draw::LineStyle;
    const bool colour = settings.PrintColourMode == 1;
    graphs::LogGraphStyle style;
    style.grid = {SheetGridColour(settings), LineStyle::Dot, settings.PrintScaleLineWidth};
    style.curve = {LineStyle::Solid, settings.PrintValueLineWidth, false};
    style.curveColour = colour ? platform::draw::kBlue : platform::draw::kBlack;
    style.markColour = colour ? platform::draw::kRed : platform::draw::kBlack;
    style.logYLabelLefts = frame.geometry.yLabelLefts;
    style.strictUpwardAverages = false;
    return style;
}

}  // namespace

SheetPrint LogPrint(platform::draw::Printer& printer, const GraphSheetInputs& in) {
    platform::draw::PrintJobGuard job(printer);
    const auto frame = BeginGraphSheet(printer, in.settings());
    if (!frame) return SheetPrint::SetUpFailed;
    Surface& page = printer.page();
    const auto& state = in.state;

    const auto scales = graphs::ReadScaleBoxes(in.boxes, graphs::ScaleBoxesOf(graphs::GraphKind::Creep));
    graphs::LogGraphCore(page, state, in.switches, scales, frame->geometry,
                         LogSheetStyle(in.settings(), *frame));

    const double w = frame->plotWidth;
    const double h = frame->plotHeight;
    PrintSheetTitle(page, w / 10, h - h / 25, QStringLiteral("Logt - クリープ曲線　　　"),
                    state.record.conditions);
    PrintSheetCaptions(
        page, QStringLiteral("保持時間(分後)"), w / 2 - w / 35, -300,
        {QStringLiteral(" 変"), QStringLiteral(" 位"), QStringLiteral(" 量"), QStringLiteral("(㎜)")}, -300,
        h / 2 - 200);
    if (in.switches.creepCoefficient == 1) {
        page.setFontSize(9);
        page.moveTo(w - 1800, h - 400);
        PrintLine(page, graphs::CreepCoefficientText(state.record.analysis));
        page.setFontSize(8);
    }
    return EndGraphSheet(job);
}

SheetPrint LogLogPrint(platform::draw::Printer& printer, const GraphSheetInputs& in) {
    platform::draw::PrintJobGuard job(printer);
    const auto frame = BeginGraphSheet(printer, in.settings());
    if (!frame) return SheetPrint::SetUpFailed;
    Surface& page = printer.page();
    const auto& state = in.state;

    const auto scales = graphs::ReadScaleBoxes(in.boxes, graphs::ScaleBoxesOf(graphs::GraphKind::LogLog));
    graphs::LogLogGraphCore(page, state, in.switches, scales, frame->geometry,
                            LogSheetStyle(in.settings(), *frame));

    const double w = frame->plotWidth;
    const double h = frame->plotHeight;
    PrintSheetTitle(page, w / 10, h - h / 25, QStringLiteral("LogP - LogS 曲線　　　"),
                    state.record.conditions);
    PrintSheetCaptions(page, LoadCaption(state), w / 2, -300,
                       {QStringLiteral(" 変"), QStringLiteral(" 位"), QStringLiteral("(㎜)")}, -300,
                       h / 2 - 200);
    return EndGraphSheet(job);
}

}  // namespace printing
