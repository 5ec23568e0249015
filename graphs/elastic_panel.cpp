// The elastic-plastic panel: grid, theoretical lines with the TR and TS
// marks, cycle curves, result texts, captions and the straight part.
#include "graphs/elastic_panel.h"

#include <cmath>

#include "platform/core/math.h"
#include "platform/core/text.h"

namespace graphs {

using platform::draw::ColorValue;
using platform::draw::LineStyle;
using platform::draw::Surface;

// Draws the elastic-plastic panel in layers, each over the one before: grid, theoretical lines,
// cycle curves, result texts, captions and, if a straight part is set, its texts and the
// friction-loss dimension. DrawElasticPanel leads through them and runs the cycle analysis midway,
// because the curves and the maximum text need its result. The helpers share the surface's pen,
// font and position, so each sets the style it depends on and some put it back. Drawing also
// writes data: the analysis fills the caller's curve record, and the straight part may replace the
// stored load-axis intercept.
ElasticPanelColours ScreenPanelColours() {
    return ElasticPanelColours{};
}

ElasticPanelColours PrintPanelColours(bool colour) {
    ElasticPanelColours c;
    c.gridStyle = LineStyle::Dot;
    // The colour print changes only the grid and the plastic curve; the other colours keep the
    // screen's defaults.
    if (colour) {
        c.grid = platform::draw::kGrey;
        c.plastic = platform::draw::kBlack;
        return c;
    }
    const ColorValue black = platform::draw::kBlack;
    c.grid = black;
    c.theory = black;
    c.theoryStyle = LineStyle::DashDot;
    c.lowerWithoutTrTs = black;
    c.mark = black;
    c.elastic = black;
    c.plastic = black;
    c.plasticMark = black;
    return c;
}

namespace {

void DrawText(Surface& surface, TextSpot at, const QString& text) {
    surface.moveTo(at.x, at.y);
    surface.print(text);
}

void SetWidth(Surface& surface, std::optional<int> width) {
    if (width) surface.setLineWidth(*width);
}

bool IsTenth(double interval) {
    // The comparison is exact, so it holds only for an interval that is the same double as the
    // literal. An interval of 0.25 or a computed 0.1 × 3 does not count as a tenth.
    for (double tenth : {0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1})
        if (interval == tenth) return true;
    return false;
}

// A tick label: its text, its shift left of the line and, on the
// displacement axis, the indent beyond the shift.
struct TickLabel {
    QString text;
    double shift = 0;
    double indent = 240;
};

// The first rule that holds for grid value v of line `index`; none for a
// value of 10000 or more or below 0, and none for index 0 when the zero
// label is not wanted.
std::optional<TickLabel> LabelOf(double interval, int index, double v, bool zeroLabel) {
    using platform::FormatPicture;
    if (IsTenth(interval)) return TickLabel{FormatPicture(v, "0.0"), 112};
    if (index == 0) {
        if (!zeroLabel) return std::nullopt;
        return TickLabel{FormatPicture(v, "0"), 32};
    }
    // The ranges overlap at their edges, so the order decides: 9.5 takes this rule, while 10 falls
    // to the next one with a shift of 80.
    if (v > 0 && v < 10) return TickLabel{FormatPicture(v, "0"), 32};
    if (v > 9 && v < 100) return TickLabel{FormatPicture(v, "#0"), 80};
    if (v > 99 && v < 1000) return TickLabel{FormatPicture(v, "##0"), 112};
    // Only the four-digit labels have an indent other than 240, which puts them 400 left of the
    // plot in all (144 + 256).
    if (v > 999 && v < 10000) return TickLabel{FormatPicture(v, "###0"), 144, 256};
    return std::nullopt;
}

void DrawGrid(Surface& surface, const ElasticPanel& panel) {
    const ElasticPanelFrame& f = panel.frame;
    const ScaleSet& s = panel.scales;
    // The load axis with its vertical shift already added; it is the foot of the vertical lines
    // and the top of the load labels.
    const double base = f.plotBottom + f.shiftY;
    const double xStep = s.xInterval * f.xScale;
    const double yStep = s.yInterval * f.yScale;
    if (const auto n = platform::GridCount(s.xMax, s.xInterval)) {
        for (int i = 0; i <= *n; ++i) {
            SetWidth(surface, panel.gridLineWidth);
            surface.setLineStyle(panel.colours.gridStyle);
            const double x = f.plotLeft + i * xStep + f.shiftX;
            surface.line(x, base, x, f.gridTop + f.shiftY, panel.colours.grid);
            if (!panel.labels.loadLabels) continue;
            // The zero label is always wanted on the load axis; only the displacement axis can
            // switch it off.
            if (const auto label = LabelOf(s.xInterval, i, s.xInterval * i, true)) {
                surface.moveTo(x - label->shift, base);
                surface.print(label->text);
            }
        }
    }
    if (const auto m = platform::GridCount(s.yMax, s.yInterval)) {
        for (int j = 0; j <= *m; ++j) {
            SetWidth(surface, panel.gridLineWidth);
            surface.setLineStyle(panel.colours.gridStyle);
            const double y = f.plotBottom - j * yStep + f.shiftY;
            surface.line(f.plotLeft + f.shiftX, y, f.plotRight + f.shiftX, y, panel.colours.grid);
            if (const auto label =
                    LabelOf(s.yInterval, j, s.yInterval * j, panel.labels.zeroDisplacementLabel)) {
                // With plotLeft at 400 and no shift or offset, the label 50 starts at 400 − 80 −
                // 240 = 80.
                surface.moveTo(
                    f.plotLeft - label->shift - label->indent + f.shiftX + panel.labels.displacementOffset,
                    y - panel.labels.displacementRise);
                surface.print(label->text);
            }
        }
    }
}

// δet, and with the control limits δet″ and δet′ (straight from TR, bent at
// TS with the TR and TS marks, or from To), each with its label.
void DrawTheoreticalLines(Surface& surface, const ElasticPanel& panel, const record::TestRecord& record) {
    const ElasticPanelFrame& f = panel.frame;
    const ElasticPanelColours& colours = panel.colours;
    const auto& c = record.conditions;
    const auto& t = record.theoretical;
    const double to = c.InitialTestLoad.number();
    const double tt = c.MaxTestLoad.number();
    const double tr = t.LoadTR;
    const double ts = t.LoadTS;
    auto label = [&](const QString& text, double value) {
        // The label starts just right of the line's end at the maximum test load and 96 above it,
        // as y grows downwards on the surface.
        surface.moveTo(f.X(tt) + 48, f.Y(value) - 96);
        surface.print(text);
    };
    // The lines' width and style.
    auto lineStyle = [&] {
        SetWidth(surface, panel.valueLineWidth);
        surface.setLineStyle(colours.theoryStyle);
    };

    lineStyle();
    surface.line(f.X(to), f.Y(0), f.X(tt), f.Y(t.DeltaEt), colours.theory);
    label(panel.theory.deltaEtLabel, t.DeltaEt);
    // Any value but 0 ends the drawing after δet, without the control limits, the marks or the
    // guide lines.
    if (c.NoLimitCurves != 0) return;

    surface.line(f.X(to), f.Y(0), f.X(tt), f.Y(t.DeltaEtUpper), colours.theory);
    label(QStringLiteral("{δet″}"), t.DeltaEtUpper);
    const double lower = t.DeltaEtLower;
    // A value of 1 draws δet′ straight from To, 0 goes on to the TR and TS forms, and any other
    // value draws no δet′ at all.
    if (c.NoTrTsPoints == 1) {
        surface.line(f.X(to), f.Y(0), f.X(tt), f.Y(lower), colours.lowerWithoutTrTs);
        label(QStringLiteral("{δet′}"), lower);
        return;
    }
    if (c.NoTrTsPoints != 0) return;
    // The maximum load is compared in single precision. If it does not exceed TS there is no room
    // for a bend, so the line runs straight from TR, without marks. The negated test sends a NaN
    // here too.
    if (!(static_cast<float>(tt) > t.LoadTS)) {
        surface.line(f.X(tr), f.Y(0), f.X(tt), f.Y(lower), colours.theory);
        label(QStringLiteral("{δet′}"), lower);
        return;
    }

    // Bent at TS: the value of the straight line from (To, 0) to (Tt, δet′).
    const double r = tt != to ? lower * (ts - to) / (tt - to) : 0;
    // The bend's height comes from the line that starts at To, but this piece starts at TR. With
    // To 10, Tt 110, TS 60 and δet′ 20 the bend lies at 20 × 50 / 100 = 10. Equal To and Tt give 0
    // instead of a division by zero.
    surface.line(f.X(tr), f.Y(0), f.X(ts), f.Y(r), colours.theory);
    // Continues from the bend, so nothing that moves the surface's position may come between this
    // and the line before it.
    surface.lineTo(f.X(tt), f.Y(lower), colours.theory);
    label(QStringLiteral("{δet′}"), lower);

    // The marks are drawn solid and, where the panel sets its own line width, at width 1;
    // otherwise the width is left alone.
    surface.setLineStyle(LineStyle::Solid);
    if (panel.valueLineWidth) surface.setLineWidth(1);
    if (panel.theory.guideLines) {
        surface.setLineStyle(LineStyle::Dot);
        surface.line(f.X(ts), f.Y(0), f.X(ts), f.gridTop + f.shiftY, colours.mark);
        surface.line(f.X(tr), f.Y(0), f.X(tr), f.gridTop + f.shiftY, colours.mark);
        surface.setLineStyle(LineStyle::Solid);
    }

    const double s = f.X(ts);
    const double sy = f.Y(r);
    surface.moveTo(s + 400, sy + panel.theory.tsLabelDrop);
    surface.print(QStringLiteral("Ｔｓ"));
    // The leader goes 200 right and down, then 200 level, and ends at the x where the "Ｔｓ" text
    // starts.
    surface.line(s, sy, s + 200, sy + 200, colours.mark);
    surface.lineTo(s + 400, sy + 200, colours.mark);
    surface.circle(s, sy, panel.theory.markRadius, colours.mark);

    const double u = f.X(tr);
    const double b = f.Y(0);
    surface.moveTo(u - 720, b - 680);
    surface.print(QStringLiteral("ＴR"));
    // This leader goes up and to the left instead, since the TR point lies on the load axis.
    surface.line(u, b, u - 300, b - 600, colours.mark);
    surface.lineTo(u - 450, b - 600, colours.mark);
    surface.circle(u, b, panel.theory.markRadius, colours.mark);
    // Puts back the width and style of the theoretical lines, so the surface is left in the same
    // line state here as on the early returns.
    lineStyle();
}

// The elastic curve with its circles and the plastic curve with its
// circles, both from the start point, and the label "塑性".
void DrawCycleCurves(Surface& surface, const ElasticPanel& panel, const CycleAnalysis& analysis) {
    const ElasticPanelFrame& f = panel.frame;
    const ElasticPanelColours& colours = panel.colours;
    surface.setLineStyle(LineStyle::Solid);
    SetWidth(surface, panel.valueLineWidth);
    // Without a cycle neither curve is drawn, but the plastic label below is still printed, at the
    // last peak load and displacement 0.
    if (analysis.startLoad) {
        const double startX = f.X(*analysis.startLoad);
        const double startY = f.Y(0);
        double px = startX;
        double py = startY;
        for (std::size_t i = 0; i < analysis.cycles.size(); ++i) {
            const auto& cycle = analysis.cycles[i];
            const double x = f.X(cycle.peakLoad);
            const double y = f.Y(cycle.elasticDisplacement);
            // The pen position moves on only with a drawn segment. A later left-out cycle is thus
            // bridged: the next kept one is joined to the last point drawn.
            if (i == 0 || !cycle.leftOut) {
                surface.line(px, py, x, y, colours.elastic);
                px = x;
                py = y;
            }
            if (!cycle.leftOut) surface.circle(x, y, panel.circleRadius, colours.elasticMark);
        }
        // The plastic curve starts again from the common start point and takes in every cycle,
        // including those left out of the elastic curve.
        px = startX;
        py = startY;
        for (const auto& cycle : analysis.cycles) {
            const double x = f.X(cycle.peakLoad);
            const double y = f.Y(cycle.plasticDisplacement);
            surface.line(px, py, x, y, colours.plastic);
            surface.circle(x, y, panel.circleRadius, colours.plasticMark);
            px = x;
            py = y;
        }
    }
    surface.moveTo(f.X(analysis.lastPeakLoad) + 100, f.Y(analysis.lastPlasticDisplacement) - 80);
    surface.print(QStringLiteral("塑性"));
}

QString NumberText(double value, std::string_view picture, ResultNumberForm form) {
    if (form == ResultNumberForm::Picture) return platform::FormatPicture(value, picture);
    // The number is formatted and read back first, so the signed form shows the value as rounded
    // by the picture; trimming removes its sign blank.
    return PictureThenSigned(value, picture).trimmed();
}

// The straight part's texts, the dotted extension and the Rv dimension; the
// intercept is recomputed when the panel's rule gives one.
void DrawStraightPart(Surface& surface, const ElasticPanel& panel, ElasticPanelSources& sources) {
    const ElasticResultTexts& texts = panel.results;
    const auto& record = sources.record;
    auto& results = sources.results;
    const StraightPart part = StraightPartOf(results);
    // The intercept must be settled before it is read below, as both the friction-loss text and
    // the dimension use it. A rule that gives no value leaves the stored one in place.
    if (const auto intercept = texts.intercept(part)) results.LoadAxisIntercept = *intercept;
    const float p0 = results.LoadAxisIntercept;
    const QString unit = LoadUnit(record.plan);
    if (!texts.straightHeader.isEmpty()) DrawText(surface, texts.header, texts.straightHeader);
    DrawText(surface, texts.straight,
             StraightValuesText(texts.straightLead, part, unit, texts.signedStraightValues));
    DrawText(surface, texts.frictionLoss,
             texts.frictionLead +
                 NumberText(FrictionLossValue(p0, record.plan), "#####0.0", texts.frictionForm) +
                 QStringLiteral(" ") + unit);
    // The free length needs both the flag at 1 and a computable value; otherwise its line is
    // simply missing.
    if (results.ShowCalculatedFreeLength == 1) {
        if (const auto length = FreeLength(part, record.conditions))
            DrawText(surface, texts.freeLength,
                     QStringLiteral("試験結果より算出したﾃﾝﾄﾞﾝ自由長 : ") +
                         NumberText(*length, "####0.00", texts.freeLengthForm) + QStringLiteral(" ｍ"));
    }
    // Events run after the texts and before the dimension. The intercept is read from the results
    // again afterwards, while the straight part is the one taken at the start.
    if (texts.pumpsEvents && sources.pumpEvents) sources.pumpEvents();
    if (panel.valueLineWidth) surface.setLineWidth(1);
    DrawFrictionLossDimension(surface, panel.frame.Axes(), part, results.LoadAxisIntercept,
                              record.plan.LevelLoads[0].number());
}

}  // namespace

QString TheoreticalElasticText(double deltaEt, ResultNumberForm form) {
    return QStringLiteral("弾性理論値 : ") + NumberText(deltaEt, "####0.00", form) + QStringLiteral(" ㎜");
}

QString StraightValuesText(const QString& lead, const StraightPart& part, const QString& unit,
                           bool signedValues) {
    auto number = [&](float value) {
        // Only the four numbers change form here; the units and the wording between them are the
        // same either way.
        return signedValues ? SignedSingleText(value) : platform::ShortestText(value);
    };
    return lead + number(part.startLoad) + unit + QStringLiteral("  S=") + number(part.startDisplacement) +
           QStringLiteral("㎜   終点 P=") + number(part.endLoad) + unit + QStringLiteral("  S=") +
           number(part.endDisplacement) + QStringLiteral("㎜");
}

CycleAnalysis DrawElasticPanel(Surface& surface, const ElasticPanel& panel, ElasticPanelSources& sources) {
    surface.setFontSize(panel.textPoints);
    DrawGrid(surface, panel);

    const auto& record = sources.record;
    DrawTheoreticalLines(surface, panel, record);

    // This call rewrites the caller's curve record on each drawing, even when the plan has no
    // cycle.
    const CycleAnalysis analysis =
        AnalyseCycles(record.stages, sources.heads, record.conditions.MaxTestLoad.number(),
                      sources.leaveOutLastElastic, sources.curve);
    DrawCycleCurves(surface, panel, analysis);

    const ElasticResultTexts& texts = panel.results;
    DrawText(surface, texts.theoretical,
             TheoreticalElasticText(record.theoretical.DeltaEt, texts.theoreticalForm));
    if (const auto text = MaximumElasticText(analysis)) DrawText(surface, texts.maximum, *text);

    // With no captions the fore colour is not touched; otherwise it is left black and the panel's
    // text size comes back for the texts of the straight part.
    if (!panel.captions.empty()) {
        for (const PanelCaption& caption : panel.captions) {
            // The size is set for each caption, so one with its own size does not pass it on to
            // the next.
            surface.setFontSize(caption.points > 0 ? caption.points : panel.textPoints);
            surface.setForeColor(caption.colour);
            DrawText(surface, {caption.x, caption.y}, caption.text);
        }
        surface.setForeColor(platform::draw::kBlack);
        surface.setFontSize(panel.textPoints);
    }

    if (StraightPartSet(sources.results)) DrawStraightPart(surface, panel, sources);
    return analysis;
}

void DrawFrictionLossDimension(Surface& surface, const ElasticAxes& axes, const StraightPart& part,
                               double intercept, double firstLevelLoad) {
    const double base = axes.Y(0);
    surface.setLineStyle(LineStyle::Dot);
    // The dotted line runs from the start of the straight part, not its end, to the intercept on
    // the load axis.
    surface.line(axes.X(part.startLoad), axes.Y(part.startDisplacement), axes.X(intercept), base);
    surface.setLineStyle(LineStyle::Solid);
    const double level = axes.X(firstLevelLoad);
    const double at = axes.X(intercept);
    // The ticks rise 245 above the load axis and the dimension line joins them at 195, so they
    // stand 50 beyond it.
    surface.line(level, base, level, base - 245);
    surface.line(at, base, at, base - 245);
    surface.line(level, base - 195, at, base - 195);
    // The label starts 80 left of the middle and 200 above the dimension line: ticks at 1000 and
    // 3000 put it at 1920. The middle is the same whichever tick lies further left.
    surface.moveTo((level + at) / 2 - 80, base - 395);
    surface.print(QStringLiteral("Rv"));
}

}  // namespace graphs
