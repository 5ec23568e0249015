// The shared steps of the spreadsheet exports, and the .xlsx workbooks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/core/files.h"
#include "platform/sheet/export_sheet.h"
#include "platform/sheet/recording_sheet.h"
#include "platform/sheet/xlsx_workbook.h"
#include "platform/testing/fake_clock.h"
#include "platform/testing/fakes.h"
#include "tests/platform/sheet/xlsx_reader.h"

namespace platform::sheet {
namespace {

using platform::testing::FakeBeeper;
using platform::testing::FakeClock;
using platform::testing::FakeDocumentOpener;
using platform::testing::FakeMessageBoxes;
using platform::testing::UiLog;

// Checks an export from the question put to the user down to the workbook on disk. The first
// fixture drives OpenExportSheet, PutSheetCell and ReleaseExcelLink against recording fakes, so
// the state of the link can be read after each step: the opening fills it, the cells go through
// it, the release empties it and clears its failure flag. The second fixture lets XlsxWorkbooks
// write real files into a temporary folder under a fixed clock and reads them back with the
// unzip-based reader. A sheet is opened, given its cells and then finished, and the document
// opener hears of the file only at the finish.
class ExportSheetTest : public ::testing::Test {
protected:
    // Must stay ahead of the two fakes built from it, since members are initialised in the order
    // they are declared.
    UiLog log;
    FakeMessageBoxes messages{log};
    FakeBeeper beeper{log};
    RecordingSheets sheets;
    ExcelLink link;
};

TEST_F(ExportSheetTest, AsksAfterABeepWithTheExactQuestion) {
    // The answer is laid down before the call, because the question is asked and answered inside
    // it.
    messages.answer(MsgResult::No);
    EXPECT_FALSE(OpenExportSheet(ExportQuestion(), false, messages, beeper, sheets, link));
    ASSERT_EQ(messages.shown.size(), 1u);
    const MessageSpec& spec = messages.shown[0];
    EXPECT_EQ(spec.text, QStringLiteral("データを Microsoft Excel へコピーします。よろしいですか？\r\n\r\n"));
    EXPECT_EQ(spec.title, QStringLiteral("Excelへの送信確認"));
    EXPECT_EQ(spec.buttons, MsgButtons::YesNo);
    EXPECT_EQ(spec.icon, MsgIcon::Information);
    EXPECT_EQ(spec.defaultButton, 0);
    // One log for both fakes is what proves the order; separate records could not show that the
    // beep came first.
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("beep"), QStringLiteral("msg:Excelへの送信確認")}));
    // No: nothing opened, and the release finds nothing to hand over.
    EXPECT_EQ(sheets.opened(), 0);
    EXPECT_FALSE(ReleaseExcelLink(link));
    EXPECT_FALSE(link.ExcelSheet);
}

TEST_F(ExportSheetTest, TheCautionLineFollowsTheNote) {
    // The question keeps its own closing blank line and the caution adds a line break before
    // itself, so three breaks in a row leave two blank lines between them.
    EXPECT_EQ(
        ExportConfirmation(CreepTableExportQuestion(), true),
        QStringLiteral(
            "クリープ表データを Microsoft Excel へコピーします。よろしいですか？\r\n\r\n"
            "\r\n（注意）Excel 以外のソフトウェアーが開いている場合、コピー出来ない時があります。\r\n"));
}

TEST_F(ExportSheetTest, YesOpensASheetThatTakesTheCellsAndIsHandedOverAtTheRelease) {
    messages.answer(MsgResult::Yes);
    ASSERT_TRUE(OpenExportSheet(ExportQuestion(), false, messages, beeper, sheets, link));
    // Row first, then column, both counted from 1, as the recorded cells below confirm.
    PutSheetCell(link, 1, 1, QStringLiteral("経過時間"));
    PutSheetCell(link, 2, 3, QStringLiteral("0.0"));
    EXPECT_FALSE(link.failed);
    ASSERT_EQ(sheets.opened(), 1);
    // Putting cells does not complete the sheet; the release does, so an export that forgot it
    // would hand nothing over.
    EXPECT_FALSE(sheets.sheets[0]->finished);
    EXPECT_TRUE(ReleaseExcelLink(link));
    EXPECT_TRUE(sheets.sheets[0]->finished);
    EXPECT_EQ(sheets.sheets[0]->cells,
              (std::vector<RecordedCell>{{1, 1, QStringLiteral("経過時間")}, {2, 3, QStringLiteral("0.0")}}));
    EXPECT_FALSE(link.ExcelSheet);
}

