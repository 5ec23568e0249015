// The four-quadrant graph's elastic and plastic quadrant (PTSGraph2, upper
// right): the theoretical lines, the elastic and plastic curves of the load
// cycles, the result texts and titles, and the straight part with its
// friction loss and free length; it fills the elastic curve record as the
// elastic-plastic graph does.
#include <cmath>

#include "graphs/analysis_graphs.h"
#include "graphs/elastic_plastic_parts.h"
#include "platform/core/text.h"

namespace graphs {

namespace {

using platform::draw::Surface;

// The stored scale slots of the elastic-plastic displacement axis.
constexpr std::size_t kElasticPlasticYMaxSlot = 10;
constexpr std::size_t kElasticPlasticYIntervalSlot = 11;

bool IsTenth(double interval) {
    for (double tenth : {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9})
        if (interval == tenth) return true;
    return false;
}

void DrawText(Surface& surface, double x, double y, const QString& text) {
    surface.moveTo(x, y);
    surface.print(text);
}

// The displacement label of horizontal line j, by the first rule that holds.
void DisplacementLabel(Surface& surface, double halfWidth, double y, double interval, int j) {
    using platform::FormatPicture;
    const double v = interval * j;
    QString text;
    double left = 0;
    if (IsTenth(interval)) {
        text = FormatPicture(v, "0.0");
        left = halfWidth + 38;
    } else if (j == 0) {
        return;
    } else if (v > 0 && v < 10) {
        text = FormatPicture(v, "0");
        left = halfWidth + 118;
    } else if (v > 9 && v < 100) {
        text = FormatPicture(v, "#0");
        left = halfWidth + 70;
    } else if (v > 99 && v < 1000) {
        text = FormatPicture(v, "##0");
        left = halfWidth + 38;
    } else if (v > 999 && v < 10000) {
        text = FormatPicture(v, "###0");
        left = halfWidth - 10;
    } else {
        return;
    }
    DrawText(surface, left, y - 50, text);
}

}  // namespace

void PTSGraph2(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    auto& boxes = context.boxes;
    for (const auto& [box, text] : {std::pair{7, "100"}, {15, "100"}, {8, "10"}, {16, "10"}})
        if (platform::LeadingNumber(boxes.text(box)) == 0) boxes.setText(box, QString::fromLatin1(text));
    surface.setFontSize(geometry.fontPoints);

    auto& record = context.state.record;
    const double W = geometry.width;
    const double H = geometry.height;
    const double xMax = platform::LeadingNumber(boxes.text(7));
    const double xInterval = platform::LeadingNumber(boxes.text(8));
    const double yMax = record.scales.GraphScaleSlots[kElasticPlasticYMaxSlot].number();
    const double yInterval = record.scales.GraphScaleSlots[kElasticPlasticYIntervalSlot].number();
    ElasticAxes axes;
    axes.x0 = W / 2 + 90;
    axes.kx = ScaleFactor(W / 2 - 655, xMax);
    axes.y0 = H / 2 - 75;
    axes.ky = ScaleFactor(H / 2 - 395, yMax);
    const double gx = xInterval * axes.kx;
    const double gy = yInterval * axes.ky;
    surface.setLineStyle(platform::draw::LineStyle::Solid);

    if (xInterval != 0) {
        if (const auto n = GridCount(xMax, xInterval))
            for (int i = 0; i <= *n; ++i) surface.line(axes.x0 + i * gx, axes.y0, axes.x0 + i * gx, 295, kGridColour);
    }
    if (yInterval != 0) {
        if (const auto m = GridCount(yMax, yInterval)) {
            for (int j = 0; j <= *m; ++j) {
                const double y = axes.y0 - j * gy;
                surface.line(axes.x0, y, W - 565, y, kGridColour);
                DisplacementLabel(surface, W / 2, y, yInterval, j);
            }
        }
    }

    DrawTheoreticalLines(surface, axes, record, TheoryStyle{295, 150, 30, kBlue});

    const CycleAnalysis analysis =
        AnalyseCycles(record.stages, context.state.averages.HeadAverage[0], record.conditions.MaxTestLoad.number(),
                      context.switches.lastElastic == 1, context.state.elasticCurve);
    DrawCycleCurves(surface, axes, analysis, 30);

    const double textLeft = W / 2 + 540;
    DrawText(surface, textLeft, 480,
             TheoreticalElasticText(PictureThenSigned(record.theoretical.DeltaEt, "####0.00").trimmed()));
    if (const auto text = MaximumElasticText(analysis)) DrawText(surface, textLeft, 630, *text);
    surface.setForeColor(kBlue);
    DrawText(surface, W * 3 / 4 - 300, 400, QStringLiteral("荷重 - 弾性変位量曲線"));
    DrawText(surface, W * 3 / 4 - 300, 560, QStringLiteral("荷重 - 塑性変位量曲線"));
    surface.setForeColor(platform::draw::kBlack);

    auto& results = record.analysis;
    if (StraightPartSet(results)) {
        const StraightPart part = StraightPartOf(results);
        if (const auto intercept = QuadrantLoadAxisIntercept(part)) results.LoadAxisIntercept = *intercept;
        const float p0 = results.LoadAxisIntercept;
        const QString unit = LoadUnit(record.plan);
        DrawText(surface, textLeft, 780, QuadrantStraightPartText(part, unit));
        DrawText(surface, textLeft, 930, QuadrantFrictionLossText(FrictionLossValue(p0, record.plan), unit));
        if (results.ShowCalculatedFreeLength == 1) {
            if (const auto length = FreeLength(part, record.conditions))
                DrawText(surface, textLeft, 1080, QuadrantFreeLengthText(*length));
        }
        DrawFrictionLossDimension(surface, axes, part, p0, record.plan.LevelLoads[0].number());
    }

    PTSGraph3(surface, context, geometry);
}

}  // namespace graphs
