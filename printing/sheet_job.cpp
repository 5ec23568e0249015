// The graph sheet job.
#include "printing/sheet_job.h"

#include <cmath>

#include "graphs/graph_scales.h"
#include "platform/core/text.h"

namespace printing {

namespace {

using platform::draw::LineStyle;
using platform::draw::Printer;

// The paper before the orientation, then the font and the pen every sheet
// starts from. False when the printer refuses the paper or the orientation,
// or its job is no longer open.
bool SetUp(Printer& printer, int paperSize, platform::draw::Orientation orientation) {
    // The tests stop at the first failure: a closed job is given no settings, and the orientation
    // is tried only once the paper has been accepted.
    if (!printer.isOpen() || !printer.setPaperSize(paperSize) || !printer.setOrientation(orientation))
        return false;
    platform::draw::Surface& page = printer.page();
    page.setFontName(QStringLiteral("標準明朝"));
    page.setForeColor(platform::draw::kBlack);
    page.setLineStyle(LineStyle::Solid);
    page.setLineWidth(1);
    return true;
}

}  // namespace

// The member settings refers to print inside this object's own state, so state must stay declared
// before it. The page size is read here, which is why the sources are built only after SetUp has
// fixed paper and orientation.
SheetSources::SheetSources(const GraphSheetInputs& inputs, const Printer& printer)
    : state(inputs.state),
      switches(inputs.switches),
      pumpEvents(inputs.pumpEvents),
      settings(state.print),
      pageWidth(std::round(printer.paperWidthTwips())),
      pageHeight(std::round(printer.paperHeightTwips())) {
    // Box numbers start at 1, so the loop includes kScaleBoxes itself.
    for (int box = 1; box <= graphs::kScaleBoxes; ++box) boxes.setText(box, inputs.boxes.text(box));
}

double ScaleBoxNumber(const SheetSources& sources, int box) {
    return platform::LeadingNumber(sources.boxes.text(box));
}

double StoredScaleNumber(const SheetSources& sources, int box) {
    const int slot = graphs::SlotOfBox(box);
    const auto& stored = sources.state.record.scales.GraphScaleSlots;
    // The negative slot is tested before the cast to size_t, which would turn -1 into a huge
    // index.
    if (slot < 0 || slot >= int(stored.size())) return 0;
    return stored[std::size_t(slot)].number();
}

// Meaningful only after the drawing has run; before that it returns the values copied from the
// caller.
SheetAnalysis AnalysisOf(const SheetSources& sources) {
    return {sources.state.elasticCurve, sources.state.record.analysis.LoadAxisIntercept};
}

SheetResult PrintGraphSheet(Printer& printer, const GraphSheetInputs& inputs,
                            platform::draw::Orientation orientation, const SheetDrawing& drawing) {
    // A drawing that leaves by an exception leaves no job open.
    platform::draw::PrintJobGuard job(printer);
    // The result starts as SetUpFailed without an analysis, so the early return below needs to set
    // nothing.
    SheetResult result;
    if (!SetUp(printer, inputs.state.print.PrintPaperSize, orientation)) {
        if (printer.isOpen()) printer.abort();
        return result;
    }
    SheetSources sources(inputs, printer);
    // The drawing writes into the local sources, which are gone on return, so its analysis has to
    // travel in the result.
    result.analysis = drawing(printer.page(), sources);
    // The analysis is kept whether or not the job could be completed.
    result.print = job.end() ? SheetPrint::Sent : SheetPrint::NotSent;
    return result;
}

SheetStyle SheetStyleOf(const record::PrintSettings& settings) {
    SheetStyle style;
    // Only the value 1 selects colour; any other mode gives the monochrome style with a black
    // grid.
    style.colour = settings.PrintColourMode == 1;
    style.gridColour = style.colour ? platform::draw::kGrey : platform::draw::kBlack;
    style.gridWidth = settings.PrintScaleLineWidth;
    style.valueWidth = settings.PrintValueLineWidth;
    style.cycleColours = settings.PrintCycleColours == 1;
    return style;
}

}  // namespace printing
