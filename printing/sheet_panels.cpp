// The simple curve panels on paper and the load–displacement panel.
#include "printing/sheet_panels.h"

#include "graphs/elastic_panel.h"
#include "platform/core/text.h"
#include "printing/sheet_captions.h"

namespace printing::sheets {

using platform::draw::LineStyle;
using platform::draw::Surface;

// Describes curve panels as data and then draws them. SheetCurvePanel gives the look shared by the
// sheets, LoadDisplacementPanel adds curve, scales and geometry, and DrawSheetPanel hands the
// finished panel to graphs::DrawCurvePanel. DrawLoadDisplacementPanel runs these steps and then
// prints the captions around the grid. Positions are worked out from the page size held in the
// sources.
graphs::CurvePanel SheetCurvePanel(const record::PrintSettings& settings) {
    graphs::CurvePanel panel;
    const SheetStyle style = SheetStyleOf(settings);
    for (graphs::PanelGrid* grid : {&panel.xGrid, &panel.yGrid}) {
        grid->pen = style.grid();
        grid->ticks.unclassed = graphs::UnclassedTick::AsLastClass;
        grid->ticks.trailingBlank = false;
    }
    panel.curvePen = style.curve();
    panel.circleRadius = 10;
    panel.textPoints = 8;
    panel.title.colour = graphs::kCaptionColour;
    panel.title.points = 11;
    return panel;
}

graphs::ScaleSet PanelScales(const SheetSources& sources, const graphs::ScaleBoxSpec& boxes, bool storedY) {
    // Only the Y values can come from the stored scales; the X values are read from the copied
    // boxes in either case.
    const auto y = [&](int box) {
        return storedY ? StoredScaleNumber(sources, box) : ScaleBoxNumber(sources, box);
    };
    return {ScaleBoxNumber(sources, boxes.xMax), ScaleBoxNumber(sources, boxes.xInterval), y(boxes.yMax),
            y(boxes.yInterval)};
}

void DrawSheetPanel(Surface& page, const graphs::CurvePanel& panel, const SheetSources& sources,
                    bool pumpAfterGrid) {
    page.setLineStyle(LineStyle::Solid);
    graphs::DrawCurvePanel(page, panel, sources.state, [&] {
        // Calling an empty std::function would throw, so the pump is tested first. Events handled
        // here cannot alter the page through the records, since the panel is drawn from the copies
        // in sources.
        if (pumpAfterGrid && sources.pumpEvents) sources.pumpEvents();
        // The grid pen is dotted, so the style is put back before the rest of the panel is drawn.
        page.setLineStyle(LineStyle::Solid);
    });
}

graphs::CurvePanel LoadDisplacementPanel(const SheetSources& sources, LoadDisplacementPlace place) {
    const bool half = place == LoadDisplacementPlace::HalfPage;
    graphs::CurvePanel panel = SheetCurvePanel(sources.settings);
    panel.curve = graphs::PanelCurve::LoadDisplacement;
    panel.boxes = graphs::ScaleBoxSpec{7, 8, 9, 10};
    // The boxes must be set first, because PanelScales reads them to find its values.
    panel.scales = PanelScales(sources, panel.boxes, half);

    const double W = sources.pageWidth;
    const double H = sources.pageHeight;
    // With H = 16000, H - H / 8 is 14000, so offsetY is 6900, gridTop 7100 and gridHeight 6600;
    // the grid ends at 13700.
    const double offsetY = (H - H / 8) / 2 - 100;
    // With W = 12000, W - W / 8 is 10500. The half page then gets offsetX -310, gridLeft 90 and
    // gridWidth 9850; the quadrant gets 4940, 5340 and 4600.
    const double offsetX = half ? -310 : (W - W / 8) / 2 - 310;
    const double gridLeft = offsetX + 400;
    const double gridTop = offsetY + 200;
    const double gridWidth = half ? (W - W / 8) - 650 : (W - W / 8) / 2 - 650;
    const double gridHeight = (H - H / 8) / 2 - 400;
    panel.x = {gridLeft, gridWidth, graphs::XDirection::Right};
    panel.y = {gridTop, gridHeight, graphs::YDirection::Down};

    // The lines of the X grid run down the panel, so their ends are Y positions; those of the Y
    // grid below end at X positions.
    panel.xGrid.from = gridTop;
    panel.xGrid.to = gridTop + gridHeight;
    graphs::PanelTicks& loads = panel.xGrid.ticks;
    loads.shown = true;
    loads.offsets = {60, 100, 180, 240};
    loads.top = offsetY + 30;

    // The displacement numbers stand at offsetX + t, written as offsets left
    // of offsetX.
    panel.yGrid.from = gridLeft;
    panel.yGrid.to = gridLeft + gridWidth;
    graphs::PanelTicks& displacements = panel.yGrid.ticks;
    displacements.shown = true;
    displacements.column = offsetX;
    // A negative offset moves a number to the right: in the quadrant with offsetX = 4940, -240
    // puts it at 5180 and -20 at 4960.
    displacements.offsets =
        half ? std::array<double, 4>{-190, -110, -30, 30} : std::array<double, 4>{-240, -160, -80, -20};
    displacements.zero = !half;

    // With W = 12000 the title starts at 7875 - 500 = 7375 on the half page and at 7575 in the
    // quadrant.
    panel.title.x = (W - W / 8) / 4 * 3 - (half ? 500 : 300);
    panel.title.y = H - H / 8 - 600;
    panel.title.text = QStringLiteral("荷重 - 変位量曲線");
    return panel;
}

void DrawLoadDisplacementPanel(Surface& page, SheetSources& sources, LoadDisplacementPlace place) {
    const bool half = place == LoadDisplacementPlace::HalfPage;
    const record::PrintSettings& settings = sources.settings;
    const auto& record = sources.state.record;

    const graphs::CurvePanel panel = LoadDisplacementPanel(sources, place);
    DrawSheetPanel(page, panel, sources, false);

    const double W = sources.pageWidth;
    const double H = sources.pageHeight;
    // Taken from the panel instead of being worked out again, so the captions below follow the
    // grid when its size changes.
    const double gridWidth = panel.x.length;
    const double gridHeight = panel.y.length;
    if (half) {
        page.setFontSize(12);
        PrintAt(page, 2000, panel.title.y, platform::Trimmed(record.conditions.AnchorHoleNo));
        page.setForeColor(platform::draw::kBlack);
    }
    page.setFontSize(8);
    const QString loadCaption = LoadCaption(record);
    if (half)
        PrintAt(page, gridWidth - 700, H / 2 - 850, loadCaption);
    else
        PrintAt(page, 2 * gridWidth, gridHeight + 600, loadCaption);
    // In the quadrant with W = 12000 and gridWidth = 4600, A4 gives 600 + 4600 + 50 = 5250; any
    // other paper puts the caption 300 further left for the same width.
    const double captionX = half                                                  ? 200
                            : settings.PrintPaperSize == platform::draw::kPaperA4 ? W / 20 + gridWidth + 50
                                                                                  : W / 20 + gridWidth - 250;
    // With gridHeight = 6600 the pieces stand at 10100, 10300, 10500 and 10700.
    for (int k = 0; k < 4; ++k)
        PrintAt(page, captionX, 1.5 * gridHeight + 200 * (k + 1), DisplacementCaption()[std::size_t(k)]);
}

}  // namespace printing::sheets
