// The four-quadrant graph's time–load (upper left), time–displacement (lower
// left) and load–displacement (lower right) quadrants around the centre of
// the canvas; the elastic-plastic quadrant (upper right) is PTSGraph2.
#include "graphs/analysis_graphs.h"
#include "graphs/curve_panel.h"

namespace graphs {

namespace {

using platform::draw::Surface;

// What the three quadrants share on the screen: each has a quarter of the
// canvas, W/2 − 650 wide and H/2 − 400 high, the grey grid in the canvas's
// pen, numbers by the frame's label rule, circles of radius 10 and a blue
// title.
CurvePanel ScreenQuadrant(const FrameGeometry& geometry, PanelCurve curve, const ScaleBoxSpec& boxes,
                          double titleX, double titleY, const QString& title) {
    CurvePanel panel;
    panel.curve = curve;
    panel.boxes = boxes;
    panel.x.length = geometry.width / 2 - 650;
    panel.y.length = geometry.height / 2 - 400;
    for (PanelTicks* ticks : {&panel.xGrid.ticks, &panel.yGrid.ticks}) {
        ticks->unclassed = UnclassedTick::AtLineEnd;
        ticks->trailingBlank = true;
    }
    panel.linesByStep = true;
    panel.circleRadius = 10;
    panel.textPoints = geometry.fontPoints;
    panel.title = {titleX, titleY, title, kCaptionColour};
    return panel;
}

// Time to the left from W/2 − 220, load upwards from H/2 − 100; the load
// numbers in the middle strip.
CurvePanel ScreenTimeLoadQuadrant(const FrameGeometry& geometry) {
    const double W = geometry.width;
    const double H = geometry.height;
    CurvePanel panel = ScreenQuadrant(geometry, PanelCurve::TimeLoad, ScaleBoxSpec{21, 22, 23, 24},
                                      1050 + (W / 2 - 650) / 4, 400, QStringLiteral("時間 - 荷重曲線"));
    panel.x.origin = W / 2 - 220;
    panel.x.direction = XDirection::Left;
    panel.y.origin = H / 2 - 100;
    panel.y.direction = YDirection::Up;
    panel.xGrid.from = 300;
    panel.xGrid.to = panel.y.origin;
    panel.yGrid.from = panel.x.origin;
    panel.yGrid.to = 430;
    PanelTicks& loads = panel.yGrid.ticks;
    loads.shown = true;
    loads.column = W / 2;
    loads.offsets = {210, 290, 370, 430};
    return panel;
}

// Time to the left from W/2 − 220, displacement downwards from H/2 + 100;
// the time numbers in the middle strip.
CurvePanel ScreenTimeDisplacementQuadrant(const FrameGeometry& geometry) {
    const double W = geometry.width;
    const double H = geometry.height;
    CurvePanel panel = ScreenQuadrant(geometry, PanelCurve::TimeDisplacement, ScaleBoxSpec{5, 6, 9, 10},
                                      1050 + (W / 2 - 650) / 4, H - 500, QStringLiteral("時間 - 変位量曲線"));
    panel.x.origin = W / 2 - 220;
    panel.x.direction = XDirection::Left;
    panel.y.origin = H / 2 + 100;
    panel.y.direction = YDirection::Down;
    panel.xGrid.from = panel.y.origin;
    panel.xGrid.to = H - 300;
    PanelTicks& times = panel.xGrid.ticks;
    times.shown = true;
    times.offsets = geometry.xLabelOffsets;
    times.top = H / 2 - 70;
    panel.yGrid.from = panel.x.origin;
    panel.yGrid.to = 430;
    return panel;
}

// Load to the right from W/2 + 90, displacement downwards from H/2 + 100;
// the load numbers in the middle strip, the displacement numbers in the
// strip between the lower quadrants.
CurvePanel ScreenLoadDisplacementQuadrant(const FrameGeometry& geometry) {
    const double W = geometry.width;
    const double H = geometry.height;
    CurvePanel panel = ScreenQuadrant(geometry, PanelCurve::LoadDisplacement, ScaleBoxSpec{7, 8, 9, 10},
                                      W * 3 / 4 - 300, H - 500, QStringLiteral("荷重 - 変位量曲線"));
    panel.x.origin = W / 2 + 90;
    panel.x.direction = XDirection::Right;
    panel.y.origin = H / 2 + 100;
    panel.y.direction = YDirection::Down;
    panel.xGrid.from = panel.y.origin;
    panel.xGrid.to = H - 300;
    PanelTicks& loads = panel.xGrid.ticks;
    loads.shown = true;
    loads.offsets = geometry.xLabelOffsets;
    loads.top = H / 2 - 70;
    panel.yGrid.from = panel.x.origin;
    panel.yGrid.to = W - 560;
    PanelTicks& displacements = panel.yGrid.ticks;
    displacements.shown = true;
    displacements.column = W / 2;
    displacements.offsets = {70, 150, 230, 290};
    return panel;
}

// Puts the defaults into the quadrant's boxes and draws it.
void DrawScreenQuadrant(Surface& surface, GraphContext& context, CurvePanel panel) {
    panel.scales = ApplyScaleDefaults(context.boxes, panel.boxes);
    DrawCurvePanel(surface, panel, context.state);
}

}  // namespace

void PTSGraph1(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    surface.clear();
    DrawScreenQuadrant(surface, context, ScreenTimeLoadQuadrant(geometry));
    PTSGraph2(surface, context, geometry);
}

void PTSGraph3(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    DrawScreenQuadrant(surface, context, ScreenTimeDisplacementQuadrant(geometry));
    PTSGraph4(surface, context, geometry);
}

void PTSGraph4(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    DrawScreenQuadrant(surface, context, ScreenLoadDisplacementQuadrant(geometry));
}

}  // namespace graphs
