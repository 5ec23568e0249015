// The printed elastic-plastic panel.
#include "printing/printed_elastic_panel.h"

#include "printing/sheet_captions.h"

namespace printing::sheets {

// Builds the elastic-plastic panel as a description that the sheets draw later; nothing is printed
// here. The full-size panel takes its colours and line widths from SheetStyleOf. The half-size one
// starts from that same panel and then overrides frame, labels, marks and titles, so a change to
// the full-size panel reaches both. PanelSources supplies the data to draw from.
graphs::ElasticPanel PrintedElasticPanel(const record::PrintSettings& settings) {
    graphs::ElasticPanel panel;
    const SheetStyle style = SheetStyleOf(settings);
    panel.colours = graphs::PrintPanelColours(style.colour);
    // Set after PrintPanelColours, which replaces the whole colour set; in the other order the
    // grid colour of the sheet style would be lost.
    panel.colours.grid = style.gridColour;
    panel.gridLineWidth = style.gridWidth;
    panel.valueLineWidth = style.valueWidth;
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

graphs::ElasticPanel HalfSizeElasticPanel(const record::PrintSettings& settings,
                                          const graphs::ElasticPanelFrame& frame, double displacementOffset,
                                          double titleX) {
    graphs::ElasticPanel panel = PrintedElasticPanel(settings);
    panel.frame = frame;
    // The shifts come after the frame is copied, so any shift the caller's frame carries is
    // replaced.
    panel.frame.shiftX = -310;
    panel.frame.shiftY = 180;
    panel.labels.loadLabels = false;
    panel.labels.displacementOffset = displacementOffset;
    panel.labels.displacementRise = 50;
    panel.labels.zeroDisplacementLabel = false;
    panel.theory.deltaEtLabel = QStringLiteral("{ δet }");
    panel.theory.markRadius = 30;
    panel.theory.tsLabelDrop = 150;
    panel.results.straightLead = QStringLiteral(" : 始点 P=");
    // This assignment replaces the whole caption list, so AddDisplacementCaption, which appends,
    // has to run on the finished panel.
    panel.captions = {{titleX, 400, QStringLiteral("荷重 - 弾性変位量曲線"), 11, graphs::kCaptionColour},
                      {titleX, 600, QStringLiteral("荷重 - 塑性変位量曲線"), 11, graphs::kCaptionColour}};
    return panel;
}

graphs::ElasticPanelSources PanelSources(SheetSources& sources) {
    auto& state = sources.state;
    return {state.record,
            state.record.analysis,
            state.averages.HeadAverage[0],
            state.elasticCurve,
            sources.switches.lastElastic == 1,
            sources.pumpEvents};
}

void AddDisplacementCaption(graphs::ElasticPanel& panel, double x, double y) {
    // With y = 1000 the four pieces stand at 1000, 1200, 1400 and 1600.
    for (int k = 0; k < 4; ++k)
        panel.captions.push_back(
            {x, y + 200 * k, DisplacementCaption()[std::size_t(k)], 8, platform::draw::kBlack});
}

}  // namespace printing::sheets
