// The four-quadrant sheet: one landscape page with its outer frame and four
// quadrants around a common centre, the time–load graph upper left
// (PTSPrint1), the elastic-plastic graph upper right (PTSPrint2), the
// time–displacement graph lower left (PTSPrint3) and the load–displacement
// graph lower right (PTSPrint4). PTSPrint1 runs the sheet job, which ends
// after the last quadrant, whatever a quadrant did.
#include "graphs/elastic_analysis.h"
#include "graphs/elastic_plastic_parts.h"
#include "platform/core/math.h"
#include "printing/analysis_sheet_parts.h"
#include "printing/analysis_sheets.h"

namespace printing {

namespace {

using platform::draw::LineStyle;
using platform::draw::Orientation;
using platform::draw::Printer;
using platform::draw::Surface;
using namespace sheets;

// The quadrants' common sizes: each is (W − W/8)/2 − 650 wide and
// (H − H/8)/2 − 400 high; the time axes of the left half start at the
// centre, x = TimeZeroX, and grow to the left.
struct Quadrants {
    double W = 0;
    double H = 0;
    double width = 0;
    double height = 0;
    double timeZeroX = 0;

    explicit Quadrants(const SheetSources& sources)
        : W(sources.pageWidth),
          H(sources.pageHeight),
          width((W - W / 8) / 2 - 650),
          height((H - H / 8) / 2 - 400),
          timeZeroX(width + 430) {}
};

constexpr double kLeftGridLeft = 430;

void PTSPrint4(Surface& page, SheetSources& sources) {
    DrawLoadDisplacementPanel(page, sources, LoadDisplacementPlace::Quadrant);
}

// The time–displacement quadrant, lower left: its time grid lines stand on
// the times that the tick numbers in the gap above it name.
void PTSPrint3(Surface& page, SheetSources& sources) {
    const record::PrintSettings& settings = sources.settings;
    const auto& record = sources.state.record;
    const double tMax = Box(sources, 5);
    const double dMax = Box(sources, 9);
    const double tInterval = Box(sources, 6);
    const double dInterval = Box(sources, 10);
    const Quadrants q(sources);
    const double zeroY = (q.H - q.H / 8) / 2 + 100;
    const double timeScale = platform::ScaleFactor(q.width, tMax);
    const double displacementScale = platform::ScaleFactor(q.height, dMax);

    page.setFontSize(8);
    page.setLineStyle(LineStyle::Solid);
    static constexpr std::array<double, 4> kTimeOffsets{60, 100, 180, 240};
    if (const auto n = graphs::GridCount(tMax, tInterval)) {
        for (int i = 0; i <= *n; ++i) {
            const double x = q.timeZeroX - i * tInterval * timeScale;
            GridLine(page, settings, x, zeroY, x, zeroY + q.height);
            TickNumber(page, x, kTimeOffsets, (q.H - q.H / 8) / 2 - 70, tInterval * i);
        }
    }
    if (const auto m = graphs::GridCount(dMax, dInterval)) {
        for (int j = 0; j <= *m; ++j) {
            const double e = j * dInterval * displacementScale;
            GridLine(page, settings, q.timeZeroX, zeroY + e, kLeftGridLeft, zeroY + e);
        }
    }
    if (sources.pumpEvents) sources.pumpEvents();
    page.setLineStyle(LineStyle::Solid);

    const auto& heads = sources.state.averages.HeadAverage[0];
    DrawCurve(page, settings,
              graphs::ReadingSeries(
                  record, [&](int r) { return record.stages.PointElapsedTime[std::size_t(r - 1)].number(); },
                  [&](int r) { return heads[std::size_t(r)].number(); }),
              q.timeZeroX, -timeScale, zeroY, displacementScale, graphs::YDirection::Down);

    const double titleY = (q.H - q.H / 8) - 600;
    Title(page, q.width / 4, titleY, QStringLiteral("時間 - 変位量曲線"));
    page.setFontSize(12);
    Text(page, q.width / 4 + 2700, titleY, platform::Trimmed(record.conditions.AnchorHoleNo));
    page.setFontSize(8);
    Text(page, 500, q.height + 600, QStringLiteral("経過時間(分)"));
    for (int k = 0; k < 4; ++k)
        Text(page, q.width + 50, 1.5 * q.height + 200 * (k + 1), DisplacementCaption()[std::size_t(k)]);
    page.setForeColor(platform::draw::kBlack);

    PTSPrint4(page, sources);
}

// The elastic-plastic quadrant, upper right: the load axis from the boxes of
// the load–displacement graph, the displacement axis from the stored scales
// of the elastic-plastic graph.
void PTSPrint2(Surface& page, SheetSources& sources) {
    page.setFontSize(8);
    const Quadrants q(sources);
    const double W = q.W;
    const double H = q.H;

    graphs::ElasticPanel panel = PrintedElasticPanel(sources.settings);
    panel.scales = {Box(sources, 7), Box(sources, 8), StoredBox(sources, 15), StoredBox(sources, 16)};
    graphs::ElasticPanelFrame& frame = panel.frame;
    frame.plotLeft = (W - W / 8) / 2 + 400;
    frame.plotBottom = (H - H / 8) / 2 - 255;
    frame.plotRight = (W - W / 8) - 255;
    frame.gridTop = (H - H / 8) / 2 - (140 + frame.plotBottom);
    frame.xScale = platform::ScaleFactor((W - W / 8) - (255 + frame.plotLeft), panel.scales.xMax);
    frame.yScale = platform::ScaleFactor((H - H / 8) / 2 - (140 + 255), panel.scales.yMax);
    frame.shiftX = -310;
    frame.shiftY = 180;
    panel.labels.loadLabels = false;
    panel.labels.displacementOffset = 300;
    panel.labels.displacementRise = 50;
    panel.labels.zeroDisplacementLabel = false;
    panel.theory.deltaEtLabel = QStringLiteral("{ δet }");
    panel.theory.markRadius = 30;
    panel.theory.tsLabelDrop = 150;

    graphs::ElasticResultTexts& texts = panel.results;
    const double textX = frame.plotLeft + 450 + frame.shiftX;
    texts.theoretical = {textX, 400 + frame.shiftY};
    texts.maximum = {textX, 550 + frame.shiftY};
    texts.header = {textX, 750 + frame.shiftY};
    texts.straightLead = QStringLiteral(" : 始点 P=");
    texts.straight = {textX, 900 + frame.shiftY};
    texts.frictionLoss = {textX, 1100 + frame.shiftY};
    texts.freeLength = {textX, 1250 + frame.shiftY};

    const double titleX = 3 * (W - W / 8) / 4 - 450;
    panel.captions = {{titleX, 400, QStringLiteral("荷重 - 弾性変位量曲線"), 11, graphs::kBlue},
                      {titleX, 600, QStringLiteral("荷重 - 塑性変位量曲線"), 11, graphs::kBlue}};
    const double captionX =
        sources.settings.PrintPaperSize == platform::draw::kPaperA4 ? W / 2 - 750 : W / 2 - 1200;
    AddDisplacementCaption(panel, captionX, H / 6 + 300);

    graphs::ElasticPanelSources panelSources = PanelSources(sources);
    DrawElasticPanel(page, panel, panelSources);
    page.setLineStyle(LineStyle::Solid);

    PTSPrint3(page, sources);
}

// The time–load quadrant, upper left, then the other three.
std::optional<SheetAnalysis> DrawFourQuadrantSheet(Surface& page, SheetSources& sources) {
    const record::PrintSettings& settings = sources.settings;
    const auto& record = sources.state.record;

    const double tMax = Box(sources, 21);
    const double lMax = Box(sources, 7);
    const double tInterval = Box(sources, 22);
    const double lInterval = Box(sources, 8);
    const Quadrants q(sources);
    const double loadZeroY = q.height + 300;
    const double timeScale = platform::ScaleFactor(q.width, tMax);
    const double loadScale = platform::ScaleFactor(q.height, lMax);
    page.setLineWidth(1);
    const double sheetLeft = ((q.W - q.W / 14) - 2 * q.width) / 2;
    const double sheetTop = ((q.H - q.H / 14) - 2 * q.height) / 2;
    page.setOrigin(static_cast<float>(-sheetLeft), static_cast<float>(-sheetTop));

    // The outer frame, solid and black.
    page.setLineStyle(LineStyle::Solid);
    page.rectangle(100, 50, 2 * q.width + sheetLeft, 2 * q.height + sheetTop + 100, platform::draw::kBlack);

    page.setFontSize(8);
    page.setLineWidth(settings.PrintScaleLineWidth);
    if (const auto n = graphs::GridCount(tMax, tInterval)) {
        for (int i = 0; i <= *n; ++i) {
            const double x = q.timeZeroX - i * tInterval * timeScale;
            GridLine(page, settings, x, 300, x, loadZeroY);
        }
    }
    // The load numbers stand in the gap right of the quadrant.
    static constexpr std::array<double, 4> kLoadOffsets{-10, 70, 150, 210};
    if (const auto m = graphs::GridCount(lMax, lInterval)) {
        for (int j = 0; j <= *m; ++j) {
            const double e = j * lInterval * loadScale;
            GridLine(page, settings, q.timeZeroX, loadZeroY - e, kLeftGridLeft, loadZeroY - e);
            TickNumber(page, q.timeZeroX, kLoadOffsets, loadZeroY - e - 50, lInterval * j);
        }
    }
    page.setLineStyle(LineStyle::Solid);

    // The planned time–load course.
    const auto& stages = record.stages;
    DrawCurve(page, settings,
              graphs::ReadingSeries(
                  record, [&](int r) { return stages.PointElapsedTime[std::size_t(r - 1)].number(); },
                  [&](int r) { return stages.PointLoad[std::size_t(r - 1)].number(); }),
              q.timeZeroX, -timeScale, loadZeroY, loadScale, graphs::YDirection::Up);
    page.setForeColor(platform::draw::kBlack);

    Title(page, q.width / 4 + 1050, 400, QStringLiteral("時間 - 荷重曲線"));
    Text(page, q.width + 50, q.height / 2 - 200, QStringLiteral(" 荷"));
    Text(page, q.width + 50, q.height / 2, QStringLiteral(" 重"));
    Text(page, q.width + 50, q.height / 2 + 200,
         QStringLiteral("(") + record::LoadUnit(record.plan) + QStringLiteral(")"));

    PTSPrint2(page, sources);
    return AnalysisOf(sources);
}

}  // namespace

SheetResult PTSPrint1(Printer& printer, const GraphSheetInputs& inputs) {
    return PrintGraphSheet(printer, inputs, Orientation::Landscape, DrawFourQuadrantSheet);
}

}  // namespace printing
