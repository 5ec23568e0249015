// The analysis renderers. For now each clears the surface and lays down the
// shared frame with its scale boxes; the full drawing of each graph follows.
#include "graphs/analysis_graphs.h"

namespace graphs {

namespace {

// Clears the surface, settles the scale values from the boxes, then derives the frame from them
// and draws both grids. The order matters: the frame and the grids must use the same ScaleSet, and
// clearing later would wipe them. The renderers below differ only in the boxes and defaults they
// pass.
void FrameOnly(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry,
               const ScaleBoxSpec& spec) {
    surface.clear();
    const ScaleSet scales = ApplyScaleDefaults(context.boxes, spec);
    const PlotFrame frame = BeginFrame(surface, scales, geometry, YDirection::Up);
    DrawXGrid(surface, frame, scales, geometry);
    DrawYGrid(surface, frame, scales, geometry);
    surface.setForeColor(platform::draw::kBlack);
}

}  // namespace

void DXGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    FrameOnly(surface, context, geometry, {13, 14, 15, 16});
}

void LogGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    // The X interval doubles as the start of the time axis in LogGraphCore, so its default must be
    // positive; 1 has the logarithm 0.
    ScaleBoxSpec spec{17, 18, 19, 20};
    spec.xIntervalDefault = QStringLiteral("1");
    spec.yMaxDefault = QStringLiteral("10");
    spec.yIntervalDefault = QStringLiteral("1");
    FrameOnly(surface, context, geometry, spec);
}

void LogLogGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    ScaleBoxSpec spec{1, 2, 3, 4};
    spec.xIntervalDefault = QStringLiteral("1");
    spec.yIntervalDefault = QStringLiteral("1");
    FrameOnly(surface, context, geometry, spec);
}

void PTSGraph1(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    FrameOnly(surface, context, geometry, {21, 22, 23, 24});
}

void PTSGraph2(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    // These are the four boxes DXGraph reads, so with the same context both graphs share one
    // scale.
    FrameOnly(surface, context, geometry, {13, 14, 15, 16});
}

void PTSGraph3(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    FrameOnly(surface, context, geometry, {5, 6, 9, 10});
}

void PTSGraph4(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    // Boxes 9 and 10 also serve PTSGraph3, so a change to either affects both quadrants.
    FrameOnly(surface, context, geometry, {7, 8, 9, 10});
}

}  // namespace graphs