TEST_F(ExportSheetTest, FailuresAreSilentAndClearedAtTheRelease) {
    // No spreadsheet to be had: Yes is still Yes, every cell fails quietly.
    sheets.available = false;
    messages.answer(MsgResult::Yes);
    // The result tells only what the user answered, not whether a sheet was opened.
    EXPECT_TRUE(OpenExportSheet(ExportQuestion(), false, messages, beeper, sheets, link));
    PutSheetCell(link, 1, 1, QStringLiteral("x"));
    // The flag in the link is the only trace of a failed cell; PutSheetCell neither throws nor
    // shows a message.
    EXPECT_TRUE(link.failed);
    EXPECT_FALSE(ReleaseExcelLink(link));
    // The flag has to be cleared here, or the next export through the same link would start out as
    // failed, as the second half of this test would notice.
    EXPECT_FALSE(link.failed);

    // A sheet that stops taking cells part way keeps what it took.
    sheets.available = true;
    // Of the four rows put below, 1 and 2 are taken and 3 is refused, which sets the flag; the two
    // cells stay in the sheet.
    sheets.cellsTaken = 2;
    messages.answer(MsgResult::Yes);
    ASSERT_TRUE(OpenExportSheet(ExportQuestion(), false, messages, beeper, sheets, link));
    for (int row = 1; row <= 4; ++row) PutSheetCell(link, row, 1, QString::number(row));
    EXPECT_TRUE(link.failed);
    ReleaseExcelLink(link);
    EXPECT_FALSE(link.failed);
    EXPECT_EQ(sheets.sheets.back()->cells.size(), 2u);
    EXPECT_EQ(messages.shown.size(), 2u);  // the two questions, nothing else
}

class XlsxWorkbooksTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeDocumentOpener opener;
    // Stands still at 21 December 2026, 09:30:00, so a workbook's name can be foretold: its time
    // part is 20261221_093000.
    FakeClock now{QDateTime(QDate(2026, 12, 21), QTime(9, 30, 0))};
    // The path ends with a separator, so a file name can be appended to it directly. The tests
    // don't make the folder; opening a sheet does.
    QString folder() const { return ExportFolderIn(dir.path()); }
};

