// The log load–log displacement graph (LogLogGraph): the head average at the
// end of every virgin load stage against the stage's load, both on
// logarithmic axes, as red circles optionally labelled with their loads.
#include <cmath>

#include "graphs/analysis_graphs.h"
#include "graphs/elastic_analysis.h"
#include "graphs/friction_loss.h"
#include "platform/core/text.h"

namespace graphs {

namespace {

using platform::draw::Surface;

constexpr platform::draw::ColorValue kPointColour = 0x0000FF;  // red
constexpr std::array<double, 4> kYLabelLefts{240, 160, 80, 1};

// One logarithmic axis: the factor (0 when the ratio is 1 or cannot be
// formed) and the highest multiple of the minimum that is tried.
struct LogAxis {
    double factor = 0;
    std::optional<std::int16_t> highest;
    std::optional<double> minimumLog;

    // The position of a value along the axis from its minimum's edge.
    std::optional<double> at(double value) const {
        const auto log = Log10(value);
        if (!log || !minimumLog) return std::nullopt;
        const double position = factor * *log - factor * *minimumLog;
        return std::isfinite(position) ? std::optional<double>(position) : std::nullopt;
    }
};

LogAxis MakeAxis(double maximum, double minimum, double length) {
    LogAxis axis;
    int steps = 0;
    if (minimum != 0) {
        const double ratio = maximum / minimum;
        steps = platform::ToInt16(maximum / minimum / minimum).value_or(0);
        if (ratio != 1) {
            if (const auto log = Log10(ratio); log && *log != 0 && std::isfinite(length / *log))
                axis.factor = length / *log;
        }
    }
    if (steps < 1) steps = 1;
    axis.highest = platform::ToInt16(steps * minimum);
    axis.minimumLog = Log10(minimum);
    return axis;
}

}  // namespace

void LogLogGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    surface.clear();
    ScaleBoxSpec spec{1, 2, 3, 4};
    spec.xIntervalDefault = QStringLiteral("1");
    spec.yIntervalDefault = QStringLiteral("1");
    const ScaleSet scales = ApplyScaleDefaults(context.boxes, spec);
    const double xMax = scales.xMax;
    const double xMin = scales.xInterval;
    const double yMax = scales.yMax;
    const double yMin = scales.yInterval;

    const double left = geometry.leftMargin;
    const double top = geometry.topMargin;
    const double width = std::max(0.0, geometry.width - geometry.leftMargin - geometry.rightMargin);
    const double height = std::max(0.0, geometry.height - geometry.topMargin - geometry.bottomMargin);
    const LogAxis x = MakeAxis(xMax, xMin, width);
    const LogAxis y = MakeAxis(yMax, yMin, height);
    surface.setFontSize(geometry.fontPoints);

    if (x.highest) DrawLogXGrid(surface, left, x.factor, top, top + height, *x.highest, xMin, geometry.xLabelTop);
    for (int m = 1; y.highest && m <= *y.highest; ++m) {
        if (!LogGridLine(m)) continue;
        const double py = top + y.factor * *Log10(m);
        surface.line(left, py, left + width, py, kGridColour);
        if (!LogGridLabel(m)) continue;
        const double v = m * yMin;
        const int d = LogDecade(m);
        if (InLogValueClass(d, v))
            surface.moveTo(kYLabelLefts[std::size_t(d)], py - 40);
        else
            surface.moveTo(left + width, py);
        surface.print(SignedText(v) + QLatin1Char(' '));
    }

    surface.setFontSize(geometry.fontPoints);
    const auto& record = context.state.record;
    const auto& heads = context.state.averages.HeadAverage[0];
    const QString unit = LoadUnit(record.plan);
    const int rows = DrawnRowCount(record);
    for (int r = 1; r <= rows; ++r) {
        const auto point = std::size_t(r - 1);
        const double s = heads[std::size_t(r)].number();
        if (!(s > 0) || Trimmed(record.stages.PointKind[point]) != u"SJE") continue;
        // A load that is not positive has no place on the axis: neither its
        // circle nor its label is drawn.
        const auto px = x.at(record.stages.PointLoad[point].number());
        const auto py = y.at(s);
        if (!px || !py) continue;
        const double cx = left + *px;
        const double cy = top + *py;
        surface.circle(cx, cy, geometry.circleRadius, kPointColour);
        surface.moveTo(cx + 150, cy - 80);
        if (context.switches.pointLoads == 1)
            surface.print(Trimmed(record.stages.PointLoad[point]) + unit);
    }
}

}  // namespace graphs
