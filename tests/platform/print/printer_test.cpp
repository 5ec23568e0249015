// The page printers: the recording printer, the one-print-at-a-time rule of
// the print dialog, and real jobs written to PDF files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/draw/recording_printer.h"
#include "platform/print/fake_printers.h"
#include "platform/print/print_dialog.h"
#include "platform/print/qt_printer.h"
#include "tests/support/tools.h"

namespace platform::print {
namespace {

using draw::kPaperA3;
using draw::kPaperA4;
using draw::Orientation;
using draw::RecordingPrinter;

TEST(RecordingPrinterTest, PaperAndOrientationAreSetOnlyBeforeThePageIsDrawnOn) {
    RecordingPrinter printer;
    printer.refusedPapers = {kPaperA3};
    EXPECT_EQ(printer.paperSize(), kPaperA4);
    EXPECT_FALSE(printer.setPaperSize(kPaperA3));  // refused by the printer
    EXPECT_FALSE(printer.setPaperSize(5));         // not a paper of ours
    EXPECT_EQ(printer.paperSize(), kPaperA4);
    ASSERT_TRUE(printer.setOrientation(Orientation::Landscape));
    // A4 is 11906 by 16838 twips upright, so turning the paper swaps the page's width and height
    // at once.
    EXPECT_DOUBLE_EQ(printer.page().widthTwips(), 16838);
    EXPECT_DOUBLE_EQ(printer.page().heightTwips(), 11906);

    printer.page().line(0, 0, 100, 100);
    EXPECT_FALSE(printer.setOrientation(Orientation::Portrait));  // within a page
    ASSERT_TRUE(printer.newPage());
    EXPECT_TRUE(printer.setOrientation(Orientation::Portrait));
    printer.page().circle(50, 50, 30);
    ASSERT_TRUE(printer.endDocument());
    printer.page().line(1, 1, 2, 2);  // after the end: nothing

    // Only settings that were accepted leave a mark: the two refused papers and the orientation
    // refused within the page do not appear.
    EXPECT_EQ(printer.marks(),
              (QStringList{QStringLiteral("Orientation Landscape"), QStringLiteral("NewPage"),
                           QStringLiteral("Orientation Portrait"), QStringLiteral("EndDoc")}));
    ASSERT_EQ(printer.lines().size(), 1u);
    // The four marks and the two drawings share one list: orientation, line, new page,
    // orientation, circle, end. Index 1 is therefore the line and index 4 the circle. The line
    // drawn after the end is not in it.
    ASSERT_EQ(printer.calls().size(), 6u);
    EXPECT_EQ(printer.contextOf(1).page, 1);
    EXPECT_EQ(printer.contextOf(1).orientation, Orientation::Landscape);
    EXPECT_EQ(printer.contextOf(4).page, 2);
    EXPECT_EQ(printer.contextOf(4).orientation, Orientation::Portrait);
    EXPECT_TRUE(printer.ended());
    EXPECT_FALSE(printer.aborted());
}

TEST(PrinterChooserTest, ADroppedJobIsAborted) {
    FakePrinterChooser chooser;
    auto job = chooser.ChoosePrinter();
    ASSERT_TRUE(job);
    job->page().line(0, 0, 1, 1);
    ASSERT_TRUE(chooser.last());
    EXPECT_TRUE(chooser.printing());
    // Destroying a job that was not ended must abort it and free the chooser. The chooser's last
    // printer can still be asked afterwards, which is how the abort is seen.
    job.reset();
    EXPECT_FALSE(chooser.printing());
    EXPECT_TRUE(chooser.last()->aborted());
    EXPECT_EQ(chooser.last()->marks(), QStringList{QStringLiteral("Abort")});
}

TEST(PrinterChooserTest, APrintCannotStartAgainWhileOneIsUnderWay) {
    FakePrinterChooser chooser;
    // From inside its own dialog.
    bool innerGotPrinter = true;
    chooser.whileOpen = [&] {
        // The hook removes itself before it calls the chooser again, so it cannot call itself
        // without end if the inner call were let in. The flag starts as true, so the test also
        // fails if the hook does not run.
        chooser.whileOpen = nullptr;
        innerGotPrinter = chooser.ChoosePrinter() != nullptr;
    };
    auto job = chooser.ChoosePrinter();
    ASSERT_TRUE(job);
    EXPECT_FALSE(innerGotPrinter);
    EXPECT_EQ(chooser.dialogs, 1);
    // While its job is open.
    EXPECT_FALSE(chooser.ChoosePrinter());
    // A refused call must not open a dialog, so the count stays at 1.
    EXPECT_EQ(chooser.dialogs, 1);
    // Ending the document is enough to free the chooser, although the job object itself is still
    // held here.
    ASSERT_TRUE(job->endDocument());
    EXPECT_FALSE(chooser.printing());
    // Afterwards, and a cancel gives nothing.
    EXPECT_TRUE(chooser.ChoosePrinter());
    // The job chosen just above was a temporary and is gone by now, so the empty result below
    // comes from the cancel and not from a job still open.
    chooser.cancel = true;
    EXPECT_FALSE(chooser.ChoosePrinter());
    EXPECT_FALSE(chooser.printing());
}

QString RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // The exit code is not looked at. A tool that cannot start gives an empty text, which then
    // shows up as a failed search in the caller.
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PdfPrinterTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The directory is new for each test, so the file exists only if a job of that same test wrote
    // it.
    QString pdf() const { return dir.path() + QStringLiteral("/job.pdf"); }
};

TEST_F(PdfPrinterTest, PrintsJapaneseTextWithTheFontEmbedded) {
    QtPrinter printer(MakePdfDevice(pdf()));
    ASSERT_TRUE(printer.setOrientation(Orientation::Landscape));
    draw::Surface& page = printer.page();
    // A4 landscape less the margins, in twips.
    EXPECT_NEAR(page.widthTwips(), 16838 - 2 * 360, 12);
    EXPECT_NEAR(page.heightTwips(), 11906 - 2 * 360, 12);
    page.setOrigin(-1500, -1500);
    page.setFontName(QStringLiteral("標準明朝"));
    page.setFontSize(10);
    page.rectangle(0, 0, 8000, 6000);
    page.printAt(500, 500, QStringLiteral("総計測時間 : 118.3 分"));
    // Five full-width characters at 10 points take about 5 * 200 = 1000 twips; the bound of 900
    // leaves room for rounding.
    EXPECT_GT(page.textWidth(QStringLiteral("総計測時間")), 5 * 180.0);
    EXPECT_FALSE(QFileInfo::exists(pdf()));  // nothing goes out before the end
    ASSERT_TRUE(printer.endDocument());
    ASSERT_TRUE(QFileInfo::exists(pdf()));
    EXPECT_FALSE(printer.isOpen());

    const QString pdffonts = rilvanto_tests::PopplerTool("pdffonts");
    const QString pdftotext = rilvanto_tests::PopplerTool("pdftotext");
    // Without the poppler tools the test ends here, with the checks on the page size and the file
    // itself already made.
    if (pdffonts.isEmpty() || pdftotext.isEmpty()) return;
    const QString fonts = RunTool(pdffonts, {pdf()});
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAMincho"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral(" yes "))) << fonts.toStdString();  // embedded
    const QString text = RunTool(pdftotext, {pdf(), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("総計測時間 : 118.3 分"))) << text.toStdString();
}

TEST_F(PdfPrinterTest, AnAbortedJobWritesNothing) {
    {
        // The inner blocks destroy each printer before the file is looked for. One job is aborted
        // by hand, the other just dropped, and both have the same path, so a single check at the
        // end covers them.
        QtPrinter printer(MakePdfDevice(pdf()));
        printer.page().line(0, 0, 1000, 1000);
        printer.abort();
        EXPECT_FALSE(printer.isOpen());
        EXPECT_FALSE(printer.endDocument());
    }
    {
        QtPrinter dropped(MakePdfDevice(pdf()));
        dropped.page().line(0, 0, 1000, 1000);
    }
    EXPECT_FALSE(QFileInfo::exists(pdf()));
}

TEST_F(PdfPrinterTest, PagesKeepTheirOwnPaper) {
    QtPrinter printer(MakePdfDevice(pdf()));
    // Taken before the paper changes, as the measure for the A3 page further down.
    const double a4Width = printer.page().widthTwips();
    printer.page().line(0, 0, 1000, 1000);
    EXPECT_FALSE(printer.setPaperSize(kPaperA3));  // the page is drawn on
    ASSERT_TRUE(printer.newPage());
    ASSERT_TRUE(printer.setPaperSize(kPaperA3));
    EXPECT_EQ(printer.paperSize(), kPaperA3);
    // A3 is 297 mm wide and A4 210 mm, a ratio of about 1.41; 1.3 leaves room for margins and
    // rounding.
    EXPECT_GT(printer.page().widthTwips(), a4Width * 1.3);
    printer.page().line(0, 0, 1000, 1000);
    ASSERT_TRUE(printer.endDocument());
    const QString pdfinfo = rilvanto_tests::PopplerTool("pdfinfo");
    if (pdfinfo.isEmpty()) return;
    // With a page range pdfinfo prints a size line for each page in it, so both papers can be
    // found in one output.
    const QString info = RunTool(pdfinfo, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                           QStringLiteral("2"), pdf()});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A3)"))) << info.toStdString();
}

