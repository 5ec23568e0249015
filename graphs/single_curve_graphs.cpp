// The single-curve renderers on the shared frame.
#include "graphs/single_curve_graphs.h"

#include "graphs/analysis_graphs.h"

namespace graphs {

using platform::draw::Layer;
using platform::draw::Surface;

namespace {

// Draws the graphs that consist of one curve on a shared frame, and picks the renderer for every
// graph kind. A renderer clears the surface, then ScreenGraph fills in the scales and
// DrawSingleCurveGraph draws grid and curve, calling back between the two so that the screen can
// pump events and change layer. CurveOfKind supplies the points, and the returned frame lets the
// cross-hair use the same scaling as the curve. Readings are counted from row 1, and row r belongs
// to point r − 1 in the stage tables.
double PointLoad(const record::TestRecord& record, int point) {
    return record.stages.PointLoad[std::size_t(point)].number();
}
double PointTime(const record::TestRecord& record, int point) {
    return record.stages.PointElapsedTime[std::size_t(point)].number();
}
// Takes the row number itself, unlike PointLoad and PointTime, which take row − 1.
double HeadAverage(const record::AppState& state, int row) {
    return state.averages.HeadAverage[0][std::size_t(row)].number();
}
double ReactionAverage(const record::AppState& state, int row) {
    return state.averages.ReactionAverage[0][std::size_t(row)].number();
}

// A nonzero flag makes Y grow upwards; zero gives the downward direction.
YDirection Reversible(const record::AppState& state) {
    return state.graph.YAxisReversed != 0 ? YDirection::Up : YDirection::Down;
}

// Clears the surface; the layered graphs first go back to the persistent
// image so that the clear takes both layers.
void Clear(Surface& surface, const GraphContext& context, bool toPersistent) {
    // The layer must change before the clear. With toPersistent false, the clear acts on whichever
    // layer is current.
    if (toPersistent && context.layered && surface.layer() == Layer::Overlay)
        surface.setLayer(Layer::Persistent);
    surface.clear();
}

// Does nothing unless the context is layered and the surface is on the persistent layer, so a
// repeated call is harmless.
void ToOverlay(Surface& surface, const GraphContext& context) {
    if (context.layered && surface.layer() == Layer::Persistent) surface.setLayer(Layer::Overlay);
}

// The cross-hair at the selected reading s: the vertical line at the X
// value of point s − 1, the horizontal one at the head average of row s;
// a line whose index lies outside its table is left out.
void SelectedReadingCrossHair(Surface& surface, const PlotFrame& frame, const record::AppState& state,
                              double (*x)(const record::TestRecord&, int)) {
    const int s = state.graph.SelectedReading;
    std::optional<double> vertical;
    std::optional<double> horizontal;
    // The two ranges differ because points start at 0 and rows at 1. Selection 3 reads point 2 and
    // row 3; selection 0 has no point, so only the horizontal line at row 0 can appear.
    if (s >= 1 && s <= record::kPoints) vertical = x(state.record, s - 1);
    if (s >= 0 && s < record::kReadingRows) horizontal = HeadAverage(state, s);
    DrawCrossHair(surface, frame, vertical, horizontal);
}

// Leaves the surface with a black foreground for whatever draws next.
void Finish(Surface& surface) {
    surface.setForeColor(platform::draw::kBlack);
}

// The screen wrapper of a single-curve kind: the defaults into the boxes,
// the core, with the layer switch and pump between grid and curve where the
// graph has them.
PlotFrame ScreenGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry, GraphKind kind,
                      YDirection direction, bool layered, bool pumpAfterGrid) {
    // The scales are fixed here, before events are pumped, so the grid and curve of one redraw
    // share the same values.
    const ScaleSet scales = ApplyScaleDefaults(context.boxes, ScaleBoxesOf(kind));
    return DrawSingleCurveGraph(surface, kind, context.state, scales, geometry, FrameStyle{}, direction, [&] {
        // The pump runs while the surface is still on the layer that holds the grid; the overlay
        // is chosen only afterwards, just before the curve.
        if (pumpAfterGrid && context.pumpEvents) context.pumpEvents();
        if (layered) ToOverlay(surface, context);
    });
}

}  // namespace

