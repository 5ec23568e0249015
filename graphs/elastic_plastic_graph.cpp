// The elastic and plastic graph (DXGraph): load against head displacement,
// the theoretical lines, the TR and TS marks, the elastic and plastic curves
// of the load cycles with their result texts, and the friction-loss and
// free-length annotation once the straight part of the elastic curve is set.
#include "graphs/analysis_graphs.h"
#include "graphs/elastic_panel.h"
#include "platform/core/math.h"

namespace graphs {

namespace {

// The margins of this graph: left 400, top 140, right 255, bottom 255; the
// vertical lines and the dotted TR and TS lines reach 25 above the line of
// the Y maximum.
constexpr double kLeft = 400;
constexpr double kTop = 140;
constexpr double kRight = 255;
constexpr double kBottom = 255;

}  // namespace

ElasticPanel ScreenElasticPanel(double width, double height, const ScaleSet& scales) {
    ElasticPanel panel;
    panel.scales = scales;
    panel.frame.plotLeft = kLeft;
    panel.frame.plotBottom = height - kBottom;
    panel.frame.plotRight = width - kRight;
    panel.frame.gridTop = kTop - 25;
    panel.frame.xScale = platform::ScaleFactor(width - kLeft - kRight, scales.xMax);
    panel.frame.yScale = platform::ScaleFactor(height - kTop - kBottom, scales.yMax);
    panel.colours = ScreenPanelColours();
    panel.theory.guideLines = true;
    ElasticResultTexts& texts = panel.results;
    texts.theoretical = {450, 300};
    texts.maximum = {450, 450};
    texts.straight = {450, 600};
    texts.frictionLoss = {450, 750};
    texts.freeLength = {450, 900};
    return panel;
}

void DXGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    surface.clear();
    surface.setFontSize(8);
    const ScaleSet scales = ApplyScaleDefaults(context.boxes, ScaleBoxesOf(GraphKind::ElasticPlastic));
    const ElasticPanel panel = ScreenElasticPanel(geometry.width, geometry.height, scales);
    ElasticPanelSources sources{
        context.state.record,       context.state.record.analysis,     context.state.averages.HeadAverage[0],
        context.state.elasticCurve, context.switches.lastElastic == 1, context.pumpEvents};
    DrawElasticPanel(surface, panel, sources);
}

}  // namespace graphs