// The page of a PDF file as a grey image (one byte a pixel, 0 black), or an
// empty image after a failure when poppler-utils are not there.
QImage GreyPage(const QString& pdf, int dpi) {
    const QString tool = rilvanto_tests::PopplerTool("pdftoppm");
    if (tool.isEmpty()) return {};
    // With -singlefile pdftoppm adds no page number, so the picture is found under the stem plus
    // .pgm.
    const QString stem = pdf + QStringLiteral(".page");
    QProcess process;
    process.start(tool, {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                         QStringLiteral("-singlefile"), pdf, stem});
    process.waitForFinished(20000);
    // If the file was not made the image is null, and stays null through the conversion, so the
    // caller must check for it.
    return QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

TEST_F(PdfPrinterTest, LineWidthsAreTellableApartAndDotsShowAtEveryWidth) {
    QtPrinter printer(MakePdfDevice(pdf()));
    // The paper is the whole sheet, the page its printable part.
    EXPECT_NEAR(printer.paperWidthTwips(), 11906, 1);
    EXPECT_NEAR(printer.paperHeightTwips(), 16838, 1);
    // The margins take 2 * 360 = 720 twips, so the page must be narrower than the sheet by more
    // than 600.
    EXPECT_LT(printer.page().widthTwips(), printer.paperWidthTwips() - 600);
    draw::Surface& page = printer.page();
    for (int width = 1; width <= 4; ++width) {
        page.setLineWidth(width);
        page.setLineStyle(draw::LineStyle::Solid);
        // Each width has its own row, 1000 twips below the last, with the solid line on the left
        // and the dotted one on the right. The measuring loop below uses the same numbers.
        page.line(1000, 1000 * width, 4000, 1000 * width);
        page.setLineStyle(draw::LineStyle::Dot);
        page.line(5000, 1000 * width, 9000, 1000 * width);
    }
    ASSERT_TRUE(printer.endDocument());
    constexpr int kDpi = 300;
    const QImage image = GreyPage(pdf(), kDpi);
    ASSERT_FALSE(image.isNull()) << "no picture of the page";
    // Device pixels of a twip on the sheet, the printable part 360 twips in.
    auto pixel = [](double twips) { return int((twips + 360) * kDpi / 1440.0); };
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int lastThickness = 0;
    for (int width = 1; width <= 4; ++width) {
        SCOPED_TRACE(width);
        const int y = pixel(1000 * width);
        int thickness = 0;
        // Counts the dark pixels in a column through the solid line. One pixel is 4.8 twips, so 20
        // pixels up and down reach 96 twips, far from the neighbouring rows.
        for (int dy = -20; dy <= 20; ++dy) thickness += dark(pixel(2500), y + dy) ? 1 : 0;
        EXPECT_NEAR(thickness, draw::PrintedLineWidthMm(width) * kDpi / 25.4, 1.5);
        // Starting from 0, this also demands that the thinnest line shows at all.
        EXPECT_GT(thickness, lastThickness);
        lastThickness = thickness;
        // Along the dotted line: dots and gaps of a few tenths of a millimetre.
        int dots = 0;
        bool inDot = false;
        // A dot is counted where light turns to dark, so its length in pixels does not matter. The
        // scan stays 200 twips inside both ends of the line.
        for (int x = pixel(5200); x < pixel(8800); ++x) {
            const bool on = dark(x, y);
            if (on && !inDot) ++dots;
            inDot = on;
        }
        // 3600 twips are 63.5 mm, so between 32 and 126 dots are accepted, that is one dot every
        // 0.5 to 2 mm.
        const double millimetres = (8800 - 5200) / 1440.0 * 25.4;
        EXPECT_GT(dots, millimetres / 2) << dots;
        EXPECT_LT(dots, millimetres / 0.5) << dots;
    }
}

// The system dialog, answered as a user would.
void AnswerPrintDialog(bool accept) {
    // The timer fires only once an event loop runs, which is the dialog's own loop inside
    // ChoosePrinter. This function must therefore be called before ChoosePrinter, which does not
    // return until the dialog is answered.
    QTimer::singleShot(0, [accept] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (accept) {
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

TEST_F(PdfPrinterTest, TheSystemDialogGivesAJobForTheChosenFileOrNothingOnCancel) {
    SystemPrinterChooser chooser;
    chooser.setOutputFile(pdf());
    AnswerPrintDialog(false);
    // A cancel must leave the chooser free, or the second attempt below would be refused.
    EXPECT_FALSE(chooser.ChoosePrinter());
    EXPECT_FALSE(chooser.printing());

    AnswerPrintDialog(true);
    auto job = chooser.ChoosePrinter();
    ASSERT_TRUE(job);
    EXPECT_TRUE(chooser.printing());
    job->page().printAt(0, 0, QStringLiteral("荷重サイクル図"));
    ASSERT_TRUE(job->endDocument());
    EXPECT_FALSE(chooser.printing());
    EXPECT_TRUE(QFileInfo::exists(pdf()));
}

}  // namespace
}  // namespace platform::print
