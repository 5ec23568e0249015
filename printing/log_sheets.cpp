// The two sheets on logarithmic axes: the creep sheet (holding time) and the
// log load – log displacement sheet.
#include "graphs/analysis_graphs.h"
#include "graphs/friction_loss.h"
#include "printing/curve_sheet_frame.h"
#include "printing/curve_sheets.h"
#include "printing/sheet_captions.h"

namespace printing {

namespace {

using graphs::GraphKind;
using platform::draw::Surface;

// What one logarithmic sheet puts into the frame.
struct LogSheet {
    GraphKind kind;
    // The graph's drawing core, shared with the screen.
    void (*core)(Surface& surface, const record::AppState& state, const graphs::CanvasSwitches& switches,
                 const graphs::ScaleSet& scales, const graphs::FrameGeometry& geometry,
                 const graphs::LogGraphStyle& style);
    const char16_t* title;
    QString (*xCaption)(const record::TestRecord& record);
    // The X caption's place from the plot width.
    double (*xCaptionX)(double w);
    QStringList (*yItems)();
    // Prints the creep coefficient at the upper right when its switch is on.
    bool creepCoefficient = false;
};

QString HoldingTime(const record::TestRecord&) {
    return HoldingTimeCaption();
}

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

SheetResult PrintLogSheet(platform::draw::Printer& printer, const GraphSheetInputs& inputs,
                          const LogSheet& sheet) {
    return PrintGraphSheet(printer, inputs, platform::draw::Orientation::Landscape,
                           [&](Surface& page, SheetSources& sources) -> std::optional<SheetAnalysis> {
                               const SheetPage frame = BeginCurveSheet(page, sources);
                               const auto& state = sources.state;
                               const auto scales =
                                   graphs::ReadScaleBoxes(sources.boxes, graphs::ScaleBoxesOf(sheet.kind));
                               sheet.core(page, state, sources.switches, scales, frame.geometry,
                                          LogSheetStyle(sources.settings, frame));

                               const double w = frame.plotWidth;
                               const double h = frame.plotHeight;
                               PrintSheetTitle(page, w / 10, h - h / 25, QString::fromUtf16(sheet.title),
                                               state.record.conditions);
                               PrintSheetCaptions(page, sheet.xCaption(state.record), sheet.xCaptionX(w),
                                                  -300, sheet.yItems(), -300, h / 2 - 200);
                               if (sheet.creepCoefficient && sources.switches.creepCoefficient == 1) {
                                   page.setFontSize(9);
                                   page.moveTo(w - 1800, h - 400);
                                   PrintLine(page, graphs::CreepCoefficientText(state.record.analysis));
                                   page.setFontSize(8);
                               }
                               return std::nullopt;
                           });
}

}  // namespace

SheetResult LogPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs) {
    static const LogSheet sheet{GraphKind::Creep,
                                graphs::LogGraphCore,
                                u"Logt - クリープ曲線　　　",
                                HoldingTime,
                                [](double w) { return w / 2 - w / 35; },
                                DisplacementCaptionItems,
                                true};
    return PrintLogSheet(printer, inputs, sheet);
}

SheetResult LogLogPrint(platform::draw::Printer& printer, const GraphSheetInputs& inputs) {
    static const LogSheet sheet{GraphKind::LogLog,
                                graphs::LogLogGraphCore,
                                u"LogP - LogS 曲線　　　",
                                LoadCaption,
                                [](double w) { return w / 2; },
                                ShortDisplacementCaptionItems,
                                false};
    return PrintLogSheet(printer, inputs, sheet);
}

}  // namespace printing
