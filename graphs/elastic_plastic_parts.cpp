// The parts the elastic-plastic graphs share: theoretical lines, cycle
// curves and the friction-loss dimension.
#include "graphs/elastic_plastic_parts.h"

namespace graphs {

using platform::draw::LineStyle;
using platform::draw::Surface;

// The flags cut the work off in steps: each early return leaves with the line style untouched, and
// just the form bent at TS goes on to the dotted lines and marks. Except where the lower line
// starts at TR, the lines run from the initial load at zero displacement to the maximum test load.
void DrawTheoreticalLines(Surface& surface, const ElasticAxes& axes, const record::TestRecord& record,
                          const TheoryStyle& style) {
    const auto& c = record.conditions;
    const auto& t = record.theoretical;
    const double to = c.InitialTestLoad.number();
    const double tt = c.MaxTestLoad.number();
    const double tr = t.LoadTR;
    const double ts = t.LoadTS;
    // Labels share one column 48 right of the maximum load and stand 96 above the end of their
    // line, so close end values print close together.
    auto label = [&](const QString& text, double value) {
        surface.moveTo(axes.X(tt) + 48, axes.Y(value) - 96);
        surface.print(text);
    };

    surface.line(axes.X(to), axes.Y(0), axes.X(tt), axes.Y(t.DeltaEt), kTheoryColour);
    label(QStringLiteral("{δet }"), t.DeltaEt);
    if (c.NoLimitCurves != 0) return;

    surface.line(axes.X(to), axes.Y(0), axes.X(tt), axes.Y(t.DeltaEtUpper), kTheoryColour);
    label(QStringLiteral("{δet″}"), t.DeltaEtUpper);
    const double lower = t.DeltaEtLower;
    // Value 1 starts δet′ at To in the style's own colour, value 0 goes on to the TR forms below,
    // and other values draw no lower line.
    if (c.NoTrTsPoints == 1) {
        surface.line(axes.X(to), axes.Y(0), axes.X(tt), axes.Y(lower), style.lowerWithoutTrTs);
        label(QStringLiteral("{δet′}"), lower);
        return;
    }
    if (c.NoTrTsPoints != 0) return;
    // Tt is cut to single precision before it is compared with TS. The negated test also sends
    // equality here: Tt = 500 with TS = 500 gives the straight line from TR, while TS = 450 gives
    // the bent one. A NaN on either side ends here too.
    if (!(static_cast<float>(tt) > t.LoadTS)) {
        surface.line(axes.X(tr), axes.Y(0), axes.X(tt), axes.Y(lower), kTheoryColour);
        label(QStringLiteral("{δet′}"), lower);
        return;
    }

    // Bent at TS: the value of the straight line from (To, 0) to (Tt, δet′).
    const double r = tt != to ? lower * (ts - to) / (tt - to) : 0;
    // With To = 100, TS = 400, Tt = 500 and δet′ = 20, r is 20 × 300 / 400 = 15. The first leg
    // climbs from TR on the axis to (400, 15), and the second follows the straight To line up to
    // (500, 20). Equal Tt and To would divide by zero, hence the 0 for r.
    surface.line(axes.X(tr), axes.Y(0), axes.X(ts), axes.Y(r), kTheoryColour);
    surface.lineTo(axes.X(tt), axes.Y(lower), kTheoryColour);
    label(QStringLiteral("{δet′}"), lower);

    // The style stays on the surface until it is set again; without the return to Solid the
    // leaders and circles below would be dotted as well.
    surface.setLineStyle(LineStyle::Dot);
    surface.line(axes.X(ts), axes.Y(0), axes.X(ts), style.dottedTop, kTrTsColour);
    surface.line(axes.X(tr), axes.Y(0), axes.X(tr), style.dottedTop, kTrTsColour);
    surface.setLineStyle(LineStyle::Solid);

    // Canvas y grows downwards, so this leader falls to the right of the TS point and then runs
    // level as far as the label's left edge.
    const double s = axes.X(ts);
    const double sy = axes.Y(r);
    surface.moveTo(s + 400, sy + style.tsLabelDrop);
    surface.print(QStringLiteral("Ｔｓ"));
    surface.line(s, sy, s + 200, sy + 200, kTrTsColour);
    surface.lineTo(s + 400, sy + 200, kTrTsColour);
    surface.circle(s, sy, style.markRadius, kTrTsColour);

    // The TR point lies on the load axis, so its leader rises to the left, away from the axis.
    const double u = axes.X(tr);
    const double b = axes.Y(0);
    surface.moveTo(u - 720, b - 680);
    surface.print(QStringLiteral("ＴR"));
    surface.line(u, b, u - 300, b - 600, kTrTsColour);
    surface.lineTo(u - 450, b - 600, kTrTsColour);
    surface.circle(u, b, style.markRadius, kTrTsColour);
}

void DrawCycleCurves(Surface& surface, const ElasticAxes& axes, const CycleAnalysis& analysis,
                     double circleRadius) {
    // Both curves need the start load as their first point; without it no cycle is drawn.
    if (analysis.startLoad) {
        const double startX = axes.X(*analysis.startLoad);
        const double startY = axes.Y(0);
        double px = startX;
        double py = startY;
        for (std::size_t i = 0; i < analysis.cycles.size(); ++i) {
            const auto& cycle = analysis.cycles[i];
            const double x = axes.X(cycle.peakLoad);
            const double y = axes.Y(cycle.elasticDisplacement);
            // px and py move on only when a segment is drawn, so the curve bridges a left-out
            // cycle: with the second of three left out, the segments are start to 1 and 1 to 3.
            // The first cycle gets its segment even when left out, but then no circle.
            if (i == 0 || !cycle.leftOut) {
                surface.line(px, py, x, y, kElasticColour);
                px = x;
                py = y;
            }
            if (!cycle.leftOut) surface.circle(x, y, circleRadius, platform::draw::kBlack);
        }
        // Back to the start point for the plastic curve, which takes in every cycle, including
        // those left out of the elastic one.
        px = startX;
        py = startY;
        for (const auto& cycle : analysis.cycles) {
            const double x = axes.X(cycle.peakLoad);
            const double y = axes.Y(cycle.plasticDisplacement);
            surface.line(px, py, x, y, kPlasticColour);
            surface.circle(x, y, circleRadius, kPlasticMarkColour);
            px = x;
            py = y;
        }
    }
    // This stands outside the start-load test, so the label is printed even when no curve is.
    surface.moveTo(axes.X(analysis.lastPeakLoad) + 100, axes.Y(analysis.lastPlasticDisplacement) - 80);
    surface.print(QStringLiteral("塑性"));
}

void DrawFrictionLossDimension(Surface& surface, const ElasticAxes& axes, const StraightPart& part,
                               double intercept, double firstLevelLoad) {
    const double base = axes.Y(0);
    surface.setLineStyle(LineStyle::Dot);
    surface.line(axes.X(part.startLoad), axes.Y(part.startDisplacement), axes.X(intercept), base);
    surface.setLineStyle(LineStyle::Solid);
    // The intercept may lie on either side of the first level; the dimension line and the midpoint
    // for the label work in both orders. The ticks reach 50 beyond the dimension line.
    const double level = axes.X(firstLevelLoad);
    const double at = axes.X(intercept);
    surface.line(level, base, level, base - 245);
    surface.line(at, base, at, base - 245);
    surface.line(level, base - 195, at, base - 195);
    surface.moveTo((level + at) / 2 - 80, base - 395);
    surface.print(QStringLiteral("Rv"));
}

QString TheoreticalElasticText(const QString& value) {
    return QStringLiteral("弾性理論値 : ") + value + QStringLiteral(" ㎜");
}

}  // namespace graphs
