// The four-quadrant graph's time–load (upper left), time–displacement (lower
// left) and load–displacement (lower right) quadrants around the centre of
// the canvas; the elastic-plastic quadrant (upper right) is PTSGraph2.
#include <cmath>

#include "graphs/analysis_graphs.h"
#include "graphs/elastic_analysis.h"
#include "platform/core/math.h"
#include "platform/core/text.h"

namespace graphs {

namespace {

using platform::draw::Surface;

constexpr platform::draw::ColorValue kTitleColour = platform::draw::kBlue;

void Label(Surface& surface, double x, double y, double value) {
    surface.moveTo(x, y);
    surface.print(SignedText(value) + QLatin1Char(' '));
}

// One quadrant: its scale boxes, the quarter-canvas plot size, the surface
// units per unit of value, the spacing of the grid lines and their counts
// (empty: that axis has no grid).
struct Quadrant {
    ScaleSet scales;
    double width = 0;
    double height = 0;
    double xScale = 0;
    double yScale = 0;
    double xStep = 0;
    double yStep = 0;
    std::optional<std::int16_t> xLines;
    std::optional<std::int16_t> yLines;
};

Quadrant BeginQuadrant(Surface& surface, GraphContext& context, const FrameGeometry& geometry,
                       const ScaleBoxSpec& spec) {
    Quadrant q;
    q.scales = ApplyScaleDefaults(context.boxes, spec);
    q.width = geometry.width / 2 - 650;
    q.height = geometry.height / 2 - 400;
    q.xScale = platform::ScaleFactor(q.width, q.scales.xMax);
    q.yScale = platform::ScaleFactor(q.height, q.scales.yMax);
    q.xStep = q.scales.xInterval * q.xScale;
    q.yStep = q.scales.yInterval * q.yScale;
    q.xLines = GridCount(q.scales.xMax, q.scales.xInterval);
    q.yLines = GridCount(q.scales.yMax, q.scales.yInterval);
    surface.setFontSize(geometry.fontPoints);
    return q;
}

// The series of a quadrant from its origin, in r-10 circles.
void DrawQuadrantSeries(Surface& surface, const std::vector<SeriesPoint>& points, double originX, double kx,
                        double originY, double ky, YDirection direction, const FrameGeometry& geometry) {
    FrameGeometry small = geometry;
    small.circleRadius = 10;
    DrawSeries(surface, OriginFrame(originX, kx, originY, ky, direction), points, small);
}

void Title(Surface& surface, double x, double y, const QString& text) {
    surface.setForeColor(kTitleColour);
    surface.moveTo(x, y);
    surface.print(text);
    surface.setForeColor(platform::draw::kBlack);
}

// The points of the plan 0 … PointCount − 1 for the time–load quadrant,
// which reads only the plan.
std::vector<SeriesPoint> PlanSeries(const record::TestRecord& record) {
    const int points = std::clamp<int>(record.stages.PointCount, 0, record::kPoints);
    std::vector<SeriesPoint> series;
    for (int p = 0; p < points; ++p) {
        series.push_back({Trimmed(record.stages.PointKind[std::size_t(p)]),
                          record.stages.PointElapsedTime[std::size_t(p)].number(),
                          record.stages.PointLoad[std::size_t(p)].number()});
    }
    return series;
}

}  // namespace

void PTSGraph1(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    surface.clear();
    const Quadrant q = BeginQuadrant(surface, context, geometry, ScaleBoxSpec{21, 22, 23, 24});
    const double W = geometry.width;
    const double H = geometry.height;
    const double timeOrigin = W / 2 - 220;
    const double loadOrigin = H / 2 - 100;
    for (int i = 0; q.xLines && i <= *q.xLines; ++i) {
        const double x = timeOrigin - i * q.xStep;
        surface.line(x, 300, x, loadOrigin, kGridColour);
    }
    static constexpr double kLoadLabels[4] = {210, 290, 370, 430};
    for (int j = 0; q.yLines && j <= *q.yLines; ++j) {
        const double y = loadOrigin - j * q.yStep;
        surface.line(timeOrigin, y, 430, y, kGridColour);
        const double t = j * q.scales.yInterval;
        const int c = TickClass(t);
        Label(surface, c < 0 ? 430 : W / 2 - kLoadLabels[c], y - 50, t);
    }
    DrawQuadrantSeries(surface, PlanSeries(context.state.record), timeOrigin, -q.xScale, loadOrigin, q.yScale,
                       YDirection::Up, geometry);
    Title(surface, 1050 + q.width / 4, 400, QStringLiteral("時間 - 荷重曲線"));
    PTSGraph2(surface, context, geometry);
}

void PTSGraph3(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    const Quadrant q = BeginQuadrant(surface, context, geometry, ScaleBoxSpec{5, 6, 9, 10});
    const double W = geometry.width;
    const double H = geometry.height;
    const double timeOrigin = W / 2 - 220;
    const double displacementOrigin = H / 2 + 100;
    for (int i = 0; q.xLines && i <= *q.xLines; ++i) {
        const double x = timeOrigin - i * q.xStep;
        surface.line(x, displacementOrigin, x, H - 300, kGridColour);
        const double t = i * q.scales.xInterval;
        const int c = TickClass(t);
        Label(surface, c < 0 ? x : x - geometry.xLabelOffsets[std::size_t(c)], H / 2 - 70, t);
    }
    for (int j = 0; q.yLines && j <= *q.yLines; ++j) {
        const double y = displacementOrigin + j * q.yStep;
        surface.line(timeOrigin, y, 430, y, kGridColour);
    }
    const auto& record = context.state.record;
    const auto& heads = context.state.averages.HeadAverage[0];
    const auto series = ReadingSeries(
        record, [&](int r) { return record.stages.PointElapsedTime[std::size_t(r - 1)].number(); },
        [&](int r) { return heads[std::size_t(r)].number(); });
    DrawQuadrantSeries(surface, series, timeOrigin, -q.xScale, displacementOrigin, q.yScale, YDirection::Down,
                       geometry);
    Title(surface, 1050 + q.width / 4, H - 500, QStringLiteral("時間 - 変位量曲線"));
    PTSGraph4(surface, context, geometry);
}

void PTSGraph4(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    const Quadrant q = BeginQuadrant(surface, context, geometry, ScaleBoxSpec{7, 8, 9, 10});
    const double W = geometry.width;
    const double H = geometry.height;
    const double loadOrigin = W / 2 + 90;
    const double displacementOrigin = H / 2 + 100;
    for (int i = 0; q.xLines && i <= *q.xLines; ++i) {
        const double x = loadOrigin + i * q.xStep;
        surface.line(x, displacementOrigin, x, H - 300, kGridColour);
        const double t = i * q.scales.xInterval;
        const int c = TickClass(t);
        Label(surface, c < 0 ? x : x - geometry.xLabelOffsets[std::size_t(c)], H / 2 - 70, t);
    }
    static constexpr double kDisplacementLabels[4] = {70, 150, 230, 290};
    for (int j = 0; q.yLines && j <= *q.yLines; ++j) {
        const double y = displacementOrigin + j * q.yStep;
        surface.line(loadOrigin, y, W - 560, y, kGridColour);
        const double t = j * q.scales.yInterval;
        const int c = TickClass(t);
        Label(surface, c < 0 ? W - 560 : W / 2 - kDisplacementLabels[c], y - 50, t);
    }
    const auto& record = context.state.record;
    const auto& heads = context.state.averages.HeadAverage[0];
    const auto series = ReadingSeries(
        record, [&](int r) { return record.stages.PointLoad[std::size_t(r - 1)].number(); },
        [&](int r) { return heads[std::size_t(r)].number(); });
    DrawQuadrantSeries(surface, series, loadOrigin, q.xScale, displacementOrigin, q.yScale, YDirection::Down,
                       geometry);
    Title(surface, W * 3 / 4 - 300, H - 500, QStringLiteral("荷重 - 変位量曲線"));
}

}  // namespace graphs
