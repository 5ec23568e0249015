// The parts the elastic-plastic and four-quadrant sheets share, and the
// load–displacement panel.
#include "printing/analysis_sheet_parts.h"

#include <algorithm>
#include <cmath>

#include "graphs/elastic_analysis.h"
#include "graphs/graph_scales.h"
#include "platform/core/math.h"
#include "platform/core/text.h"

namespace printing::sheets {

using platform::draw::ColorValue;
using platform::draw::LineStyle;
using platform::draw::Surface;

double Box(const SheetSources& sources, int box) {
    return platform::LeadingNumber(sources.boxes.text(box));
}

// Box 9 or 10, for example, is first turned into a slot by SlotOfBox. A box without a slot, or a
// slot past the end of the stored scales, reads as 0, so callers get a number in every case and
// must allow for a zero scale.
double StoredBox(const SheetSources& sources, int box) {
    const int slot = graphs::SlotOfBox(box);
    const auto& stored = sources.state.record.scales.GraphScaleSlots;
    if (slot < 0 || slot >= int(stored.size())) return 0;
    return stored[std::size_t(slot)].number();
}

graphs::ElasticPanel PrintedElasticPanel(const record::PrintSettings& settings) {
    graphs::ElasticPanel panel;
    const SheetStyle style = SheetStyleOf(settings);
    panel.colours = graphs::PrintPanelColours(style.colour);
    // This has to follow the assignment of the whole colour set, which would otherwise overwrite
    // the sheet's grid colour.
    panel.colours.grid = style.gridColour;
    panel.gridLineWidth = style.gridWidth;
    panel.valueLineWidth = style.valueWidth;
    graphs::ElasticResultTexts& texts = panel.results;
    texts.theoreticalForm = graphs::ResultNumberForm::Signed;
    texts.straightHeader = QStringLiteral("弾性変位量が直線的に変化した荷重と変位");
    texts.signedStraightValues = true;
    texts.frictionLead = QStringLiteral("摩擦損失量(Rv) : ");
    texts.frictionForm = graphs::ResultNumberForm::Picture;
    texts.freeLengthForm = graphs::ResultNumberForm::Signed;
    texts.intercept = graphs::LoadAxisIntercept;
    texts.pumpsEvents = true;
    return panel;
}

graphs::ElasticPanelSources PanelSources(SheetSources& sources) {
    auto& state = sources.state;
    // The elastic flag is true for the value 1 alone; any other number counts as false.
    return {state.record,
            state.record.analysis,
            state.averages.HeadAverage[0],
            state.elasticCurve,
            sources.switches.lastElastic == 1,
            sources.pumpEvents};
}

void AddDisplacementCaption(graphs::ElasticPanel& panel, double x, double y) {
    // The captions are appended, so those already in the panel stay. With y = 1000 the four texts
    // stand at 1000, 1200, 1400 and 1600.
    for (int k = 0; k < 4; ++k)
        panel.captions.push_back(
            {x, y + 200 * k, DisplacementCaption()[std::size_t(k)], 8, platform::draw::kBlack});
}

void GridLine(Surface& surface, const record::PrintSettings& settings, double x1, double y1, double x2,
              double y2) {
    // The pen is applied to the surface and stays in force after the line, so later drawing must
    // set its own style.
    const graphs::LinePen pen = SheetStyleOf(settings).grid();
    graphs::ApplyPen(surface, pen);
    surface.line(x1, y1, x2, y2, pen.colour);
}

void TickNumber(Surface& surface, double lineX, const std::array<double, 4>& offsets, double y,
                double value) {
    // The class is used as an index and must not exceed 3. With the offsets 60, 100, 180, 240,
    // class 0 starts 60 left of the line, and a negative class starts 240 left.
    const int tickClass = graphs::TickClass(value);
    surface.moveTo(lineX - offsets[std::size_t(tickClass < 0 ? 3 : tickClass)], y);
    surface.print(graphs::SignedText(value));
}

void Text(Surface& surface, double x, double y, const QString& text) {
    surface.moveTo(x, y);
    surface.print(text);
}

// Leaves the surface black at size 8 whatever it was before, so a caller wanting another size sets
// it afterwards.
void Title(Surface& surface, double x, double y, const QString& text) {
    surface.setForeColor(platform::draw::kBlack);
    surface.setFontSize(11);
    surface.setForeColor(graphs::kBlue);
    Text(surface, x, y, text);
    surface.setForeColor(platform::draw::kBlack);
    surface.setFontSize(8);
}

void DrawCurve(Surface& surface, const record::PrintSettings& settings,
               const std::vector<graphs::SeriesPoint>& points, double originX, double kx, double originY,
               double ky, graphs::YDirection direction) {
    graphs::FrameGeometry geometry;
    geometry.circleRadius = 10;
    graphs::DrawSeries(surface, graphs::OriginFrame(originX, kx, originY, ky, direction), points, geometry,
                       SheetStyleOf(settings).curve());
}

void DrawLoadDisplacementPanel(Surface& page, SheetSources& sources, LoadDisplacementPlace place) {
    const bool half = place == LoadDisplacementPlace::HalfPage;
    const record::PrintSettings& settings = sources.settings;
    const auto& record = sources.state.record;
    page.setFontName(QStringLiteral("標準明朝"));

    // The load scale comes from the boxes in both places. On the half page the displacement scale
    // comes from the stored slots, so boxes 9 and 10 have no direct effect there.
    const double xMax = Box(sources, 7);
    const double xInterval = Box(sources, 8);
    const double yMax = half ? StoredBox(sources, 9) : Box(sources, 9);
    const double yInterval = half ? StoredBox(sources, 10) : Box(sources, 10);
    const double W = sources.pageWidth;
    const double H = sources.pageHeight;
    // The layout uses seven eighths of the page. For W = 12000 and H = 16000 that is 10500 by
    // 14000, which gives offsetY 6900, gridTop 7100 and gridHeight 6600. The half page grid runs
    // from 90 to 9940 and the quadrant's from 5340 to 9940, so both end at the same right edge.
    const double offsetY = (H - H / 8) / 2 - 100;
    const double offsetX = half ? -310 : (W - W / 8) / 2 - 310;
    const double gridLeft = offsetX + 400;
    const double gridTop = offsetY + 200;
    const double gridWidth = half ? (W - W / 8) - 650 : (W - W / 8) / 2 - 650;
    const double gridHeight = (H - H / 8) / 2 - 400;
    // The grid and the curve share these two factors; changing one use alone would shift the curve
    // against its tick numbers.
    const double loadScale = platform::ScaleFactor(gridWidth, xMax);
    const double displacementScale = platform::ScaleFactor(gridHeight, yMax);

    page.setFontSize(8);
    page.setLineStyle(LineStyle::Solid);
    static constexpr std::array<double, 4> kLoadOffsets{60, 100, 180, 240};
    // Without a count neither lines nor numbers are drawn. The loop includes both ends, so a count
    // of 5 gives 6 lines.
    if (const auto n = graphs::GridCount(xMax, xInterval)) {
        for (int i = 0; i <= *n; ++i) {
            const double d = i * xInterval * loadScale;
            GridLine(page, settings, gridLeft + d, gridTop, gridLeft + d, gridTop + gridHeight);
            TickNumber(page, gridLeft + d, kLoadOffsets, offsetY + 30, xInterval * i);
        }
    }
    // The displacement numbers stand at offsetX + t, written as offsets left
    // of offsetX.
    static constexpr std::array<double, 4> kHalfPageTicks{-190, -110, -30, 30};
    // Each class starts 50 further right than on the half page: class 0 at offsetX + 240 instead
    // of offsetX + 190.
    static constexpr std::array<double, 4> kQuadrantTicks{-240, -160, -80, -20};
    if (const auto m = graphs::GridCount(yMax, yInterval)) {
        for (int j = 0; j <= *m; ++j) {
            const double e = j * yInterval * displacementScale;
            GridLine(page, settings, gridLeft, gridTop + e, gridLeft + gridWidth, gridTop + e);
            // The half page leaves out the displacement zero, but its grid line is already drawn
            // by then.
            if (half && j == 0) continue;
            // Printing starts at the top left corner, so the number is raised by 50 to stand
            // beside its line instead of below it.
            TickNumber(page, offsetX, half ? kHalfPageTicks : kQuadrantTicks, gridTop + e - 50,
                       yInterval * j);
        }
    }
    page.setLineStyle(LineStyle::Solid);

    const auto& heads = sources.state.averages.HeadAverage[0];
    // Loads run to the right and displacements down from the grid's top left corner. The two
    // arrays are indexed differently: reading r has its load at r - 1 but its head average at r.
    DrawCurve(page, settings,
              graphs::ReadingSeries(
                  record, [&](int r) { return record.stages.PointLoad[std::size_t(r - 1)].number(); },
                  [&](int r) { return heads[std::size_t(r)].number(); }),
              gridLeft, loadScale, gridTop, displacementScale, graphs::YDirection::Down);

    // This lies 300 above the grid's bottom line, so the title stands inside the grid: 13400
    // against 13700 for a height of 16000.
    const double titleY = H - H / 8 - 600;
    Title(page, (W - W / 8) / 4 * 3 - (half ? 500 : 300), titleY, QStringLiteral("荷重 - 変位量曲線"));
    if (half) {
        page.setFontSize(12);
        Text(page, 2000, titleY, platform::Trimmed(record.conditions.AnchorHoleNo));
        page.setForeColor(platform::draw::kBlack);
    }
    // Needed after the hole number, which is printed at size 12.
    page.setFontSize(8);
    const QString loadCaption = QStringLiteral("荷重(") + record::LoadUnit(record.plan) + QStringLiteral(")");
    if (half)
        Text(page, gridWidth - 700, H / 2 - 850, loadCaption);
    else
        Text(page, 2 * gridWidth, gridHeight + 600, loadCaption);
    // The half page uses a fixed place near the left edge. In the quadrant the place follows the
    // grid width, and paper other than A4 puts it 300 further left: for W = 12000, 4950 instead of
    // 5250.
    const double captionX = half                                                  ? 200
                            : settings.PrintPaperSize == platform::draw::kPaperA4 ? W / 20 + gridWidth + 50
                                                                                  : W / 20 + gridWidth - 250;
    // The first text is already one step down: with a gridHeight of 6600 the four stand at 10100,
    // 10300, 10500 and 10700.
    for (int k = 0; k < 4; ++k)
        Text(page, captionX, 1.5 * gridHeight + 200 * (k + 1), DisplacementCaption()[std::size_t(k)]);
}

}  // namespace printing::sheets
