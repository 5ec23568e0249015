// The parts the elastic-plastic and four-quadrant sheets share.
#include "printing/analysis_sheet_parts.h"

#include <algorithm>
#include <cmath>

#include "graphs/elastic_analysis.h"
#include "graphs/graph_scales.h"
#include "platform/core/text.h"

namespace printing::sheets {

using platform::draw::ColorValue;
using platform::draw::LineStyle;
using platform::draw::Surface;

bool BeginSheet(platform::draw::Printer& printer, int paperSize, platform::draw::Orientation orientation) {
    if (!SetUpSheetJob(printer, paperSize, orientation)) {
        printer.abort();
        return false;
    }
    Surface& page = printer.page();
    page.setForeColor(platform::draw::kBlack);
    page.setLineStyle(LineStyle::Solid);
    page.setLineWidth(1);
    return true;
}

SheetPrint EndSheet(platform::draw::Printer& printer) {
    return printer.endDocument() ? SheetPrint::Sent : SheetPrint::NotSent;
}

SourcesAtStart::SourcesAtStart(const GraphSheetInputs& inputs, const platform::draw::Printer& printer)
    : curve_(inputs.state.elasticCurve),
      results_(inputs.state.record.analysis),
      sources_{inputs.state,
               boxes_,
               inputs.switches.lastElastic == 1,
               inputs.pumpEvents,
               inputs.state.print,
               inputs.elasticCurve ? *inputs.elasticCurve : curve_,
               inputs.analysisResults ? *inputs.analysisResults : results_} {
    for (int box = 1; box <= graphs::kScaleBoxes; ++box) boxes_.setText(box, inputs.boxes.text(box));
    sources_.pageWidth = std::round(printer.paperWidthTwips());
    sources_.pageHeight = std::round(printer.paperHeightTwips());
}

double Box(const AnalysisSheetSources& sources, int box) {
    return platform::LeadingNumber(sources.boxes.text(box));
}

double StoredBox(const AnalysisSheetSources& sources, int box) {
    const int slot = graphs::SlotOfBox(box);
    const auto& stored = sources.state.record.scales.GraphScaleSlots;
    if (slot < 0 || slot >= int(stored.size())) return 0;
    return stored[std::size_t(slot)].number();
}

graphs::ElasticPanel PrintedElasticPanel(const record::PrintSettings& settings) {
    graphs::ElasticPanel panel;
    panel.colours = graphs::PrintPanelColours(settings.PrintColourMode == 1);
    panel.gridLineWidth = settings.PrintScaleLineWidth;
    panel.valueLineWidth = settings.PrintValueLineWidth;
    graphs::ElasticResultTexts& texts = panel.results;
    texts.theoreticalForm = graphs::ResultNumberForm::Signed;
    texts.straightHeader = QStringLiteral("弾性変位量が直線的に変化した荷重と変位");
    texts.signedStraightValues = true;
    texts.frictionLead = QStringLiteral("摩擦損失量(Rv) : ");
    texts.frictionForm = graphs::ResultNumberForm::Picture;
    texts.freeLengthForm = graphs::ResultNumberForm::Signed;
    texts.intercept = graphs::LoadAxisIntercept;
    texts.pumpsEvents = true;
    return panel;
}

graphs::ElasticPanelSources PanelSources(AnalysisSheetSources& sources) {
    return {
        sources.state.record,        sources.results,   sources.state.averages.HeadAverage[0], sources.curve,
        sources.leaveOutLastElastic, sources.pumpEvents};
}

const std::array<QString, 4>& DisplacementCaption() {
    static const std::array<QString, 4> pieces{QStringLiteral(" 変"), QStringLiteral(" 位"),
                                               QStringLiteral(" 量"), QStringLiteral("(㎜)")};
    return pieces;
}

void AddDisplacementCaption(graphs::ElasticPanel& panel, double x, double y) {
    for (int k = 0; k < 4; ++k)
        panel.captions.push_back(
            {x, y + 200 * k, DisplacementCaption()[std::size_t(k)], 8, platform::draw::kBlack});
}

ColorValue GridColour(const record::PrintSettings& settings) {
    return settings.PrintColourMode == 1 ? platform::draw::kGrey : platform::draw::kBlack;
}

void Text(Surface& surface, double x, double y, const QString& text) {
    surface.moveTo(x, y);
    surface.print(text);
}

}  // namespace printing::sheets
