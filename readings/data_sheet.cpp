// The test-result data sheet print.
#include "readings/data_sheet.h"

#include <algorithm>

#include "platform/core/text.h"
#include "readings/reading_records.h"

namespace readings {

using platform::FormatPicture;
using platform::draw::Surface;

namespace {

// The picture of a class: leading blanks, then the digits.
QString Pictured(int blanks, double value, std::string_view digits) {
    // The classes of a column trade one leading blank for each further digit, which lines the
    // column up: a load of 5 is four blanks and "5.0", seven characters, and 12345.6 fills the
    // seven without a blank.
    return QString(blanks, u' ') + FormatPicture(value, digits);
}

// The first row of a page stands at y 800 and the 40th at 800 + 350 × 39 = 14450. A change of the
// pitch also needs the offsets 290, 300 and 330 changed, which are measured against it.
constexpr double kRowPitch = 350;
constexpr int kRowsPerPage = 40;

// Layout values shared by all pages of one print. PrintDataSheet fills the width, the title and
// the gauge counts before the first head() call, and head() and row() only read them. The page and
// the record are held by reference and must outlive the sheet.
struct Sheet {
    Surface& page;
    const record::TestRecord& record;
    double width = 0;   // W
    double titleX = 0;  // TX
    QString title;
    int h = 0;
    int r = 0;

    double right() const { return width - 2300; }
    void rule(double y) { page.line(300, y, right(), y); }

    // The header is put together from left to right in the order that row() prints its cells:
    // number, hold, load, the head gauges, the reaction gauges. A column added or moved in one has
    // to follow in the other.
    void head(int pageNumber) {
        page.setFontSize(14);
        page.moveTo(titleX, -200);
        page.print(title);
        page.setFontSize(9);
        page.moveTo(width - 2600, 80);
        page.print(QStringLiteral("(%1)").arg(pageNumber));
        page.setFontSize(11);
        page.moveTo(300, 350);
        page.printContinue(QStringLiteral(" No. "));
        page.printContinue(QStringLiteral("保持 "));
        page.printContinue(QStringLiteral("荷  重  "));
        for (int g = 1; g <= h; ++g) page.printContinue(QStringLiteral("頭変位%1 ").arg(g));
        for (int g = 1; g <= r; ++g) page.printContinue(QStringLiteral("反変位%1 ").arg(g));
        page.print(QString());
        // The unit line in 9 point, a little lower: in 11 point at 550 the
        // upper line of the header's double rule (740) ran through it.
        page.setFontSize(9);
        page.moveTo(300, 560);
        page.printContinue(QStringLiteral("     "));
        page.printContinue(QStringLiteral("(分)  "));
        page.printContinue(QStringLiteral("(") + platform::Trimmed(record.plan.LoadUnitText) +
                           QStringLiteral(")  "));
        for (int g = 0; g < h + r; ++g) page.printContinue(QStringLiteral("  (㎜)  "));
        page.print(QString());
        // row() sets no font size of its own, so the header has to leave 11 point behind for the
        // rows under it.
        page.setFontSize(11);
    }

