// The graph sheet frame.
#include "printing/graph_sheet.h"

#include <cmath>

#include "graphs/elastic_analysis.h"
#include "graphs/friction_loss.h"

namespace printing {

using platform::draw::Surface;

// Stops at the first refusal, so a closed job or a rejected paper leaves the orientation
// untouched, and the font is set only once both have been accepted.
bool SetUpSheetJob(platform::draw::Printer& printer, int paperSize, platform::draw::Orientation orientation) {
    if (!printer.isOpen() || !printer.setPaperSize(paperSize) || !printer.setOrientation(orientation))
        return false;
    printer.page().setFontName(QStringLiteral("標準明朝"));
    return true;
}

std::optional<SheetPage> BeginGraphSheet(platform::draw::Printer& printer,
                                         const record::PrintSettings& settings,
                                         platform::draw::Orientation orientation) {
    if (!SetUpSheetJob(printer, settings.PrintPaperSize, orientation)) return std::nullopt;
    Surface& page = printer.page();

    SheetPage sheet;
    sheet.paperWidth = std::round(printer.paperWidthTwips());
    sheet.paperHeight = std::round(printer.paperHeightTwips());
    // A sheet 16838 wide and 11906 high gives a plot of 16838 − 650 − 3367.6 = 12820.4 by 11906 −
    // 400 − 2381.2 = 9124.8.
    sheet.plotWidth = sheet.paperWidth - 400 - 200 - 50 - sheet.paperWidth / 5;
    sheet.plotHeight = sheet.paperHeight - 400 - 200 + 200 - sheet.paperHeight / 5;
    auto& g = sheet.geometry;
    // The outer size is built from the plot outwards: width less both side margins gives plotWidth
    // back, and height less the top and bottom margins gives plotHeight. The 200 + 50 here must
    // therefore stay equal to rightMargin, and the 200 in the height to bottomMargin.
    g.width = sheet.plotWidth + g.leftMargin + 200 + 50;
    g.rightMargin = 250;
    g.height = sheet.plotHeight + g.topMargin + 200;
    g.bottomMargin = 200;
    g.yLabelLefts = {210, 130, 50, -10};
    g.fontPoints = 8;

    // Both offsets are negative, which moves (0, 0) right and down on the paper. For the 16838 by
    // 11906 sheet, top is −(11906 − 9124.8)/2 = −1390.6 and left is −(16838 − 13985.9)/2, about
    // −1426.
    const double top = -(sheet.paperHeight - sheet.plotHeight) / 2;
    const double left = -(sheet.paperWidth - (sheet.plotWidth + sheet.plotWidth / 11)) / 2;
    page.setOrigin(left, top);
    return sheet;
}

platform::draw::ColorValue SheetGridColour(const record::PrintSettings& settings) {
    return settings.PrintColourMode == 1 ? platform::draw::kGrey : platform::draw::kBlack;
}

graphs::FrameStyle SheetStyle(const record::PrintSettings& settings, bool horizontalWidth) {
    using platform::draw::LineStyle;
    graphs::FrameStyle style;
    const auto colour = SheetGridColour(settings);
    style.xGrid = {colour, LineStyle::Dot, settings.PrintScaleLineWidth};
    style.yGrid = {colour, LineStyle::Dot, std::nullopt};
    if (horizontalWidth) style.yGrid.width = settings.PrintScaleLineWidth;
    style.curve = {LineStyle::Solid, settings.PrintValueLineWidth, settings.PrintCycleColours == 1};
    return style;
}

void PrintSheetTitle(Surface& page, double x, double y, const QString& title,
                     const record::TestConditions& conditions) {
    // The size is changed only around the title, so captions printed afterwards come out at 8
    // points. No separator is added before the hole number; a title that needs a gap carries its
    // own trailing blanks.
    page.setFontSize(12);
    page.moveTo(x, y);
    PrintLine(page, title + platform::Trimmed(conditions.AnchorHoleNo));
    page.setFontSize(8);
}

void PrintSheetCaptions(Surface& page, const QString& xCaption, double x, double y, const QStringList& yItems,
                        double itemsX, double itemsTop) {
    page.moveTo(x, y);
    PrintLine(page, xCaption);
    // Each item gets its own position, so the column does not depend on where the previous line
    // left the pen. An empty list prints the X caption alone.
    for (qsizetype k = 0; k < yItems.size(); ++k) {
        page.moveTo(itemsX, itemsTop + 200.0 * double(k));
        PrintLine(page, yItems[k]);
    }
}

SheetPrint EndGraphSheet(platform::draw::PrintJobGuard& job) {
    return job.end() ? SheetPrint::Sent : SheetPrint::NotSent;
}

QString LoadCaption(const record::AppState& state) {
    return QStringLiteral("荷重(") + record::LoadUnit(state.record.plan) + QStringLiteral(")");
}

}  // namespace printing
