// The four-quadrant graph's elastic and plastic quadrant (PTSGraph2, upper
// right): the theoretical lines, the elastic and plastic curves of the load
// cycles, the result texts and titles, and the straight part with its
// friction loss and free length; it fills the elastic curve record as the
// elastic-plastic graph does.
#include <cmath>

#include "graphs/analysis_graphs.h"
#include "graphs/elastic_panel.h"
#include "platform/core/math.h"
#include "platform/core/text.h"

namespace graphs {

namespace {

// The stored scale slots of the elastic-plastic displacement axis.
constexpr std::size_t kElasticPlasticYMaxSlot = 10;
constexpr std::size_t kElasticPlasticYIntervalSlot = 11;

}  // namespace

// Second link of a chain: PTSGraph1 clears the surface and draws the upper left before calling
// this, and the call at the end goes on to PTSGraph3 and from there to PTSGraph4. Clearing here
// would wipe the first quadrant, and calling this alone draws three quadrants.
void PTSGraph2(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    auto& boxes = context.boxes;
    // A box is filled only when its text reads as 0, so entered scales stay. Boxes 7 and 8 are
    // read just below and must have their defaults by then.
    for (const auto& [box, text] : {std::pair{7, "100"}, {15, "100"}, {8, "10"}, {16, "10"}})
        if (platform::LeadingNumber(boxes.text(box)) == 0) boxes.setText(box, QString::fromLatin1(text));

    auto& record = context.state.record;
    const double W = geometry.width;
    const double H = geometry.height;
    ElasticPanel panel;
    panel.scales.xMax = platform::LeadingNumber(boxes.text(7));
    panel.scales.xInterval = platform::LeadingNumber(boxes.text(8));
    // The displacement scale comes from the record's stored slots, not from boxes 15 and 16 filled
    // above.
    panel.scales.yMax = record.scales.GraphScaleSlots[kElasticPlasticYMaxSlot].number();
    panel.scales.yInterval = record.scales.GraphScaleSlots[kElasticPlasticYIntervalSlot].number();
    panel.frame.plotLeft = W / 2 + 90;
    panel.frame.plotBottom = H / 2 - 75;
    panel.frame.plotRight = W - 565;
    // The Y maximum falls at y = 320, that is H/2 − 75 less the height H/2 − 395; the grid reaches
    // 25 above it.
    panel.frame.gridTop = 295;
    // The width W/2 − 655 is plotRight less plotLeft: for W = 12000, 11435 − 6090 = 5345. Change
    // the three together, or the X maximum no longer meets the right edge.
    panel.frame.xScale = platform::ScaleFactor(W / 2 - 655, panel.scales.xMax);
    panel.frame.yScale = platform::ScaleFactor(H / 2 - 395, panel.scales.yMax);
    panel.colours = ScreenPanelColours();
    // Must follow the assignment of the whole colour set, which would overwrite it.
    panel.colours.lowerWithoutTrTs = platform::draw::kBlue;
    // PTSGraph4 prints the load numbers in the middle strip, using the same boxes 7 and 8 and the
    // same left origin W/2 + 90.
    panel.labels.loadLabels = false;
    panel.labels.displacementOffset = 300;
    panel.labels.displacementRise = 50;
    panel.labels.zeroDisplacementLabel = false;
    panel.theory.markRadius = 30;
    panel.theory.tsLabelDrop = 150;
    panel.theory.guideLines = true;
    panel.textPoints = geometry.fontPoints;

    ElasticResultTexts& texts = panel.results;
    const double textLeft = W / 2 + 540;
    texts.theoretical = {textLeft, 480};
    texts.theoreticalForm = ResultNumberForm::Signed;
    texts.maximum = {textLeft, 630};
    texts.signedStraightValues = true;
    texts.straight = {textLeft, 780};
    texts.frictionForm = ResultNumberForm::Signed;
    texts.frictionLoss = {textLeft, 930};
    texts.freeLengthForm = ResultNumberForm::Signed;
    texts.freeLength = {textLeft, 1080};
    // This form of the intercept also comes back empty when the two loads are equal, where
    // LoadAxisIntercept would return the start load.
    texts.intercept = QuadrantLoadAxisIntercept;
    texts.pumpsEvents = false;
    panel.captions = {{W * 3 / 4 - 300, 400, QStringLiteral("荷重 - 弾性変位量曲線"), 0, kCaptionColour},
                      {W * 3 / 4 - 300, 560, QStringLiteral("荷重 - 塑性変位量曲線"), 0, kCaptionColour}};

    // The surface keeps its line style between quadrants, so this one sets its own before drawing.
    surface.setLineStyle(platform::draw::LineStyle::Solid);
    ElasticPanelSources sources{record,
                                record.analysis,
                                context.state.averages.HeadAverage[0],
                                context.state.elasticCurve,
                                context.switches.lastElastic == 1,
                                context.pumpEvents};
    DrawElasticPanel(surface, panel, sources);

    PTSGraph3(surface, context, geometry);
}

}  // namespace graphs
