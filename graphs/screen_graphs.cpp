// The single-curve renderers on the shared frame.
#include "graphs/screen_graphs.h"

#include "graphs/analysis_graphs.h"

namespace graphs {

using platform::draw::Layer;
using platform::draw::Surface;

namespace {

const ScaleBoxSpec kLoadDisplacementBoxes{7, 8, 9, 10};
const ScaleBoxSpec kTimeDisplacementBoxes{5, 6, 11, 12};
const ScaleBoxSpec kTimeLoadBoxes{21, 22, 23, 24};
const ScaleBoxSpec kReactionBoxes{25, 26, 27, 28};

double PointLoad(const record::TestRecord& record, int point) {
    return record.stages.PointLoad[std::size_t(point)].number();
}
double PointTime(const record::TestRecord& record, int point) {
    return record.stages.PointElapsedTime[std::size_t(point)].number();
}
double HeadAverage(const record::AppState& state, int row) {
    return state.averages.HeadAverage[0][std::size_t(row)].number();
}
double ReactionAverage(const record::AppState& state, int row) {
    return state.averages.ReactionAverage[0][std::size_t(row)].number();
}

YDirection Reversible(const record::AppState& state) {
    return state.graph.YAxisReversed != 0 ? YDirection::Up : YDirection::Down;
}

// Clears the surface; the layered graphs first go back to the persistent
// image so that the clear takes both layers.
void Clear(Surface& surface, const GraphContext& context, bool toPersistent) {
    if (toPersistent && context.layered && surface.layer() == Layer::Overlay) surface.setLayer(Layer::Persistent);
    surface.clear();
}

void ToOverlay(Surface& surface, const GraphContext& context) {
    if (context.layered && surface.layer() == Layer::Persistent) surface.setLayer(Layer::Overlay);
}

// The grid of a graph: the default rule on its boxes, the frame, then the X
// and Y grids.
PlotFrame Grid(Surface& surface, GraphContext& context, const FrameGeometry& geometry, const ScaleBoxSpec& spec,
               YDirection direction) {
    const ScaleSet scales = ApplyScaleDefaults(context.boxes, spec);
    const PlotFrame frame = BeginFrame(surface, scales, geometry, direction);
    DrawXGrid(surface, frame, scales, geometry);
    DrawYGrid(surface, frame, scales, geometry);
    return frame;
}

// The cross-hair at the selected reading s: the vertical line at the X
// value of point s − 1, the horizontal one at the head average of row s;
// a line whose index lies outside its table is left out.
void SelectedReadingCrossHair(Surface& surface, const PlotFrame& frame, const record::AppState& state,
                              double (*x)(const record::TestRecord&, int)) {
    const int s = state.graph.SelectedReading;
    std::optional<double> vertical;
    std::optional<double> horizontal;
    if (s >= 1 && s <= record::kPoints) vertical = x(state.record, s - 1);
    if (s >= 0 && s < record::kReadingRows) horizontal = HeadAverage(state, s);
    DrawCrossHair(surface, frame, vertical, horizontal);
}

void Finish(Surface& surface) {
    surface.setForeColor(platform::draw::kBlack);
}

void ReactionSeries(Surface& surface, const PlotFrame& frame, const GraphContext& context,
                    const FrameGeometry& geometry) {
    const auto& state = context.state;
    DrawSeries(surface, frame,
               ReadingSeries(
                   state.record, [&](int r) { return PointLoad(state.record, r - 1); },
                   [&](int r) { return ReactionAverage(state, r); }),
               geometry);
}

}  // namespace

namespace {

// The head averages of every reading row against an X value of its point:
// the grid on the persistent image, then (after the pump, where the graph
// has one) the curve and the cross-hair on the overlay.
void HeadAverageGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry,
                      const ScaleBoxSpec& spec, YDirection direction, double (*x)(const record::TestRecord&, int),
                      bool pumpAfterGrid) {
    Clear(surface, context, true);
    const auto& state = context.state;
    const PlotFrame frame = Grid(surface, context, geometry, spec, direction);
    if (pumpAfterGrid && context.pumpEvents) context.pumpEvents();
    ToOverlay(surface, context);
    DrawSeries(surface, frame,
               ReadingSeries(
                   state.record, [&](int r) { return x(state.record, r - 1); },
                   [&](int r) { return HeadAverage(state, r); }),
               geometry);
    SelectedReadingCrossHair(surface, frame, state, x);
    Finish(surface);
}

}  // namespace

void PSGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    HeadAverageGraph(surface, context, geometry, kLoadDisplacementBoxes, Reversible(context.state), PointLoad,
                     false);
}

void STGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    HeadAverageGraph(surface, context, geometry, kTimeDisplacementBoxes, YDirection::Up, PointTime, true);
}

void PTGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    Clear(surface, context, false);
    const auto& record = context.state.record;
    const PlotFrame frame = Grid(surface, context, geometry, kTimeLoadBoxes, YDirection::Up);
    DrawSeries(surface, frame,
               ReadingSeries(
                   record, [&](int r) { return PointTime(record, r - 1); },
                   [&](int r) { return PointLoad(record, r - 1); }),
               geometry);
    Finish(surface);
}

void BackGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    Clear(surface, context, false);
    const PlotFrame frame = Grid(surface, context, geometry, kReactionBoxes, Reversible(context.state));
    ReactionSeries(surface, frame, context, geometry);
    Finish(surface);
}

PlotFrame ReactionCorrectionFrame(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    const ScaleSet scales = ApplyScaleDefaults(context.boxes, kReactionBoxes);
    return BeginFrame(surface, scales, geometry, YDirection::Up);
}

void BackTSGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    Clear(surface, context, true);
    const PlotFrame frame = Grid(surface, context, geometry, kReactionBoxes, YDirection::Up);
    if (context.pumpEvents) context.pumpEvents();
    ToOverlay(surface, context);
    ReactionSeries(surface, frame, context, geometry);
    Finish(surface);
}

void DrawGraphOfKind(GraphKind kind, bool reactionCorrection, Surface& surface, GraphContext& context,
                     const FrameGeometry& geometry) {
    static constexpr Renderer kRenderers[kGraphKinds] = {
        PSGraph, STGraph, DXGraph, LogGraph, LogLogGraph, PTSGraph1, PTGraph, BackGraph,
    };
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= kGraphKinds) return;
    const Renderer renderer =
        kind == GraphKind::ReactionLoadDisplacement && reactionCorrection ? BackTSGraph : kRenderers[index];
    renderer(surface, context, geometry);
}

}  // namespace graphs
