// The simple curve panel: grids with their numbers, the curve and the title.
#include "graphs/curve_panel.h"

#include <algorithm>

#include "platform/core/math.h"
#include "platform/core/text.h"

namespace graphs {

using platform::draw::Surface;

// Turns one curve of the record into points and draws it on a panel with its grid, tick numbers
// and title. DrawCurvePanel fixes the value mapping once through Frame, draws the vertical and
// then the horizontal grid, and hands each line to TickNumber for its number. The curve's points
// are fetched by PanelCurvePoints only after the caller's hook has run, so whatever the hook
// changes in the state shows in the curve, while the frame and the grid keep the scales they
// started with.
std::vector<SeriesPoint> PanelCurvePoints(PanelCurve curve, const record::AppState& state) {
    const auto& record = state.record;
    const auto& stages = record.stages;
    const auto& heads = state.averages.HeadAverage[0];
    switch (curve) {
        case PanelCurve::TimeLoad: {
            // A negative count gives an empty series; without the clamp it would become a huge
            // size in reserve. A count above kPoints is cut to it.
            const int points = std::clamp<int>(stages.PointCount, 0, record::kPoints);
            std::vector<SeriesPoint> series;
            series.reserve(std::size_t(points));
            for (int p = 0; p < points; ++p)
                series.push_back({platform::Trimmed(stages.PointKind[std::size_t(p)]),
                                  stages.PointElapsedTime[std::size_t(p)].number(),
                                  stages.PointLoad[std::size_t(p)].number()});
            return series;
        }
        case PanelCurve::TimeDisplacement:
            // The row numbers must start at 1, since the time is read at r − 1: row 1 pairs time 0
            // with heads[1], and a row 0 would wrap round to a huge index.
            return ReadingSeries(
                record, [&](int r) { return stages.PointElapsedTime[std::size_t(r - 1)].number(); },
                [&](int r) { return heads[std::size_t(r)].number(); });
        case PanelCurve::LoadDisplacement:
            return ReadingSeries(
                record, [&](int r) { return stages.PointLoad[std::size_t(r - 1)].number(); },
                [&](int r) { return heads[std::size_t(r)].number(); });
    }
    return {};
}

PlotFrame CurvePanel::Frame() const {
    const double kx = platform::ScaleFactor(x.length, scales.xMax);
    const double ky = platform::ScaleFactor(y.length, scales.yMax);
    // A leftward axis is expressed by the sign of its factor alone: with a factor of 50, value 20
    // lands 1000 left of the origin.
    return OriginFrame(x.origin, x.direction == XDirection::Left ? -kx : kx, y.origin, ky, y.direction);
}

namespace {

// The number of grid line `index`, whose tick value is `value`: `base` is
// the x its class offsets are taken from, `top` the number's top and
// `lineEnd` the x where its line ends.
void TickNumber(Surface& surface, const PanelTicks& ticks, int index, double value, double base, double top,
                double lineEnd) {
    // The zero number is recognised by the line's index, not by its value or its printed text.
    if (!ticks.shown || (index == 0 && !ticks.zero)) return;
    const int tickClass = TickClass(value);
    double left = 0;
    // A negative class means that the value lies in no digit class; the others index the four
    // offsets directly and so must stay within 0 to 3.
    if (tickClass >= 0)
        left = base - ticks.offsets[std::size_t(tickClass)];
    else if (ticks.unclassed == UnclassedTick::AsLastClass)
        left = base - ticks.offsets[3];
    else
        left = lineEnd;
    surface.moveTo(left, top);
    surface.print(ticks.trailingBlank ? SignedText(value) + QLatin1Char(' ') : SignedText(value));
}

}  // namespace

void DrawCurvePanel(Surface& surface, const CurvePanel& panel, const record::AppState& state,
                    const std::function<void()>& betweenGridAndCurve) {
    surface.setFontSize(panel.textPoints);
    const PlotFrame frame = panel.Frame();
    const ScaleSet& s = panel.scales;
    const double xStep = s.xInterval * platform::ScaleFactor(panel.x.length, s.xMax);
    const double yStep = s.yInterval * platform::ScaleFactor(panel.y.length, s.yMax);
    auto lineX = [&](int i, double t) {
        if (!panel.linesByStep) return frame.X(t);
        return panel.x.direction == XDirection::Left ? panel.x.origin - i * xStep
                                                     : panel.x.origin + i * xStep;
    };
    auto lineY = [&](int j, double t) {
        if (!panel.linesByStep) return frame.Y(t);
        return panel.y.direction == YDirection::Up ? panel.y.origin - j * yStep : panel.y.origin + j * yStep;
    };

    const PanelGrid& xGrid = panel.xGrid;
    // Without a count no line or number is drawn. The loop includes both ends, so a count of 5
    // gives six lines.
    if (const auto n = platform::GridCount(s.xMax, s.xInterval)) {
        for (int i = 0; i <= *n; ++i) {
            const double t = i * s.xInterval;
            const double x = lineX(i, t);
            ApplyPen(surface, xGrid.pen);
            surface.line(x, xGrid.from, x, xGrid.to, xGrid.pen.colour);
            TickNumber(surface, xGrid.ticks, i, t, x, xGrid.ticks.top, x);
        }
    }
    const PanelGrid& yGrid = panel.yGrid;
    if (const auto m = platform::GridCount(s.yMax, s.yInterval)) {
        for (int j = 0; j <= *m; ++j) {
            const double t = j * s.yInterval;
            const double y = lineY(j, t);
            ApplyPen(surface, yGrid.pen);
            surface.line(yGrid.from, y, yGrid.to, y, yGrid.pen.colour);
            // The base is the fixed column here, not the line's own position, so the numbers of
            // one class share a left edge.
            TickNumber(surface, yGrid.ticks, j, t, yGrid.ticks.column, y - yGrid.ticks.rise, yGrid.to);
        }
    }
    // Calling an empty std::function would throw, and the hook is optional.
    if (betweenGridAndCurve) betweenGridAndCurve();

    FrameGeometry circles;
    circles.circleRadius = panel.circleRadius;
    DrawSeries(surface, frame, PanelCurvePoints(panel.curve, state), circles, panel.curvePen);

    const PanelTitle& title = panel.title;
    if (title.points > 0) surface.setFontSize(title.points);
    surface.setForeColor(title.colour);
    surface.moveTo(title.x, title.y);
    surface.print(title.text);
    surface.setForeColor(platform::draw::kBlack);
    if (title.points > 0) surface.setFontSize(panel.textPoints);
}

}  // namespace graphs
