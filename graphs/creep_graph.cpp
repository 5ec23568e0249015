// The creep graph (LogGraph): for every virgin load stage the growth of the
// head average since the stage's first reading against the holding time on a
// logarithmic time axis, with the stage's load at its last reading and the
// creep coefficient in the canvas label.
#include <cmath>

#include "graphs/analysis_graphs.h"
#include "graphs/elastic_analysis.h"
#include "graphs/friction_loss.h"
#include "platform/core/math.h"
#include "platform/core/text.h"

namespace graphs {

namespace {

using platform::draw::Surface;

// How far a time label in its decade's value class starts left of its line.
constexpr std::array<double, 4> kLogXLabelOffsets{60, 100, 180, 260};

// A head average in the upward direction: the text must hold a number.
std::optional<double> StrictNumber(const record::Text8& text) {
    // An empty result lets LogGraphCore skip the reading, where number() would always supply a
    // value to plot.
    return platform::ParseNumber(Trimmed(text).toStdString());
}

}  // namespace

// Each decade keeps only the multiples of its own power of ten: 20 gets a line, 25 none. Zero,
// negative multiples and those from 10000 up get none.
bool LogGridLine(int i) {
    if (i >= 1 && i <= 9) return true;
    if (i >= 10 && i <= 99) return i % 10 == 0;
    if (i >= 100 && i <= 999) return i % 100 == 0;
    if (i >= 1000 && i <= 9999) return i % 1000 == 0;
    return false;
}

// The result indexes the four label offsets. Values below 1 also give 0 and those above 9999 give
// 3, so callers test LogGridLine first.
int LogDecade(int i) {
    return i < 10 ? 0 : i < 100 ? 1 : i < 1000 ? 2 : 3;
}

bool LogGridLabel(int i) {
    if (!LogGridLine(i)) return false;
    // The scale is the decade's first multiple: 500 lies in decade 2, scale 100, and is labelled
    // as 5 × 100, while 200 gets only a line.
    const int scale = LogDecade(i) == 0 ? 1 : LogDecade(i) == 1 ? 10 : LogDecade(i) == 2 ? 100 : 1000;
    return i == scale || i == 5 * scale;
}

void DrawLogXGrid(Surface& surface, double left, double factor, double top, double bottom, int highest,
                  double start, double labelTop, const LinePen& pen) {
    for (int m = 1; m <= highest; ++m) {
        if (!LogGridLine(m)) continue;
        // The logarithm exists because m starts at 1. With a factor of 1000, m = 2 lies about 301
        // right of the left edge and m = 10 lies 1000 right.
        const double px = left + factor * *platform::Log10(m);
        ApplyPen(surface, pen);
        surface.line(px, top, px, bottom, pen.colour);
        if (!LogGridLabel(m)) continue;
        const double v = m * start;
        const int d = LogDecade(m);
        // The decade comes from the multiple but the class test uses the printed value: with a
        // start of 0.5, m = 10 prints 5, which is outside decade 1's class, so the label stays at
        // the line.
        surface.moveTo(InLogValueClass(d, v) ? px - kLogXLabelOffsets[std::size_t(d)] : px, labelTop);
        surface.print(SignedText(v) + QLatin1Char(' '));
    }
}

std::optional<double> LogAxis::at(double value) const {
    const auto log = platform::Log10(value);
    if (!log || !minimumLog) return std::nullopt;
    // With a decade of 1000 and a minimum of 1, the value 100 lies at 2000. Values beyond the
    // maximum are not cut off.
    const double position = decade * *log - decade * *minimumLog;
    return std::isfinite(position) ? std::optional<double>(position) : std::nullopt;
}

LogAxis MakeLogAxis(double maximum, double minimum, double length) {
    LogAxis axis;
    int steps = 0;
    if (minimum != 0) {
        const double ratio = maximum / minimum;
        // Dividing by the minimum twice and multiplying by it once below yields the last multiple:
        // maximum 100 and minimum 10 give 1 step and a highest multiple of 10, whose line stands
        // for 100.
        steps = platform::ToInt16(maximum / minimum / minimum).value_or(0);
        if (ratio != 1) {
            if (const auto log = platform::Log10(ratio); log && *log != 0 && std::isfinite(length / *log))
                axis.decade = length / *log;
        }
    }
    // Covers a zero minimum, a quotient that does not fit 16 bits and one below 1.
    if (steps < 1) steps = 1;
    axis.highest = platform::ToInt16(steps * minimum);
    axis.minimumLog = platform::Log10(minimum);
    return axis;
}

// The classes overlap between decades: 9.5 belongs to both 0 and 1, so the caller's decade
// decides.
bool InLogValueClass(int decade, double v) {
    switch (decade) {
        case 0:
            return v > 0 && v < 10;
        case 1:
            return v > 9 && v < 100;
        case 2:
            return v > 99 && v < 1000;
        case 3:
            return v > 999 && v < 10000;
        default:
            return false;
    }
}

void LogGraphCore(Surface& surface, const record::AppState& state, const CanvasSwitches& switches,
                  const ScaleSet& scales, const FrameGeometry& geometry, const LogGraphStyle& style) {
    const double xs = scales.xInterval;
    const double yi = scales.yInterval;
    // The direction also decides below how head averages are read.
    const YDirection direction = state.graph.YAxisReversed != 0 ? YDirection::Up : YDirection::Down;
    const PlotFrame frame = BeginFrame(surface, scales, geometry, direction);
    const LogAxis time = MakeLogAxis(scales.xMax, xs, frame.width);
    surface.setFontSize(geometry.fontPoints);

    // Vertical grid on the logarithmic axis.
    if (time.highest)
        DrawLogXGrid(surface, frame.left, time.decade, frame.top, frame.top + frame.height, *time.highest, xs,
                     geometry.xLabelTop, style.grid);

    // Horizontal grid, labelled at x = 100 with one decimal.
    surface.setFontSize(geometry.fontPoints);
    // A zero interval or vertical factor would put all the lines at one height, so the grid is
    // left out. The loop includes both ends: a count of 10 draws 11 lines.
    if (yi != 0 && frame.ky != 0) {
        if (const auto m = platform::GridCount(scales.yMax, yi)) {
            for (int j = 0; j <= *m; ++j) {
                const double py = frame.Y(j * yi);
                ApplyPen(surface, style.grid);
                surface.line(frame.left, py, frame.left + frame.width, py, style.grid.colour);
                surface.moveTo(100, py - geometry.yLabelRise);
                surface.print(platform::FormatPicture(j * yi, "###0.0"));
            }
        }
    }

    // The curves of the virgin stages.
    const auto& record = state.record;
    const auto& heads = state.averages.HeadAverage[0];
    const QString unit = LoadUnit(record.plan);
    float stageStart = 0;
    // The last placed point of the stage, when there is one.
    bool placed = false;
    double previousX = 0, previousY = 0;
    const int rows = DrawnRowCount(record);
    for (int r = 1; r <= rows; ++r) {
        // The stage arrays count from 0, but the head averages are indexed by the row number
        // itself, from 1.
        const auto point = std::size_t(r - 1);
        const QString kind = Trimmed(record.stages.PointKind[point]);
        // A stage's first reading only sets the zero level and breaks the curve; it is not drawn
        // itself.
        if (kind == u"SJS") {
            stageStart = static_cast<float>(heads[std::size_t(r)].number());
            placed = false;
            continue;
        }
        if (kind != u"SJM" && kind != u"SJE") continue;
        const auto timeLog = platform::Log10(record.stages.PointHoldTime[point].number());
        std::optional<double> average;
        if (direction == YDirection::Down || !style.strictUpwardAverages)
            average = heads[std::size_t(r)].number();
        else
            average = StrictNumber(heads[std::size_t(r)]);
        // A hold time of 0 has no logarithm and is skipped. The last placed point is kept, so the
        // next usable reading is joined to it across the gap.
        if (!timeLog || !time.minimumLog || !average) continue;
        const double x = frame.left + time.decade * (*timeLog - *time.minimumLog);
        // Plots growth, not the average itself: a start of 2.50 and an average of 2.75 give 0.25.
        const double y = frame.Y(*average - double(stageStart));
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        if (style.curve.style) surface.setLineStyle(*style.curve.style);
        if (style.curve.width) surface.setLineWidth(*style.curve.width);
        // The first placed point of a stage has no predecessor and gets a line of zero length.
        if (placed)
            surface.line(previousX, previousY, x, y, style.curveColour);
        else
            surface.line(x, y, x, y, style.curveColour);
        placed = true;
        previousX = x;
        previousY = y;
        surface.circle(x, y, geometry.circleRadius, style.markColour);
        // Only the stage's last reading carries the load text.
        if (kind == u"SJE") {
            surface.moveTo(x + 150, y - 80);
            if (switches.pointLoads == 1) surface.print(Trimmed(record.stages.PointLoad[point]) + unit);
        }
    }
}

// Clearing and filling in defaults happen here, not in LogGraphCore, so the core can draw on a
// surface that already holds other content. The label callback is optional.
void LogGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    surface.clear();
    const ScaleSet scales = ApplyScaleDefaults(context.boxes, ScaleBoxesOf(GraphKind::Creep));
    LogGraphCore(surface, context.state, context.switches, scales, geometry, LogGraphStyle{});
    if (context.setCreepLabel) context.setCreepLabel(CreepCoefficientCaption(context));
}

QString CreepCoefficientCaption(const GraphContext& context) {
    // An empty caption is still passed on by LogGraph, which replaces the earlier text once the
    // switch is off.
    if (context.switches.creepCoefficient != 1) return QString();
    return CreepCoefficientText(context.state.record.analysis);
}

// Formats the stored coefficient without computing it: 0.1234 reads 0.123.
QString CreepCoefficientText(const record::AnalysisResults& analysis) {
    return QStringLiteral("クリープ係数： ") +
           platform::FormatPicture(analysis.CreepCoefficient.number(), "####0.000");
}

}  // namespace graphs
