// The four-quadrant sheet: one landscape page with its outer frame and four
// quadrants around a common centre, the time–load graph upper left
// (PTSPrint1), the elastic-plastic graph upper right (PTSPrint2), the
// time–displacement graph lower left (PTSPrint3) and the load–displacement
// graph lower right (PTSPrint4). PTSPrint1 runs the sheet job, which ends
// after the last quadrant, whatever a quadrant did.
#include "graphs/elastic_analysis.h"
#include "graphs/elastic_panel.h"
#include "platform/core/math.h"
#include "platform/core/text.h"
#include "printing/analysis_sheets.h"
#include "printing/printed_elastic_panel.h"
#include "printing/sheet_captions.h"
#include "printing/sheet_panels.h"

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

// The time–load quadrant, upper left: time to the left from the centre,
// load upwards from (H − H/8)/2 − 100 over the boxes of the load–displacement
// graph, the load numbers in the gap right of it; the curve is the plan.
graphs::CurvePanel TimeLoadQuadrant(const SheetSources& sources) {
    const Quadrants q(sources);
    graphs::CurvePanel panel = SheetCurvePanel(sources.settings);
    panel.curve = graphs::PanelCurve::TimeLoad;
    panel.boxes = graphs::ScaleBoxSpec{21, 22, 7, 8};
    panel.scales = PanelScales(sources, panel.boxes);
    const double loadZeroY = q.height + 300;
    panel.x = {q.timeZeroX, q.width, graphs::XDirection::Left};
    panel.y = {loadZeroY, q.height, graphs::YDirection::Up};
    panel.xGrid.from = 300;
    panel.xGrid.to = loadZeroY;
    panel.yGrid.from = q.timeZeroX;
    panel.yGrid.to = kLeftGridLeft;
    graphs::PanelTicks& loads = panel.yGrid.ticks;
    loads.shown = true;
    loads.column = q.timeZeroX;
    loads.offsets = {-10, 70, 150, 210};
    panel.title.x = q.width / 4 + 1050;
    panel.title.y = 400;
    panel.title.text = QStringLiteral("時間 - 荷重曲線");
    return panel;
}

void PTSPrint4(Surface& page, SheetSources& sources) {
    DrawLoadDisplacementPanel(page, sources, LoadDisplacementPlace::Quadrant);
}

// The time–displacement quadrant, lower left: time to the left from the
// centre, displacement downwards from (H − H/8)/2 + 100, the time numbers in
// the gap above it, where they serve both left quadrants.
graphs::CurvePanel TimeDisplacementQuadrant(const SheetSources& sources) {
    const Quadrants q(sources);
    graphs::CurvePanel panel = SheetCurvePanel(sources.settings);
    panel.curve = graphs::PanelCurve::TimeDisplacement;
    panel.boxes = graphs::ScaleBoxSpec{5, 6, 9, 10};
    panel.scales = PanelScales(sources, panel.boxes);
    const double zeroY = (q.H - q.H / 8) / 2 + 100;
    panel.x = {q.timeZeroX, q.width, graphs::XDirection::Left};
    panel.y = {zeroY, q.height, graphs::YDirection::Down};
    panel.xGrid.from = zeroY;
    panel.xGrid.to = zeroY + q.height;
    graphs::PanelTicks& times = panel.xGrid.ticks;
    times.shown = true;
    times.offsets = {60, 100, 180, 240};
    times.top = (q.H - q.H / 8) / 2 - 70;
    panel.yGrid.from = q.timeZeroX;
    panel.yGrid.to = kLeftGridLeft;
    panel.title.x = q.width / 4;
    panel.title.y = (q.H - q.H / 8) - 600;
    panel.title.text = QStringLiteral("時間 - 変位量曲線");
    return panel;
}

// Pending events run once between the grid and the curve.
void PTSPrint3(Surface& page, SheetSources& sources) {
    const auto& record = sources.state.record;
    const Quadrants q(sources);
    const graphs::CurvePanel panel = TimeDisplacementQuadrant(sources);
    DrawSheetPanel(page, panel, sources, true);

    page.setFontSize(12);
    PrintAt(page, q.width / 4 + 2700, panel.title.y, platform::Trimmed(record.conditions.AnchorHoleNo));
    page.setFontSize(8);
    PrintAt(page, 500, q.height + 600, ElapsedTimeCaption());
    for (int k = 0; k < 4; ++k)
        PrintAt(page, q.width + 50, 1.5 * q.height + 200 * (k + 1), DisplacementCaption()[std::size_t(k)]);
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

    const graphs::ScaleSet scales{ScaleBoxNumber(sources, 7), ScaleBoxNumber(sources, 8),
                                  StoredScaleNumber(sources, 15), StoredScaleNumber(sources, 16)};
    graphs::ElasticPanelFrame quadrant;
    quadrant.plotLeft = (W - W / 8) / 2 + 400;
    quadrant.plotBottom = (H - H / 8) / 2 - 255;
    quadrant.plotRight = (W - W / 8) - 255;
    quadrant.gridTop = (H - H / 8) / 2 - (140 + quadrant.plotBottom);
    quadrant.xScale = platform::ScaleFactor((W - W / 8) - (255 + quadrant.plotLeft), scales.xMax);
    quadrant.yScale = platform::ScaleFactor((H - H / 8) / 2 - (140 + 255), scales.yMax);
    graphs::ElasticPanel panel =
        HalfSizeElasticPanel(sources.settings, quadrant, 300, 3 * (W - W / 8) / 4 - 450);
    panel.scales = scales;

    const graphs::ElasticPanelFrame& frame = panel.frame;
    graphs::ElasticResultTexts& texts = panel.results;
    const double textX = frame.plotLeft + 450 + frame.shiftX;
    texts.theoretical = {textX, 400 + frame.shiftY};
    texts.maximum = {textX, 550 + frame.shiftY};
    texts.header = {textX, 750 + frame.shiftY};
    texts.straight = {textX, 900 + frame.shiftY};
    texts.frictionLoss = {textX, 1100 + frame.shiftY};
    texts.freeLength = {textX, 1250 + frame.shiftY};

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

    const Quadrants q(sources);
    page.setLineWidth(1);
    const double sheetLeft = ((q.W - q.W / 14) - 2 * q.width) / 2;
    const double sheetTop = ((q.H - q.H / 14) - 2 * q.height) / 2;
    page.setOrigin(static_cast<float>(-sheetLeft), static_cast<float>(-sheetTop));

    // The outer frame, solid and black.
    page.setLineStyle(LineStyle::Solid);
    page.rectangle(100, 50, 2 * q.width + sheetLeft, 2 * q.height + sheetTop + 100, platform::draw::kBlack);

    page.setLineWidth(settings.PrintScaleLineWidth);
    DrawSheetPanel(page, TimeLoadQuadrant(sources), sources, false);

    const QStringList loadItems = LoadCaptionItems(record);
    for (qsizetype k = 0; k < loadItems.size(); ++k)
        PrintAt(page, q.width + 50, q.height / 2 + 200 * double(k - 1), loadItems[k]);

    PTSPrint2(page, sources);
    return AnalysisOf(sources);
}

}  // namespace

SheetResult PTSPrint1(Printer& printer, const GraphSheetInputs& inputs) {
    return PrintGraphSheet(printer, inputs, Orientation::Landscape, DrawFourQuadrantSheet);
}

}  // namespace printing
