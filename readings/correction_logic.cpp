// The displacement correction of one reading, apart from its window.
#include "readings/correction_logic.h"

#include <array>
#include <cmath>

#include "platform/core/field_text.h"
#include "readings/averages_logic.h"

namespace readings {

namespace {

using platform::LeadingNumber;
using platform::draw::ColorValue;

// Works out the correction of one reading's average and draws the view it is judged by.
// StepSelectedAverage finds the reading's grid row, forms and checks the new text, writes it to
// the grid and stores what the grid gives back in the averages tables. The full view and the lone
// cross-hair share the same scales and value lookups, so the mark lands on the point drawn for
// that reading. Stage tables count from 0 and averages from 1: reading k pairs point k - 1 with
// average k.
constexpr double kLeft = 400;
constexpr double kTop = 200;

QString kindCode(const record::LoadStageTable& stages, int point) {
    return FieldText(stages.PointKind[std::size_t(point)].toQString());
}

// Canvas units per unit of a value: 0 when the maximum reads 0.
double scaleOf(double extent, const QString& maximum) {
    const double max = LeadingNumber(maximum);
    const double scale = max != 0 ? extent / max : 0;
    // A tiny maximum can push the quotient past a double; the scale then falls to 0 rather than
    // carrying an infinity into the coordinates.
    return std::isfinite(scale) ? scale : 0;
}

struct Plot {
    double width;
    double height;
    double kx;
    double ky;
};

Plot plotOf(const platform::draw::Surface& canvas, const CorrectionView& view) {
    // The scales depend on the plot size, so they are filled in after it: a canvas 8650 twips wide
    // leaves 8000, and a maximum of "200" then gives kx = 40.
    Plot plot{canvas.widthTwips() - 650, canvas.heightTwips() - 400, 0, 0};
    plot.kx = scaleOf(plot.width, view.xMax);
    plot.ky = scaleOf(plot.height, view.yMax);
    return plot;
}

bool insideRows(int readingRow) {
    return readingRow >= 1 && readingRow <= kMaxAverageRows;
}

// The row is not checked here; callers keep it at 1 or more, as reading 1 reads element 0.
double xValue(const CorrectionView& view, const record::LoadStageTable& stages, int readingRow) {
    const std::size_t point = std::size_t(readingRow - 1);
    return view.graph == CorrectionGraph::TimeDisplacement ? stages.PointElapsedTime[point].number()
                                                           : stages.PointLoad[point].number();
}

double yValue(const CorrectionView& view, const record::AverageDisplacements& averages, int readingRow) {
    return view.graph == CorrectionGraph::Reaction
               ? averages.ReactionAverage[0][std::size_t(readingRow)].number()
               : averages.HeadAverage[0][std::size_t(readingRow)].number();
}

// Canvas y grows downwards. With height 4000, ky = 10 and y = 50, the unreversed load–displacement
// graph gives 200 + 500 = 700, the others 200 + 4000 - 500 = 3700.
double canvasY(const CorrectionView& view, const Plot& plot, double y) {
    const bool downwards = view.graph == CorrectionGraph::LoadDisplacement && !view.yReversed;
    return downwards ? kTop + y * plot.ky : kTop + plot.height - y * plot.ky;
}

void drawCrossHair(platform::draw::Surface& canvas, const CorrectionView& view, const Plot& plot,
                   const record::LoadStageTable& stages, const record::AverageDisplacements& averages) {
    if (view.graph == CorrectionGraph::Other || !insideRows(view.selected)) return;
    const double x = kLeft + xValue(view, stages, view.selected) * plot.kx;
    const double y = canvasY(view, plot, yValue(view, averages, view.selected));
    canvas.line(x, kTop, x, kTop + plot.height, platform::draw::kCrossHairColour);
    canvas.line(kLeft, y, kLeft + plot.width, y, platform::draw::kCrossHairColour);
}

}  // namespace

QString FieldText(const QString& text) {
    QString plain = text;
    // NULs go before the trim: they are not white space, so one at the end would shield the blanks
    // in front of it.
    plain.remove(QChar(u'\0'));
    return plain.trimmed();
}

CorrectionGraph CorrectionGraphOf(int graphSelector) {
    switch (graphSelector) {
        case 0:
            return CorrectionGraph::LoadDisplacement;
        case 1:
            return CorrectionGraph::TimeDisplacement;
        case 7:
            return CorrectionGraph::Reaction;
        default:
            return CorrectionGraph::Other;
    }
}

AverageStep StepSelectedAverage(platform::GridCells& averagesGrid, int n, int reactionGauges, bool reaction,
                                int selected, double sign, const QString& stepText,
                                record::AverageDisplacements& averages,
                                const std::function<bool(const QString&)>& conversionFits) {
    // Each way out without a step lies above the first write, so the grid and both average columns
    // change together or not at all.
    if (reaction && reactionGauges <= 0) return {};
    // Sorting moves the grid's rows, so the row is looked up by reading; the averages tables stay
    // indexed by the reading itself.
    const int gridRow = GridRowOfReading(averagesGrid, n, selected);
    if (gridRow == 0) return {};
    auto& average = reaction ? averages.ReactionAverage : averages.HeadAverage;
    const std::size_t k = std::size_t(selected);
    // A step beyond a double is refused as one whose sum has no place.
    const auto step = platform::FieldNumber(stepText, platform::kAnyWidth);
    if (!step) return {std::nullopt, true};
    // An average of 2.50 with the step "0.50" and sign -1 becomes "2.00". The conversion is then
    // tried on this rounded text, not on the raw sum.
    const auto text = platform::FieldText(average[0][k].number() + sign * *step, "####0.00");
    if (!text || (conversionFits && !conversionFits(*text))) return {std::nullopt, true};
    const int column = reaction ? kReactionAverageColumn : kHeadAverageColumn;
    averagesGrid.setTextMatrix(gridRow, column, *text);
    // Read back so that the tables hold what the cell shows.
    const QString shown = averagesGrid.TextMatrix(gridRow, column);
    average[0][k].store(shown);
    average[1][k].store(shown);
    return {FieldText(average[0][k].toQString()), false};
}

void DrawCorrectionView(platform::draw::Surface& canvas, const CorrectionView& view,
                        const record::LoadStageTable& stages, const record::AverageDisplacements& averages,
                        const std::function<bool()>& pumpEvents) {
    canvas.clear();
    const Plot plot = plotOf(canvas, view);
    canvas.setFontSize(8);
    if (pumpEvents && !pumpEvents()) return;
    if (view.graph != CorrectionGraph::Other) {
        int colour = 0;
        bool placed = false;
        // The cap keeps i inside the average rows even when PointCount is larger.
        const int rows = std::min<int>(stages.PointCount, kMaxAverageRows);
        for (int i = 1; i <= rows; ++i) {
            // The colour moves on before the row is drawn, so an XWE reading and the line leading
            // to it already take the next colour.
            if (kindCode(stages, i - 1) == u"XWE") colour = platform::draw::NextCycleColour(colour);
            const double x = kLeft + xValue(view, stages, i) * plot.kx;
            const double y = canvasY(view, plot, yValue(view, averages, i));
            const ColorValue pen = platform::draw::CyclePaletteColour(colour);
            if (!placed) {
                // The first reading has no predecessor; a line of no length gives the following
                // lineTo a place to start from.
                canvas.line(x, y, x, y, pen);
                placed = true;
            } else {
                canvas.lineTo(x, y, pen);
            }
            canvas.circle(x, y, 30, pen);
        }
    }
    canvas.setForeColor(platform::draw::kBlack);
    // Drawn last, so that the cross-hair lies over the polyline and its circles.
    drawCrossHair(canvas, view, plot, stages, averages);
}

void DrawCorrectionCrossHair(platform::draw::Surface& canvas, const CorrectionView& view,
                             const record::LoadStageTable& stages,
                             const record::AverageDisplacements& averages) {
    drawCrossHair(canvas, view, plotOf(canvas, view), stages, averages);
}

int PreviousReading(int selected, int pointCount) {
    if (pointCount < 1) return selected;
    // With 5 points, 3 goes to 2, while 1 and 9 both go to 5.
    return selected <= 1 || selected > pointCount ? pointCount : selected - 1;
}

int NextReading(int selected, int pointCount) {
    if (pointCount < 1) return selected;
    // With 5 points, 3 goes to 4, while 5, 9 and 0 all go to 1.
    return selected >= pointCount || selected < 1 ? 1 : selected + 1;
}

PointLabelTexts SelectedPointLabelTexts(const record::LoadStageTable& stages,
                                        const record::AverageDisplacements& averages, int selected,
                                        bool reaction) {
    PointLabelTexts texts;
    if (!insideRows(selected)) return texts;
    const std::size_t k = std::size_t(selected);
    texts.displacement =
        FieldText((reaction ? averages.ReactionAverage : averages.HeadAverage)[0][k].toQString());
    texts.load = FieldText(stages.PointLoad[k - 1].toQString());
    const QString kind = kindCode(stages, selected - 1);
    if (kind == u"SJS" || kind == u"SJM" || kind == u"SJE")
        texts.kind = QStringLiteral("新規荷重");
    else if (kind == u"UPP")
        texts.kind = QStringLiteral("上げ履歴");
    else if (kind == u"DWP")
        texts.kind = QStringLiteral("下げ履歴");
    else if (kind == u"XWS" || kind == u"XWM" || kind == u"XWE")
        texts.kind = QStringLiteral("塑性荷重");
    return texts;
}

}  // namespace readings
