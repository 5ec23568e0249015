// The log load–log displacement graph (LogLogGraph): the head average at the
// end of every virgin load stage against the stage's load, both on
// logarithmic axes, as red circles optionally labelled with their loads.
#include <cmath>

#include "graphs/analysis_graphs.h"
#include "graphs/elastic_analysis.h"
#include "graphs/friction_loss.h"
#include "platform/core/math.h"
#include "platform/core/text.h"

namespace graphs {

using platform::draw::Surface;

// Plots one circle for each stage row of kind SJE with a positive head average, over a log-log
// grid. LogLogGraph clears the surface, takes the scales from the boxes and hands them to
// LogLogGraphCore, which reads nothing from the boxes itself and gets its style from the caller.
// The core turns margins and scales into two log axes, draws the grid first and the circles over
// it. Both axes start at the interval value, and displacement grows downwards from the top margin.
void LogLogGraphCore(Surface& surface, const record::AppState& state, const CanvasSwitches& switches,
                     const ScaleSet& scales, const FrameGeometry& geometry, const LogGraphStyle& style) {
    const double xMin = scales.xInterval;
    const double yMin = scales.yInterval;
    const double left = geometry.leftMargin;
    const double top = geometry.topMargin;
    // Margins wider than the frame give a zero-width plot area instead of a negative one.
    const double width = std::max(0.0, geometry.width - geometry.leftMargin - geometry.rightMargin);
    const double height = std::max(0.0, geometry.height - geometry.topMargin - geometry.bottomMargin);
    const LogAxis x = MakeLogAxis(scales.xMax, xMin, width);
    const LogAxis y = MakeLogAxis(scales.yMax, yMin, height);
    surface.setFontSize(geometry.fontPoints);

    if (x.highest)
        DrawLogXGrid(surface, left, x.decade, top, top + height, *x.highest, xMin, geometry.xLabelTop,
                     style.grid);
    // m counts multiples of yMin. With yMin 0.1, m = 1 lies on the top edge because log10(1) is 0,
    // and m = 10 lies one decade lower and stands for 1.0. Without a highest multiple no Y line is
    // drawn.
    for (int m = 1; y.highest && m <= *y.highest; ++m) {
        if (!LogGridLine(m)) continue;
        const double py = top + y.decade * *platform::Log10(m);
        ApplyPen(surface, style.grid);
        surface.line(left, py, left + width, py, style.grid.colour);
        if (!LogGridLabel(m)) continue;
        const double v = m * yMin;
        const int d = LogDecade(m);
        // Values in their decade's class get that decade's own left position, raised by 40; others
        // go to the right end of the line.
        if (InLogValueClass(d, v))
            surface.moveTo(style.logYLabelLefts[std::size_t(d)], py - 40);
        else
            surface.moveTo(left + width, py);
        surface.print(SignedText(v) + QLatin1Char(' '));
    }

    surface.setFontSize(geometry.fontPoints);
    const auto& record = state.record;
    const auto& heads = state.averages.HeadAverage[0];
    const QString unit = LoadUnit(record.plan);
    const int rows = DrawnRowCount(record);
    for (int r = 1; r <= rows; ++r) {
        const auto point = std::size_t(r - 1);
        const double s = heads[std::size_t(r)].number();
        // Averages are indexed by row, stage tables by row − 1. The negated test also rejects a
        // NaN, which has no logarithm either.
        if (!(s > 0) || Trimmed(record.stages.PointKind[point]) != u"SJE") continue;
        // A load that is not positive has no place on the axis: neither its
        // circle nor its label is drawn.
        const auto px = x.at(record.stages.PointLoad[point].number());
        const auto py = y.at(s);
        if (!px || !py) continue;
        const double cx = left + *px;
        const double cy = top + *py;
        // An unset style or width leaves the surface's current setting in force.
        if (style.curve.style) surface.setLineStyle(*style.curve.style);
        if (style.curve.width) surface.setLineWidth(*style.curve.width);
        surface.circle(cx, cy, geometry.circleRadius, style.markColour);
        surface.moveTo(cx + 150, cy - 80);
        if (switches.pointLoads == 1) surface.print(Trimmed(record.stages.PointLoad[point]) + unit);
    }
}

void LogLogGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    surface.clear();
    const ScaleSet scales = ApplyScaleDefaults(context.boxes, ScaleBoxesOf(GraphKind::LogLog));
    LogLogGraphCore(surface, context.state, context.switches, scales, geometry, LogGraphStyle{});
}

}  // namespace graphs
