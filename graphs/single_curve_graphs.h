// The single-curve graphs: load–displacement, time–displacement, time–load,
// and the reaction load–displacement graph with its correction view. Their
// drawing core is shared by the screen and the printed sheets; each screen
// renderer is a thin wrapper around it (clear, scale defaults, layers,
// cross-hair, event pump) that draws the whole graph on the surface from the
// context's records and scale boxes, within the frame geometry given.
#pragma once

#include <functional>
#include <vector>

#include "graphs/graph_frame.h"

namespace graphs {

// How the lines of a single-curve graph are drawn: the pens of the vertical
// and the horizontal grid and of the curve. The default is the screen's.
struct FrameStyle {
    LinePen xGrid;
    LinePen yGrid;
    SeriesPen curve;
};

// The curve of a single-curve kind (LoadDisplacement, TimeDisplacement,
// TimeLoad, ReactionLoadDisplacement) from the records as they stand: the
// reading rows 1 … PointCount with the X and Y values of the kind; empty for
// any other kind.
std::vector<SeriesPoint> CurveOfKind(GraphKind kind, const record::AppState& state);
// The Y direction of a single-curve kind: the load–displacement and reaction
// graphs run downwards unless the Y axis is reversed, the others upwards.
YDirection DirectionOfKind(GraphKind kind, const record::AppState& state);

// The drawing core of the single-curve graphs: the plot frame, the vertical
// and horizontal grids with their labels, then `betweenGridAndCurve` (where
// the screen switches layers and pumps events), then the curve of the
// records as they stand after it. Writes nothing; returns the frame.
PlotFrame DrawSingleCurveGraph(platform::draw::Surface& surface, GraphKind kind,
                               const record::AppState& state, const ScaleSet& scales,
                               const FrameGeometry& geometry, const FrameStyle& style, YDirection direction,
                               const std::function<void()>& betweenGridAndCurve = {});

// Every renderer takes the same arguments: the surface, what it draws from,
// and the frame geometry (the screen canvas or a sheet on paper).
using Renderer = void (*)(platform::draw::Surface& surface, GraphContext& context,
                          const FrameGeometry& geometry);

// Head averages against the loads (boxes 7–10), downward unless the Y axis
// is reversed; grid on the persistent image, the curve and the cross-hair at
// the selected reading on the overlay.
void PSGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
// Head averages against the elapsed times (boxes 5, 6, 11, 12), upward;
// pending events run once between the grid and the curve.
void STGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
// The planned loads against the elapsed times (boxes 21–24), upward, on the
// layer the surface is drawing on.
void PTGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
// Reaction averages against the loads (boxes 25–28), downward unless the Y
// axis is reversed, on the layer the surface is drawing on.
void BackGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);
// The reaction-correction view: as BackGraph, always upward, the grid on the
// persistent image and the curve on the overlay, left drawing on the overlay.
void BackTSGraph(platform::draw::Surface& surface, GraphContext& context, const FrameGeometry& geometry);

// Draws the graph of a kind with its renderer; kind 7 with BackTSGraph when
// the reaction-correction view is asked for.
void DrawGraphOfKind(GraphKind kind, bool reactionCorrection, platform::draw::Surface& surface,
                     GraphContext& context, const FrameGeometry& geometry);

}  // namespace graphs