// Builds the X and Y values of a kind through two row callbacks. For row 1 the load-displacement
// curve pairs the load of point 0 with the head average of row 1, while the time-load curve takes
// both values from point 0.
std::vector<SeriesPoint> CurveOfKind(GraphKind kind, const record::AppState& state) {
    const auto& record = state.record;
    switch (kind) {
        case GraphKind::LoadDisplacement:
            return ReadingSeries(
                record, [&](int r) { return PointLoad(record, r - 1); },
                [&](int r) { return HeadAverage(state, r); });
        case GraphKind::TimeDisplacement:
            return ReadingSeries(
                record, [&](int r) { return PointTime(record, r - 1); },
                [&](int r) { return HeadAverage(state, r); });
        case GraphKind::TimeLoad:
            return ReadingSeries(
                record, [&](int r) { return PointTime(record, r - 1); },
                [&](int r) { return PointLoad(record, r - 1); });
        case GraphKind::ReactionLoadDisplacement:
            return ReadingSeries(
                record, [&](int r) { return PointLoad(record, r - 1); },
                [&](int r) { return ReactionAverage(state, r); });
        // Kinds that are not a single curve give an empty series.
        default:
            return {};
    }
}

// Only the two load-displacement kinds follow the reversal flag; the others have Y growing
// upwards. BackTSGraph does not ask here and passes its own direction.
YDirection DirectionOfKind(GraphKind kind, const record::AppState& state) {
    return kind == GraphKind::LoadDisplacement || kind == GraphKind::ReactionLoadDisplacement
               ? Reversible(state)
               : YDirection::Up;
}

// The curve is read from the state after the callback, so changes to the state made during it
// reach the curve, but not the frame or grid already drawn. An empty callback is skipped.
PlotFrame DrawSingleCurveGraph(Surface& surface, GraphKind kind, const record::AppState& state,
                               const ScaleSet& scales, const FrameGeometry& geometry, const FrameStyle& style,
                               YDirection direction, const std::function<void()>& betweenGridAndCurve) {
    const PlotFrame frame = BeginFrame(surface, scales, geometry, direction);
    DrawXGrid(surface, frame, scales, geometry, style.xGrid);
    DrawYGrid(surface, frame, scales, geometry, style.yGrid);
    if (betweenGridAndCurve) betweenGridAndCurve();
    DrawSeries(surface, frame, CurveOfKind(kind, state), geometry, style.curve);
    return frame;
}

// Uses the layers but does not pump. The cross-hair comes after the curve and takes X from the
// same PointLoad function, so its vertical line falls on the selected point.
void PSGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    Clear(surface, context, true);
    const auto kind = GraphKind::LoadDisplacement;
    const PlotFrame frame =
        ScreenGraph(surface, context, geometry, kind, DirectionOfKind(kind, context.state), true, false);
    SelectedReadingCrossHair(surface, frame, context.state, PointLoad);
    Finish(surface);
}

void STGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    Clear(surface, context, true);
    const PlotFrame frame =
        ScreenGraph(surface, context, geometry, GraphKind::TimeDisplacement, YDirection::Up, true, true);
    SelectedReadingCrossHair(surface, frame, context.state, PointTime);
    Finish(surface);
}

// Stays on the current layer and has no cross-hair, so the returned frame is dropped.
void PTGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    Clear(surface, context, false);
    ScreenGraph(surface, context, geometry, GraphKind::TimeLoad, YDirection::Up, false, false);
    Finish(surface);
}

void BackGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    Clear(surface, context, false);
    const auto kind = GraphKind::ReactionLoadDisplacement;
    ScreenGraph(surface, context, geometry, kind, DirectionOfKind(kind, context.state), false, false);
    Finish(surface);
}

// The layered form of the reaction graph: it pumps after the grid, and Y grows upwards whatever
// the reversal flag says.
void BackTSGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    Clear(surface, context, true);
    ScreenGraph(surface, context, geometry, GraphKind::ReactionLoadDisplacement, YDirection::Up, true, true);
    Finish(surface);
}

void DrawGraphOfKind(GraphKind kind, bool reactionCorrection, Surface& surface, GraphContext& context,
                     const FrameGeometry& geometry) {
    // Indexed by the numeric value of GraphKind, so the order here must match the enumeration.
    static constexpr Renderer kRenderers[kGraphKinds] = {
        PSGraph, STGraph, DXGraph, LogGraph, LogLogGraph, PTSGraph1, PTGraph, BackGraph,
    };
    const int index = static_cast<int>(kind);
    // A kind outside the table draws nothing and leaves the surface uncleared.
    if (index < 0 || index >= kGraphKinds) return;
    // The correction flag matters for the reaction kind alone; other kinds ignore it.
    const Renderer renderer =
        kind == GraphKind::ReactionLoadDisplacement && reactionCorrection ? BackTSGraph : kRenderers[index];
    renderer(surface, context, geometry);
}

}  // namespace graphs