// A text becomes a number only where the number and its format give the same digits back. "12.30"
// is held as 12.3 with the format "0.00" and so still shows 12.30, while "007" would come back as
// 7 and stays a text.
TEST(SheetNumbers, PlainDecimalsBecomeNumbersShownWithTheirDigits) {
    struct Case {
        const char* text;
        std::optional<double> value;
        const char* format;
    };
    // The format has as many decimals as the text. Fifteen digits are the most a double is sure to
    // give back, so "123456789012345" is a number and one digit more makes a text. Blanks around
    // the digits do no harm, as " 5.5 " shows.
    const Case cases[] = {
        {"0.00", 0, "0.00"},
        {"12.30", 12.3, "0.00"},
        {"-3.46", -3.46, "0.00"},
        {"10.0", 10, "0.0"},
        {"1234567", 1234567, "0"},
        {" 5.5 ", 5.5, "0.0"},
        {"99999999.99", 99999999.99, "0.00"},
        {"123456789012345", 123456789012345, "0"},
        {"1234567890123456", std::nullopt, ""},  // a 16th digit might not come back
        {"0.123456789012345", std::nullopt, ""},
        {"-0.00", std::nullopt, ""},  // would show without its minus
        {"007", std::nullopt, ""},
        {".5", std::nullopt, ""},
        {"5.", std::nullopt, ""},
        {"+5", std::nullopt, ""},
        {"1e5", std::nullopt, ""},
        {"1,000", std::nullopt, ""},
        {"nan", std::nullopt, ""},
        {"", std::nullopt, ""},
        {"100.0kN", std::nullopt, ""},
        {"経過時間", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const auto number = SheetNumberOf(QString::fromUtf8(c.text));
        // Must be an ASSERT: past it, a number found means an expected value is there too, which
        // the dereference below relies on.
        ASSERT_EQ(number.has_value(), c.value.has_value()) << c.text;
        if (!number) continue;
        EXPECT_DOUBLE_EQ(number->value, *c.value) << c.text;
        EXPECT_EQ(number->format, QString::fromLatin1(c.format)) << c.text;
    }
}

TEST_F(XlsxWorkbooksTest, WritesTheTextsIntoANewWorkbookAndOpensIt) {
    // The workbook can only be read back with the unzip tool, so there is nothing to check without
    // it.
    if (!rilvanto_tests::HaveUnzip()) return;
    XlsxWorkbooks workbooks(folder(), opener, now);
    auto sheet = workbooks.openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->putCell(1, 1, QStringLiteral("経過時間")));
    EXPECT_TRUE(sheet->putCell(1, 3, QStringLiteral("保持時間")));
    EXPECT_TRUE(sheet->putCell(2, 1, QStringLiteral("0.00")));  // the number 0, shown "0.00"
    EXPECT_TRUE(sheet->putCell(2, 2, QStringLiteral("-12.5")));
    EXPECT_TRUE(sheet->putCell(2, 3, QStringLiteral("7")));
    EXPECT_TRUE(sheet->putCell(3, 1, QStringLiteral("007")));
    // Column 27 is the first with two letters, AA, which the reader works out as 1 * 26 + 1. The
    // blanks at both ends must survive, and the unit keeps the cell a text.
    EXPECT_TRUE(sheet->putCell(1002, 27, QStringLiteral(" 100.0kN ")));
    // Rows count from 1. The refused cell does not spoil the sheet, which still finishes below.
    EXPECT_FALSE(sheet->putCell(0, 1, QStringLiteral("x")));
    EXPECT_TRUE(opener.files.isEmpty());  // not before the sheet is complete
    ASSERT_TRUE(sheet->finish());

    const QString path = workbooks.lastFile();
    EXPECT_TRUE(path.startsWith(folder()));
    EXPECT_TRUE(path.endsWith(QStringLiteral(".xlsx")));
    EXPECT_EQ(opener.files, QStringList{path});
    const auto cells = rilvanto_tests::ReadXlsxCells(path);
    ASSERT_TRUE(cells);
    const rilvanto_tests::XlsxCells expected{{{1, 1}, QStringLiteral("経過時間")},
                                             {{1, 3}, QStringLiteral("保持時間")},
                                             {{2, 1}, QStringLiteral("0.00")},
                                             {{2, 2}, QStringLiteral("-12.5")},
                                             {{2, 3}, QStringLiteral("7")},
                                             {{3, 1}, QStringLiteral("007")},
                                             {{1002, 27}, QStringLiteral(" 100.0kN ")}};
    // Compares what the cells show, where a number 0 with the format "0.00" and a text "0.00" look
    // alike; the check of the kinds below tells them apart.
    EXPECT_EQ(*cells, expected);
    // In the sheet's XML: numbers with their formats, the rest texts.
    const auto held = rilvanto_tests::ReadXlsxSheet(path);
    ASSERT_TRUE(held);
    // Puts kind, value and format into one string, so that a mismatch shows all of them at once. A
    // missing cell makes at() throw, which fails the test.
    const auto kind = [&](int row, int column) {
        const auto& cell = held->at({row, column});
        return cell.number ? QStringLiteral("number ") + cell.value + QLatin1Char(' ') + cell.format
                           : QStringLiteral("text ") + cell.value;
    };
    EXPECT_EQ(kind(1, 1), QStringLiteral("text 経過時間"));
    EXPECT_EQ(kind(2, 1), QStringLiteral("number 0 0.00"));
    EXPECT_EQ(kind(2, 2), QStringLiteral("number -12.5 0.0"));
    EXPECT_EQ(kind(2, 3), QStringLiteral("number 7 0"));
    EXPECT_EQ(kind(3, 1), QStringLiteral("text 007"));
    // A finished sheet takes no more cells.
    EXPECT_FALSE(sheet->putCell(3, 1, QStringLiteral("late")));
}

