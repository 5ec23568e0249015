// The plan export: its cells, its question and its workbook.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "loadplan/plan_export.h"
#include "loadplan/plan_export_command.h"
#include "platform/sheet/recording_sheet.h"
#include "platform/sheet/xlsx_workbook.h"
#include "platform/ui/services.h"
#include "record/crash_marker.h"
#include "tests/app/shell_fixture.h"
#include "tests/platform/sheet/xlsx_reader.h"
#include "tests/support/comma_locale.h"

namespace loadplan {
namespace {

// Checks how a plan's points become sheet cells, and how the export command writes its backup,
// asks, and then sends those cells to a sheet. PlanExportCells is tested alone on small tables;
// the command runs either into recorded sheets or into a real workbook that is read back. The
// command tests take most of their expected cells from PlanExportCells itself, so the exact texts
// rest on the cell tests. Table() lists elapsed times and gives point i the load 10 * i and the
// holding time i.
record::LoadStageTable Table(std::initializer_list<const char16_t*> elapsed) {
    record::LoadStageTable table;
    std::size_t i = 0;
    for (const char16_t* t : elapsed) {
        table.PointElapsedTime[i].store(std::u16string_view(t));
        table.PointLoad[i].store(QString::number(10 * i));
        table.PointHoldTime[i].store(QString::number(i));
        ++i;
    }
    return table;
}

// The point rows of the cells, header left out.
int DataRows(const std::vector<SheetCell>& cells) {
    // The header takes three cells and each point three more; the division would hide an
    // incomplete row.
    return static_cast<int>(cells.size() - 3) / 3;
}

TEST(PlanExportCellsTest, WritesAHeaderThenOneRowPerPointUpToTheFirstLaterZeroTime) {
    struct Case {
        std::vector<const char16_t*> elapsed;
        int rows;
    };
    // A later time that reads as 0 is the end mark, and blank or non-numeric text reads as 0 too.
    // In the second case 0, 5 and 10 make the 3 rows, and the 20 behind the second 0 is left out.
    const Case cases[] = {
        {{u"0", u""}, 1},                       // point 1 empty: point 0 only
        {{u"0", u"5", u"10", u"0", u"20"}, 3},  // stops before the second 0
        {{u"", u"", u""}, 1},                   // point 0 is always written
        {{u"3", u"abc", u"5"}, 1},              // a time that reads 0 ends it
    };
    for (const Case& c : cases) {
        record::LoadStageTable table;
        for (std::size_t i = 0; i < c.elapsed.size(); ++i)
            table.PointElapsedTime[i].store(std::u16string_view(c.elapsed[i]));
        EXPECT_EQ(DataRows(PlanExportCells(table)), c.rows) << c.elapsed.size();
    }

    record::LoadStageTable full;
    for (std::size_t i = 0; i < record::kPoints; ++i) full.PointElapsedTime[i].store(QString::number(i + 1));
    const auto cells = PlanExportCells(full);
    EXPECT_EQ(DataRows(cells), 1001);
    // No time here reads as 0, so the rows end with the table itself: 1001 points below the header
    // reach row 1002. The holding times were not set and come out as 0.0.
    EXPECT_EQ(cells.back(), (SheetCell{1002, 3, QStringLiteral("0.0")}));
}

TEST(PlanExportCellsTest, EachCellIsTheLeadingNumberInItsColumnsPicture) {
    record::LoadStageTable table;
    table.PointElapsedTime[0].store(QStringLiteral("1"));
    table.PointLoad[0].store(QStringLiteral("100"));
    // 2.25 is exact in binary and so a true tie; the expected 2.3 fixes that it is rounded up.
    table.PointHoldTime[0].store(QStringLiteral("2.25"));
    table.PointElapsedTime[1].store(QStringLiteral("33.46666"));
    table.PointLoad[1].store(QStringLiteral("x"));
    // A lone sign holds no number, reads as 0 and so ends the rows after two points.
    table.PointElapsedTime[2].store(QStringLiteral("-"));
    const std::vector<SheetCell> expected{
        {1, 1, QStringLiteral("経過時間")}, {1, 2, QStringLiteral("荷重")},
        {1, 3, QStringLiteral("保持時間")}, {2, 1, QStringLiteral("1.00")},
        {2, 2, QStringLiteral("100.0")},    {2, 3, QStringLiteral("2.3")},
        {3, 1, QStringLiteral("33.47")},    {3, 2, QStringLiteral("0.0")},
        {3, 3, QStringLiteral("0.0")},
    };
    EXPECT_EQ(PlanExportCells(table), expected);
}

class PlanExportTest : public app::testing::ShellTest {
protected:
    explicit PlanExportTest(app::testing::OwnDoubles own = {}) : ShellTest(own) {
        // Three points closed by a time of 0, so the fourth entry must not be exported.
        shell->record().stages = Table({u"0", u"5", u"10", u"0"});
        // Removed so that a backup found later was written during the test.
        QFile::remove(file(record::kAutoSaveFile));
    }
    bool backupWritten() const { return QFileInfo::exists(file(record::kAutoSaveFile)); }
};

// The export into recorded sheets.
class RecordedPlanExportTest : protected app::testing::RecordedSheets, public PlanExportTest {
protected:
    // The recorded sheets are a base class listed first, so they are built before the shell
    // fixture that receives their address.
    RecordedPlanExportTest() : PlanExportTest({.sheets = &sheets}) {}
};

TEST_F(RecordedPlanExportTest, YesSendsTheCellsAfterTheBackupAndTheQuestion) {
    bool backupBeforeQuestion = false;
    // Looks for the backup at the moment the question appears, since afterwards the order of the
    // two could no longer be told.
    messages.onShow = [&](const platform::MessageSpec&) { backupBeforeQuestion = backupWritten(); };
    messages.answer(platform::MsgResult::Yes);
    ExportPlan(*shell);

    EXPECT_TRUE(backupBeforeQuestion);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Excelへの送信確認"));
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("データを Microsoft Excel へコピーします。よろしいですか？\r\n\r\n"));
    EXPECT_EQ(log.events.first(), QStringLiteral("beep"));
    ASSERT_EQ(sheets.opened(), 1);
    EXPECT_TRUE(sheets.sheets[0]->finished);
    std::vector<SheetCell> written;
    for (const auto& c : sheets.sheets[0]->cells) written.push_back({c.row, c.column, c.text});
    EXPECT_EQ(written, PlanExportCells(shell->record().stages));
    EXPECT_EQ(sheets.sheets[0]->lastRow(), 4);
}

TEST_F(RecordedPlanExportTest, NoSendsNothingButTheBackupIsWritten) {
    messages.answer(platform::MsgResult::No);
    ExportPlan(*shell);
    EXPECT_EQ(sheets.opened(), 0);
    EXPECT_TRUE(backupWritten());
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(PlanExportTest, TheWorkbookHoldsThePlanAndIsOpenedOnTheDesktop) {
    // Reading the workbook back needs unzip; on a machine without it the test ends early and
    // passes.
    if (!rilvanto_tests::HaveUnzip()) return;
    messages.answer(platform::MsgResult::Yes);
    ExportPlan(*shell);
    ASSERT_EQ(opener.files.size(), 1);
    const QString path = opener.files[0];
    EXPECT_TRUE(path.startsWith(platform::sheet::ExportFolderIn(shell->programFolder())));
    const auto cells = rilvanto_tests::ReadXlsxCells(path);
    ASSERT_TRUE(cells);
    rilvanto_tests::XlsxCells expected;
    // Keyed by row and column, so the order in which the workbook stores its cells does not
    // matter.
    for (const SheetCell& c : PlanExportCells(shell->record().stages)) expected[{c.row, c.column}] = c.text;
    EXPECT_EQ(*cells, expected);
    EXPECT_EQ(cells->at({3, 2}), QStringLiteral("10.0"));
    // The numbers are numbers the spreadsheet computes with; the headings texts.
    const auto held = rilvanto_tests::ReadXlsxSheet(path);
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->at({3, 2}).number);
    EXPECT_EQ(held->at({3, 2}).format, QStringLiteral("0.0"));
    EXPECT_FALSE(held->at({1, 2}).number);
    EXPECT_EQ(messages.shown.size(), 1u);  // the question only: nothing is reported
}

TEST_F(PlanExportTest, UnderACommaLocaleTheWorkbookHoldsNumbersWithAPoint) {
    if (!rilvanto_tests::HaveUnzip()) return;
    rilvanto_tests::CommaLocale comma;
    ASSERT_TRUE(comma.active()) << "no de_DE.UTF-8 locale: localedef and the locales package are needed";
    // Has to come after the switch to the comma locale and before the export, which is the order
    // that puts the number formats to the test.
    platform::UseCNumberFormats();  // as the program's start does
    shell->record().stages.PointLoad[1].store(u"24.5");
    shell->record().stages.PointElapsedTime[2].store(u"10.25");
    messages.answer(platform::MsgResult::Yes);
    ExportPlan(*shell);
    ASSERT_EQ(opener.files.size(), 1);
    const auto held = rilvanto_tests::ReadXlsxSheet(opener.files[0]);
    ASSERT_TRUE(held);
    ASSERT_TRUE(held->count({4, 1}));
    EXPECT_EQ(held->at({3, 2}).value, QStringLiteral("24.5"));
    EXPECT_EQ(held->at({4, 1}).value, QStringLiteral("10.25"));
    // Texts may hold a comma; the rule is for cells stored as numbers, where a comma would not be
    // read as a decimal point.
    for (const auto& [at, cell] : *held)
        EXPECT_FALSE(cell.number && cell.value.contains(u',')) << at.first << "," << at.second;
}

}  // namespace
}  // namespace loadplan
