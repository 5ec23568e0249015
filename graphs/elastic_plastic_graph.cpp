// The elastic and plastic graph (DXGraph): load against head displacement,
// the theoretical lines, the TR and TS marks, the elastic and plastic curves
// of the load cycles with their result texts, and the friction-loss and
// free-length annotation once the straight part of the elastic curve is set.
#include <cmath>

#include "graphs/analysis_graphs.h"
#include "graphs/elastic_plastic_parts.h"
#include "platform/core/text.h"

namespace graphs {

namespace {

using platform::draw::Surface;

// The margins of this graph: left 400, top 140, right 255, bottom 255; the
// vertical lines reach 25 above the line of the Y maximum.
constexpr double kLeft = 400;
constexpr double kTop = 140;
constexpr double kRight = 255;
constexpr double kBottom = 255;
constexpr double kVerticalTop = kTop - 25;

bool IsTenth(double interval) {
    for (double tenth : {0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1})
        if (interval == tenth) return true;
    return false;
}

struct TickLabel {
    QString text;
    int rule = 0;  // 0 "0.0", 1 "0", 2 "#0", 3 "##0", 4 "###0"
};

// The label of grid line `index` with tick value v, by the first rule that
// holds; empty for a value of 10000 or more or below 0.
std::optional<TickLabel> LabelOf(double interval, int index, double v) {
    using platform::FormatPicture;
    if (IsTenth(interval)) return TickLabel{FormatPicture(v, "0.0"), 0};
    if (index == 0 || (v > 0 && v < 10)) return TickLabel{FormatPicture(v, "0"), 1};
    if (v >= 10 && v < 100) return TickLabel{FormatPicture(v, "#0"), 2};
    if (v >= 100 && v < 1000) return TickLabel{FormatPicture(v, "##0"), 3};
    if (v >= 1000 && v < 10000) return TickLabel{FormatPicture(v, "###0"), 4};
    return std::nullopt;
}

constexpr double kXLabelOffsets[5] = {112, 32, 80, 112, 144};
constexpr double kYLabelLefts[5] = {48, 128, 80, 48, 0};

void DrawGrid(Surface& surface, const ElasticAxes& axes, const ScaleSet& scales, double width) {
    const double base = axes.Y(0);
    if (const auto n = GridCount(scales.xMax, scales.xInterval)) {
        for (int i = 0; i <= *n; ++i) {
            const double v = scales.xInterval * i;
            const double x = axes.X(v);
            surface.line(x, base, x, kVerticalTop, kGridColour);
            if (const auto label = LabelOf(scales.xInterval, i, v)) {
                surface.moveTo(x - kXLabelOffsets[label->rule], base);
                surface.print(label->text);
            }
        }
    }
    if (const auto m = GridCount(scales.yMax, scales.yInterval)) {
        for (int j = 0; j <= *m; ++j) {
            const double v = scales.yInterval * j;
            const double y = axes.Y(v);
            surface.line(kLeft, y, width - kRight, y, kGridColour);
            if (const auto label = LabelOf(scales.yInterval, j, v)) {
                surface.moveTo(kYLabelLefts[label->rule], y - 96);
                surface.print(label->text);
            }
        }
    }
}

void DrawText(Surface& surface, double x, double y, const QString& text) {
    surface.moveTo(x, y);
    surface.print(text);
}

// The straight part's texts, the dotted extension and the Rv dimension; the
// intercept is recomputed when the two displacements differ.
void DrawStraightPart(Surface& surface, GraphContext& context, const ElasticAxes& axes) {
    auto& record = context.state.record;
    auto& results = record.analysis;
    const StraightPart part = StraightPartOf(results);
    if (const auto intercept = LoadAxisIntercept(part)) results.LoadAxisIntercept = *intercept;
    const float p0 = results.LoadAxisIntercept;
    const QString unit = LoadUnit(record.plan);
    DrawText(surface, 450, 600, StraightPartText(part, unit));
    DrawText(surface, 450, 750, FrictionLossText(FrictionLossValue(p0, record.plan), unit));
    if (results.ShowCalculatedFreeLength == 1) {
        if (const auto length = FreeLength(part, record.conditions)) DrawText(surface, 450, 900, FreeLengthText(*length));
    }
    if (context.pumpEvents) context.pumpEvents();
    DrawFrictionLossDimension(surface, axes, part, p0, record.plan.LevelLoads[0].number());
}

}  // namespace

void DXGraph(Surface& surface, GraphContext& context, const FrameGeometry& geometry) {
    surface.clear();
    surface.setFontSize(8);
    const ScaleSet scales = ApplyScaleDefaults(context.boxes, ScaleBoxesOf(GraphKind::ElasticPlastic));
    const double width = geometry.width;
    const double height = geometry.height;
    ElasticAxes axes;
    axes.x0 = kLeft;
    axes.kx = ScaleFactor(width - kLeft - kRight, scales.xMax);
    axes.y0 = height - kBottom;
    axes.ky = ScaleFactor(height - kTop - kBottom, scales.yMax);

    DrawGrid(surface, axes, scales, width);

    auto& record = context.state.record;
    DrawTheoreticalLines(surface, axes, record, TheoryStyle{kVerticalTop, 100, 50, kTheoryColour});

    const CycleAnalysis analysis =
        AnalyseCycles(record.stages, context.state.averages.HeadAverage[0], record.conditions.MaxTestLoad.number(),
                      context.switches.lastElastic == 1, context.state.elasticCurve);
    DrawCycleCurves(surface, axes, analysis, 30);

    DrawText(surface, 450, 300,
             TheoreticalElasticText(platform::FormatPicture(record.theoretical.DeltaEt, "####0.00")));
    if (const auto text = MaximumElasticText(analysis)) DrawText(surface, 450, 450, *text);

    if (StraightPartSet(record.analysis)) DrawStraightPart(surface, context, axes);
}

}  // namespace graphs
