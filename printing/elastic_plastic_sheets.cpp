// The elastic-plastic sheet on a landscape page (DXPrint) and on the upper
// half of a portrait page above the load–displacement graph (DXPSPrint1,
// then DXPSPrint2).
#include "graphs/elastic_analysis.h"
#include "platform/core/math.h"
#include "printing/analysis_sheets.h"
#include "printing/printed_elastic_panel.h"
#include "printing/sheet_captions.h"
#include "printing/sheet_panels.h"

namespace printing {

namespace {

using platform::draw::Orientation;
using platform::draw::Printer;
using platform::draw::Surface;
using namespace sheets;

// The X and Y boxes of the elastic-plastic graph.
graphs::ScaleSet ElasticBoxes(const SheetSources& sources) {
    return {ScaleBoxNumber(sources, 13), ScaleBoxNumber(sources, 14), ScaleBoxNumber(sources, 15),
            ScaleBoxNumber(sources, 16)};
}

// The frame inside an area of the given width and height (on the landscape
// page the page less a fifth of each side, on the portrait page its upper
// half): load 0 at 400, the margins 255 right and bottom and 140 on top.
graphs::ElasticPanelFrame AreaFrame(double areaWidth, double areaHeight, const graphs::ScaleSet& scales) {
    graphs::ElasticPanelFrame frame;
    frame.plotLeft = 400;
    frame.plotBottom = areaHeight - 255;
    frame.plotRight = areaWidth - 255;
    frame.gridTop = areaHeight - (140 + frame.plotBottom);
    frame.xScale = platform::ScaleFactor(areaWidth - (255 + frame.plotLeft), scales.xMax);
    frame.yScale = platform::ScaleFactor(areaHeight - (140 + 255), scales.yMax);
    return frame;
}

// DXPrint's page.
std::optional<SheetAnalysis> DrawLandscapeSheet(Surface& page, SheetSources& sources) {
    const auto& record = sources.state.record;
    page.setFontSize(8);
    const double W = sources.pageWidth;
    const double H = sources.pageHeight;
    page.setOrigin(static_cast<float>(-(W / 10)), static_cast<float>(-(H / 14)));
    page.setLineWidth(1);

    graphs::ElasticPanel panel = PrintedElasticPanel(sources.settings);
    panel.scales = ElasticBoxes(sources);
    panel.frame = AreaFrame(W - W / 5, H - H / 5, panel.scales);
    graphs::ElasticResultTexts& texts = panel.results;
    texts.theoretical = {700, 1200};
    texts.maximum = {700, 1350};
    texts.header = {700, 1550};
    texts.straightLead = QStringLiteral("  :始点 P=");
    texts.straight = {700, 1700};
    texts.frictionLoss = {700, 1900};
    texts.freeLength = {700, 2050};

    // The hole number, the titles and the axis captions belong to every
    // sheet, with or without a straight part.
    const double titleY = H / 25;
    panel.captions = {
        {3500, titleY, platform::Trimmed(record.conditions.AnchorHoleNo), 12},
        {700, titleY - 125, QStringLiteral("荷重－弾性変位量曲線"), 12},
        {700, titleY + 125, QStringLiteral("荷重－塑性変位量曲線"), 12},
        {W / 2 - W / 8, H - H / 5, LoadCaption(record), 8},
    };
    AddDisplacementCaption(panel, -300, H / 3 + 200);

    graphs::ElasticPanelSources panelSources = PanelSources(sources);
    DrawElasticPanel(page, panel, panelSources);
    return AnalysisOf(sources);
}

// DXPSPrint1's page, with DXPSPrint2 below.
std::optional<SheetAnalysis> DrawPortraitSheet(Surface& page, SheetSources& sources) {
    const double W = sources.pageWidth;
    const double H = sources.pageHeight;
    page.setOrigin(static_cast<float>(-(W / 10)), static_cast<float>(-(H / 17)));
    page.setFontSize(8);
    page.setLineWidth(1);

    const double areaWidth = W - W / 8;
    const double areaHeight = (H - H / 8) / 2;
    const graphs::ScaleSet scales = ElasticBoxes(sources);
    // The displacement labels stand 130 + shift left of the axis.
    graphs::ElasticPanel panel = HalfSizeElasticPanel(
        sources.settings, AreaFrame(areaWidth, areaHeight, scales), 300 - 190, 3 * areaWidth / 4 - 450);
    panel.scales = scales;

    graphs::ElasticResultTexts& texts = panel.results;
    texts.theoretical = {540, 580};
    texts.maximum = {540, 730};
    texts.header = {540, 880};
    texts.straight = {540, 1030};
    texts.frictionLoss = {540, 1280};
    texts.freeLength = {540, 1430};
    AddDisplacementCaption(panel, 200, H / 6 + 300);

    graphs::ElasticPanelSources panelSources = PanelSources(sources);
    DrawElasticPanel(page, panel, panelSources);

    // DXPSPrint2: the load–displacement graph in the lower half.
    DrawLoadDisplacementPanel(page, sources, LoadDisplacementPlace::HalfPage);
    return AnalysisOf(sources);
}

}  // namespace

SheetResult DXPrint(Printer& printer, const GraphSheetInputs& inputs) {
    return PrintGraphSheet(printer, inputs, Orientation::Landscape, DrawLandscapeSheet);
}

SheetResult DXPSPrint1(Printer& printer, const GraphSheetInputs& inputs) {
    return PrintGraphSheet(printer, inputs, Orientation::Portrait, DrawPortraitSheet);
}

}  // namespace printing