    // The point is the index in the whole table and k the row's place on its page. The rule and
    // the two sides start at y − 60 and the sides end at y + 290, one pitch lower, where the next
    // row's rule closes the box. The last row of a page or of the table gets its bottom rule from
    // PrintDataSheet.
    void row(int point, int k) {
        const double y = 800 + kRowPitch * k;
        rule(y - 60);
        page.line(300, y - 60, 300, y + 290);
        page.line(right(), y - 60, right(), y + 290);
        // The first row of a page also frames the header. Its own rule at 740 and the one at 790
        // form the double rule between the header and the table.
        if (k == 0) {
            rule(350);
            page.line(300, 350, 300, 730);
            page.line(right(), 350, right(), 730);
            rule(790);
        }
        const auto& table = record.stages;
        page.moveTo(350, y);
        page.setFontBold(true);
        page.printContinue(NumberCell(point + 1));
        page.setFontBold(false);
        page.printContinue(HoldTimeCell(table.PointHoldTime[std::size_t(point)].number()));
        page.printContinue(LoadCell(table.PointLoad[std::size_t(point)].number()));
        // Point 1000 has no reading row.
        const std::size_t reading = std::size_t(point) + 1;
        // Readings are kept one index above their points: point 0 prints reading row 1. The test
        // keeps that offset inside the reading arrays.
        if (reading < std::size_t(record::kReadingRows)) {
            for (int g = 0; g < h; ++g)
                page.printContinue(
                    ReadingCell(record.readings.HeadDisplacement[std::size_t(g)][reading].number()));
            for (int g = 0; g < r; ++g)
                page.printContinue(
                    ReadingCell(record.readings.ReactionDisplacement[std::size_t(g)][reading].number()));
        }
        page.print(QStringLiteral(" "));
    }
};

}  // namespace

QString NumberCell(int number) {
    if (number >= 1 && number <= 9) return Pictured(3, number, "0");
    if (number >= 10 && number <= 99) return Pictured(2, number, "#0");
    if (number >= 100 && number <= 999) return Pictured(1, number, "##0");
    return FormatPicture(number, "###0");
}

// A negative time misses every class and falls through to the last picture, without leading
// blanks. LoadCell treats negative loads the same way.
QString HoldTimeCell(double v) {
    if (v >= 0 && v < 10) return Pictured(3, v, "0");
    if (v >= 10 && v < 100) return Pictured(2, v, "#0");
    if (v >= 100 && v < 1000) return Pictured(1, v, "##0");
    return FormatPicture(v, "###0");
}

QString LoadCell(double v) {
    if (v >= 0 && v < 10) return Pictured(4, v, "0.0");
    if (v >= 10 && v < 100) return Pictured(3, v, "#0.0");
    if (v >= 100 && v < 1000) return Pictured(2, v, "##0.0");
    if (v >= 1000 && v < 10000) return Pictured(1, v, "###0.0");
    return FormatPicture(v, "####0.0");
}

// There is no lower bound here, unlike in the load column, so a negative reading takes the first
// class: −1.5 prints as four blanks and "-1.50".
QString ReadingCell(double v) {
    if (v < 10) return Pictured(4, v, "0.00");
    if (v < 100) return Pictured(3, v, "#0.00");
    if (v < 1000) return Pictured(2, v, "##0.00");
    if (v < 10000) return Pictured(1, v, "###0.00");
    return FormatPicture(v, "####0.00");
}

DataSheetPrint PrintDataSheet(platform::draw::Printer& printer, const record::TestRecord& record) {
    // The guard is made before the first step that can fail, so each early return below leaves
    // through it without job.end().
    platform::draw::PrintJobGuard job(printer);
    if (!printer.setOrientation(platform::draw::Orientation::Portrait)) return DataSheetPrint::Aborted;
    Surface& page = printer.page();
    page.setFontName(QStringLiteral("標準明朝"));
    page.setFontSize(11);
    page.setOrigin(-800, -800);
    Sheet sheet{page, record, 0, 0, QString(), 0, 0};
    sheet.width = page.widthTwips();
    sheet.title = platform::Trimmed(record.conditions.AnchorHoleNo) + QStringLiteral(" 試験結果データシート");
    // Centres the title on an estimate of 380 for each character: a hole number of three
    // characters makes a title of 14, taken as 5320 wide.
    sheet.titleX = (sheet.width - 380.0 * double(sheet.title.size())) / 2;
    sheet.h = HeadGauges(record.conditions);
    sheet.r = ReactionGauges(record.conditions);

    int pageNumber = 1;
    sheet.head(pageNumber);
    const auto& table = record.stages;
    int k = 0;
    for (int i = 0; i < record::kPoints; ++i) {
        // The row is drawn before the end of the table is tested, so point 0 is printed even when
        // no later point has an elapsed time.
        sheet.row(i, k);
        const double y = 800 + kRowPitch * k;
        if (k == kRowsPerPage - 1) sheet.rule(y + 300);
        // The table ends before the first later point without an elapsed
        // time, and at point 1000, the last of the plan.
        if (i + 1 == record::kPoints || table.PointElapsedTime[std::size_t(i) + 1].number() == 0) {
            sheet.rule(y + 300);
            return job.end() ? DataSheetPrint::Sent : DataSheetPrint::Aborted;
        }
        if (!printer.isOpen()) return DataSheetPrint::Aborted;
        // A full page restarts at k = 0, and the continue skips both the increment and the cycle
        // rule below. Without it the first row of the new page would be left empty.
        if (k == kRowsPerPage - 1) {
            if (!printer.newPage()) return DataSheetPrint::Aborted;
            sheet.head(++pageNumber);
            k = 0;
            continue;
        }
        ++k;
        // k already stands for the next row here, so the kind tested is that of point i + 1, and
        // the rule goes below that row. For k = 5 the following row's rule lies at 2840 and this
        // one at 2880, a double line that closes the cycle.
        if (i != 0 && platform::Trimmed(table.PointKind[std::size_t(i) + 1]) == u"XWE")
            sheet.rule(800 + kRowPitch * k + 330);
    }
    return DataSheetPrint::Aborted;  // not reached: the last point ends the table
}

}  // namespace readings
