// The analysis renderers: the elastic and plastic graph, the creep graph on
// a logarithmic time axis, the log load–log displacement graph and the four
// quadrants of the four-quadrant graph. Same arguments as the single-curve
// renderers (screen_graphs.h).
#pragma once

#include "graphs/graph_frame.h"

namespace graphs {

void DXGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
void LogGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
void LogLogGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
// PTSGraph1 draws the time–load quadrant and runs PTSGraph2, which runs
// PTSGraph3, which runs PTSGraph4.
void PTSGraph1(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
void PTSGraph2(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
void PTSGraph3(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
void PTSGraph4(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);

}  // namespace graphs
