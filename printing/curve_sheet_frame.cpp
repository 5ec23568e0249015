// The curve sheet frame.
#include "printing/curve_sheet_frame.h"

#include "platform/core/text.h"

namespace printing {

using platform::draw::Surface;

// Lays out a curve sheet from the paper size in the sources, not from the page's own size, and
// prints its title and captions. BeginCurveSheet comes first, since it moves the origin from which
// later positions are measured. The title leaves the page at 8 points, and the captions use
// whatever size is set.
SheetPage BeginCurveSheet(Surface& page, const SheetSources& sources) {
    SheetPage sheet;
    sheet.paperWidth = sources.pageWidth;
    sheet.paperHeight = sources.pageHeight;
    sheet.plotWidth = sheet.paperWidth - 400 - 200 - 50 - sheet.paperWidth / 5;
    sheet.plotHeight = sheet.paperHeight - 400 - 200 + 200 - sheet.paperHeight / 5;
    auto& g = sheet.geometry;
    // Width less both margins gives back plotWidth; the height works likewise.
    g.width = sheet.plotWidth + g.leftMargin + 200 + 50;
    g.rightMargin = 250;
    g.height = sheet.plotHeight + g.topMargin + 200;
    g.bottomMargin = 200;
    g.yLabelLefts = {210, 130, 50, -10};
    g.fontPoints = 8;

    const double top = -(sheet.paperHeight - sheet.plotHeight) / 2;
    // Paper 14700 wide gives a plot of 11110; with an eleventh added, 12120, so left is -1290.
    const double left = -(sheet.paperWidth - (sheet.plotWidth + sheet.plotWidth / 11)) / 2;
    page.setOrigin(left, top);
    return sheet;
}

graphs::FrameStyle CurveFrameStyle(const SheetStyle& style, bool horizontalWidth) {
    graphs::FrameStyle frame;
    frame.xGrid = style.grid();
    frame.yGrid = style.grid();
    if (!horizontalWidth) frame.yGrid.width = std::nullopt;
    frame.curve = style.curve();
    return frame;
}

void PrintSheetTitle(Surface& page, double x, double y, const QString& title,
                     const record::TestConditions& conditions) {
    page.setFontSize(12);
    page.moveTo(x, y);
    PrintLine(page, title + platform::Trimmed(conditions.AnchorHoleNo));
    page.setFontSize(8);
}

void PrintSheetCaptions(Surface& page, const QString& xCaption, double x, double y, const QStringList& yItems,
                        double itemsX, double itemsTop) {
    page.moveTo(x, y);
    PrintLine(page, xCaption);
    for (qsizetype k = 0; k < yItems.size(); ++k) {
        // Items starting at 300 stand at 300, 500 and 700, whatever the font size.
        page.moveTo(itemsX, itemsTop + 200.0 * double(k));
        PrintLine(page, yItems[k]);
    }
}

}  // namespace printing