TEST_F(XlsxWorkbooksTest, AWorkbookTheDesktopCannotOpenIsReportedWithItsPlace) {
    UiLog log;
    FakeMessageBoxes messages{log};
    FakeBeeper beeper{log};
    // The opener refuses, although the workbook itself is written without trouble.
    opener.result = false;
    XlsxWorkbooks workbooks(folder(), opener, now);
    // The answers are used in order: Yes for the question, then OK for the report that follows it.
    messages.answer(MsgResult::Yes);
    messages.answer(MsgResult::OK);
    ExportCells(ExportQuestion(), false, messages, beeper, workbooks, {{1, 1, QStringLiteral("1.0")}});
    ASSERT_EQ(opener.files.size(), 1);
    // The file is kept although it could not be opened, since the message sends the user to it.
    EXPECT_TRUE(QFileInfo::exists(opener.files[0]));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text,
              QStringLiteral("ワークブックを開けません（開くアプリケーションがないか、起動できません）。\r\n"
                             "ワークブックは次の場所に書き込みました。\r\n") +
                  opener.files[0]);
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Exclamation);

    // Opened: nothing but the question.
    opener.result = true;
    // The shown messages pile up over exports, so the count below needs a fresh start.
    messages.shown.clear();
    messages.answer(MsgResult::Yes);
    ExportCells(ExportQuestion(), false, messages, beeper, workbooks, {{1, 1, QStringLiteral("1.0")}});
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(XlsxWorkbooksTest, ExportsNeverShareAFile) {
    // Named for the time of the clock given.
    FakeClock clock(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    XlsxWorkbooks workbooks(folder(), opener, clock);
    QStringList files;
    // The clock does not move between the rounds, so all three workbooks would like the same name.
    for (int i = 0; i < 3; ++i) {
        auto sheet = workbooks.openSheet();
        ASSERT_TRUE(sheet);
        sheet->putCell(1, 1, QString::number(i));
        ASSERT_TRUE(sheet->finish());
        files << workbooks.lastFile();
    }
    // Each part of the time is padded with zeros: 4 March, 5:06:07 gives 20260304_050607. The
    // second file of that second gets _2, not _1.
    EXPECT_EQ(QFileInfo(files[0]).fileName(), QStringLiteral("Rilvanto_20260304_050607.xlsx"));
    EXPECT_EQ(QFileInfo(files[1]).fileName(), QStringLiteral("Rilvanto_20260304_050607_2.xlsx"));
    files.removeDuplicates();
    EXPECT_EQ(files.size(), 3);
    // Counted on disk as well, because distinct names alone would not show that all three files
    // are still there.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 3);
}

TEST_F(XlsxWorkbooksTest, AWorkbookThatCannotBeWrittenIsNeitherOpenedNorLeftBehind) {
    XlsxWorkbooks workbooks(folder(), opener, now);
    auto sheet = workbooks.openSheet();
    ASSERT_TRUE(sheet);
    sheet->putCell(1, 1, QStringLiteral("x"));
    // The folder goes away before the workbook is written.
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    // Opening and filling the sheet went well, so the finish is the only step that can report the
    // loss.
    EXPECT_FALSE(sheet->finish());
    EXPECT_TRUE(opener.files.isEmpty());

    // A folder that cannot be made gives no sheet at all.
    QFile blocker(dir.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    XlsxWorkbooks blocked(dir.path() + QStringLiteral("/file/exports/"), opener, now);
    EXPECT_FALSE(blocked.openSheet());

    // A sheet under way is a temporary file, never one of a workbook's name;
    // given up before it is finished, it leaves no file, and a file of the
    // name it would have taken is left alone.
    XlsxWorkbooks again(folder(), opener, now);
    const QString taken = folder() + QStringLiteral("Rilvanto_20261221_093000.xlsx");
    {
        // The block ends the sheet's life without a finish(), which is how an export is given up.
        auto dropped = again.openSheet();
        ASSERT_TRUE(dropped);
        dropped->putCell(1, 1, QStringLiteral("x"));
        // The temporary file is a hidden one, so a listing without QDir::Hidden would miss it.
        const QStringList during = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(during.size(), 1);
        // The name has the pattern of a save's leftover, so the clean-up of a later save can
        // recognise the file if the program dies half way.
        EXPECT_TRUE(platform::IsSaveLeftoverName(during[0])) << during[0].toStdString();
        // Declared after the sheet and therefore destroyed before it, so the text is on disk by
        // the time the sheet is dropped.
        QFile other(taken);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("another file");
    }
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Rilvanto_20261221_093000.xlsx")});
    QFile other(taken);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("another file"));
    EXPECT_TRUE(opener.files.isEmpty());
}

}  // namespace
}  // namespace platform::sheet
