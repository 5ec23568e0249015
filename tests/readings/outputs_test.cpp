/*
 * Drives the readings window's output commands and checks what they produce: the exported sheets,
 * the backup file and the printed data sheet. A test fills the record through the store helpers,
 * opens the window, queues the answers to the dialogs it expects and only then runs the command,
 * since the answers are taken in order while the command runs. Exports end either in recorded
 * sheets held in memory or in a real workbook read back from disk, and prints end in a recording
 * printer. A few plain tests call the cell and text functions directly, without a window. Gauges
 * and points count from 0 while reading rows count from 1, so point 0 has its reading in row 1 and
 * stands in sheet row 2, under the heads.
 */
#include <QFile>
#include <QProcess>

#include "platform/print/fake_printers.h"
#include "platform/sheet/export_sheet.h"
#include "platform/sheet/recording_sheet.h"
#include "platform/sheet/xlsx_workbook.h"
#include "platform/ui/services.h"
#include "readings/data_sheet.h"
#include "readings/readings_tables.h"
#include "readings_fixture.h"
#include "tests/platform/sheet/xlsx_reader.h"
#include "tests/support/comma_locale.h"

namespace readings::testing {
namespace {

using namespace Qt::StringLiterals;

// The window's outputs: the exports go into the workbooks of the program
// folder, the prints to the recording print dialog.
class WorkbookOutputsTest : public ReadingsTest {
protected:
    using ReadingsTest::ReadingsTest;
    // Points with kinds, loads and elapsed times; holding times 0.
    void storePoints(const std::vector<std::tuple<const char16_t*, double, double>>& points, int head,
                     int reaction) {
        // storePlan takes only kind and load, so the tuples are cut down to pairs first and the
        // times are written afterwards, point by point. A time of 0 matters after the first point:
        // the readings sheet ends there.
        std::vector<std::pair<const char16_t*, double>> plan;
        for (const auto& [kind, load, time] : points) plan.push_back({kind, load});
        storePlan(plan, head, reaction);
        for (std::size_t j = 0; j < points.size(); ++j)
            shell->record().stages.PointElapsedTime[j].store(QString::number(std::get<2>(points[j])));
    }
    // The gauge counts from 0 but the row from 1: row 1 belongs to point 0, and no test here fills
    // row 0.
    void storeHead(int gauge, int row, const QString& text) {
        shell->record().readings.HeadDisplacement[std::size_t(gauge)][std::size_t(row)].store(text);
    }
};

// The same with the exports into recorded sheets.
class OutputsTest : protected app::testing::RecordedSheets, public WorkbookOutputsTest {
protected:
    // Bases are built in the order they are listed, so the recorded sheets stand before the shell
    // receives their address and go away after it. Swapping the two bases would hand over a member
    // that is not yet built.
    OutputsTest() : WorkbookOutputsTest({.sheets = &sheets}) {}
};

// The times are 0, 5, 10, 0, 20. The first point's 0 is allowed, and the 0 of the fourth ends the
// sheet, so three points and the head row make a last row of 4, although the fifth point has a
// time again.
TEST_F(OutputsTest, ReadingsSheetHoldsThePointsUpToTheFirstZeroTimeWithTheStoredReadings) {
    storePoints({{u"SJS", 10, 0}, {u"SJM", 20, 5}, {u"SJE", 30, 10}, {u"XWE", 5, 0}, {u"SJS", 5, 20}}, 2, 0);
    storeHead(0, 1, u"1.00"_s);
    storeHead(1, 1, u"2.00"_s);
    auto& form = open();
    clickCell(2, 4);
    typeInGrid(u"9"_s);  // typed, not stored: the sheet shows the stored value
    messages.answer(platform::MsgResult::Yes);
    form.Command16_Click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              platform::sheet::ExportConfirmation(platform::sheet::ExportQuestion(), true));
    ASSERT_EQ(sheets.opened(), 1);
    const auto& sheet = *sheets.sheets[0];
    EXPECT_EQ(sheet.lastRow(), 4);
    EXPECT_EQ(sheet.cell(1, 11).value_or(QString()), u"反力変位４"_s);
    EXPECT_EQ(sheet.cell(1, 16).value_or(QString()), u"反力平均"_s);
    EXPECT_EQ(sheet.cell(2, 1).value_or(QString()), u"0.00"_s);
    EXPECT_EQ(sheet.cell(3, 2).value_or(QString()), u"0.0"_s);
    EXPECT_EQ(sheet.cell(4, 14).value_or(QString()), u"30.0"_s);
    // The average of the two head gauges in reading row 1: (1.00 + 2.00) / 2.
    EXPECT_EQ(sheet.cell(2, 15).value_or(QString()), u"1.50"_s);
    // Grid row 2 is sheet row 3, so this is the cell where 9 was typed; no reading was stored for
    // it, hence 0.00.
    EXPECT_EQ(sheet.cell(3, 4).value_or(QString()), u"0.00"_s);
    // Two head gauges fill columns 4 and 5, so column 6 has no cell at all, which differs from an
    // empty text or 0.00. The reaction average in column 16 is missing for the same reason: the
    // plan has no reaction gauges.
    EXPECT_FALSE(sheet.cell(2, 6).has_value());
    EXPECT_FALSE(sheet.cell(2, 16).has_value());
    EXPECT_TRUE(sheet.finished);
}

TEST_F(OutputsTest, ReadingsSheetAnsweredNoWritesTheBackupOnly) {
    storeSimplePlan(3);
    auto& form = open();
    // Removes a backup that may already be there, so that finding the file afterwards shows that
    // this click wrote it.
    QFile::remove(file(u"AutoSave.cef"_s));
    messages.answer(platform::MsgResult::No);
    form.Command16_Click();
    EXPECT_EQ(sheets.opened(), 0);
    EXPECT_TRUE(QFile::exists(file(u"AutoSave.cef"_s)));
}

TEST_F(WorkbookOutputsTest, ReadingsSheetIsAWorkbookOpenedOnTheDesktop) {
    // Without the unzip tool the test returns here and counts as passed, not as skipped.
    if (!rilvanto_tests::HaveUnzip()) return;
    storePoints({{u"SJS", 10, 0}, {u"SJE", 20, 5}}, 1, 1);
    storeHead(0, 2, u"1.25"_s);
    open();
    messages.answer(platform::MsgResult::Yes);
    QTest::mouseClick(ctl<platform::CommandButton>("Command16"), Qt::LeftButton);
    ASSERT_EQ(opener.files.size(), 1);
    // Named by the program's clock, like every export.
    EXPECT_TRUE(opener.files[0].endsWith(u"/exports/Rilvanto_20261221_093000.xlsx"_s))
        << opener.files[0].toStdString();
    const auto cells = rilvanto_tests::ReadXlsxCells(opener.files[0]);
    ASSERT_TRUE(cells);
    // Comparing the whole map catches surplus cells as well as missing ones. The expected cells
    // come from the same function that the export relies on for its contents, so the literal 1.25
    // below ties the result to a value given by hand: reading row 2 is sheet row 3.
    rilvanto_tests::XlsxCells expected;
    for (const ExportCell& c : ReadingsExportCells(shell->record())) expected[{c.row, c.column}] = c.text;
    EXPECT_EQ(*cells, expected);
    EXPECT_EQ(cells->at({3, 4}), u"1.25"_s);
    const auto held = rilvanto_tests::ReadXlsxSheet(opener.files[0]);
    ASSERT_TRUE(held);
    // The reading must be a numeric cell that a spreadsheet can calculate with, while the head in
    // row 1 stays text.
    EXPECT_TRUE(held->at({3, 4}).number);
    EXPECT_EQ(held->at({3, 4}).value, u"1.25"_s);
    EXPECT_FALSE(held->at({1, 4}).number);
}

TEST_F(WorkbookOutputsTest, ReadingsSheetUnderACommaLocaleHoldsNumbersWithAPoint) {
    if (!rilvanto_tests::HaveUnzip()) return;
    // The locale must be active before the number formats are set back to C, as the next steps do
    // it. The load 24.5, the time 5.5 and the reading 0.25 all have decimals, so a comma would
    // show in any of them.
    rilvanto_tests::CommaLocale comma;
    ASSERT_TRUE(comma.active()) << "no de_DE.UTF-8 locale: localedef and the locales package are needed";
    platform::UseCNumberFormats();  // as the program's start does
    storePoints({{u"SJS", 24.5, 0}, {u"SJE", 20, 5.5}}, 1, 1);
    storeHead(0, 2, u"0.25"_s);
    open();
    messages.answer(platform::MsgResult::Yes);
    QTest::mouseClick(ctl<platform::CommandButton>("Command16"), Qt::LeftButton);
    ASSERT_EQ(opener.files.size(), 1);
    const auto held = rilvanto_tests::ReadXlsxSheet(opener.files[0]);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->at({3, 4}).value, u"0.25"_s);
    // Only numeric cells are searched for a comma; one in a text cell would be legitimate.
    for (const auto& [at, cell] : *held)
        EXPECT_FALSE(cell.number && cell.value.contains(u',')) << at.first << "," << at.second;
    const auto cells = rilvanto_tests::ReadXlsxCells(opener.files[0]);
    ASSERT_TRUE(cells);
    rilvanto_tests::XlsxCells expected;
    for (const ExportCell& c : ReadingsExportCells(shell->record())) expected[{c.row, c.column}] = c.text;
    EXPECT_EQ(*cells, expected);
}

// The program folder on a full file system: a small file system mounted over
// it and filled up, where this process may mount one; else the doubles of a
// full one, that take no file and make no folder. Given back at the end.
class FullFolder {
public:
    // An exit code other than 0, which includes a mount command that cannot be started, selects
    // the doubles. A mount hides whatever the folder held before, so files a test needs there must
    // be written after this constructor. The folder name must end in a separator, because file
    // names are appended to it directly.
    FullFolder(const QString& folder, platform::testing::FakeFiles& files) : folder_(folder), files_(files) {
        mounted_ = QProcess::execute(QStringLiteral("mount"),
                                     {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                      QStringLiteral("size=1m"), QStringLiteral("tmpfs"), folder_}) == 0;
    }
    ~FullFolder() {
        // The lazy unmount detaches the folder even if a file in it is still open.
        if (mounted_) QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder_});
    }
    bool mounted() const { return mounted_; }
    // Can be called again after free(). On the doubles no export may have made its folder in
    // between, because a folder named exports would keep the blocking file from being opened.
    void fill() {
        if (!mounted_) {
            files_.refuseWrites = true;
            QFile blocker(folder_ + QStringLiteral("exports"));  // a file where the folder would be
            EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
            return;
        }
        QFile filler(folder_ + QStringLiteral("filler"));
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray chunk(4096, 'f');
        // The flush is needed in every round: QFile buffers writes, so a full file system may show
        // only when the buffer goes out. With 1 MiB and chunks of 4096 bytes the loop ends after
        // at most 256 full chunks.
        while (filler.write(chunk) == chunk.size() && filler.flush()) {
        }
    }
    void free() {
        files_.refuseWrites = false;
        QFile::remove(folder_ + (mounted_ ? QStringLiteral("filler") : QStringLiteral("exports")));
    }

private:
    QString folder_;
    platform::testing::FakeFiles& files_;
    bool mounted_ = false;
};

// On a full folder the export says that its workbook could not be written and
// opens nothing; the backup before it says once that it could not be written,
// and the backup before stays as it was.
TEST_F(WorkbookOutputsTest, AFullFolderIsSaidByTheExportAndOnceByTheBackup) {
    storeSimplePlan(3);
    open();
    // Comes after open() and before the backup is written: the mount would otherwise hide that
    // file.
    FullFolder full(shell->programFolder(), files);
    const QByteArray before = "the backup before\r\n";
    {
        // The inner block closes the file, so its contents are written out before the file system
        // is filled up.
        QFile backup(file(u"AutoSave.cef"_s));
        ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
        backup.write(before);
    }
    full.fill();
    // Gives an empty array if the file cannot be opened, which also differs from the old contents;
    // a lost backup therefore fails the comparison.
    const auto backupHeld = [this] {
        QFile backup(file(u"AutoSave.cef"_s));
        return backup.open(QIODevice::ReadOnly) ? backup.readAll() : QByteArray();
    };
    const auto exportClick = [&] {
        QTest::mouseClick(ctl<platform::CommandButton>("Command16"), Qt::LeftButton);
        files.deliver();  // the backup's outcome, as the event loop tells it
    };

    // One answer for each dialog in order: the export question, the unwritten workbook, the
    // unwritten backup. The backup's outcome is delivered after the click, so its message comes
    // last.
    messages.answer(platform::MsgResult::Yes);
    messages.answer(platform::MsgResult::OK);
    messages.answer(platform::MsgResult::OK);
    exportClick();
    ASSERT_EQ(messages.shown.size(), 3u) << (full.mounted() ? "on a full file system" : "on the doubles");
    EXPECT_EQ(messages.shown[1].text, platform::sheet::UnwrittenWorkbookText(
                                          platform::sheet::ExportFolderIn(shell->programFolder())));
    EXPECT_EQ(messages.shown[1].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(messages.shown[2].text, app::UnwrittenBackupText(shell->programFolder()));
    EXPECT_EQ(messages.shown[2].icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(opener.files.isEmpty());
    EXPECT_EQ(backupHeld(), before);

    // Said once: the next backup that fails is silent.
    messages.answer(platform::MsgResult::No);
    // Only the question is added, 3 + 1 = 4. The later rounds count the same way: 5 after the
    // backup that succeeds, then 7, as the question is followed by the backup message again.
    exportClick();
    EXPECT_EQ(messages.shown.size(), 4u);
    EXPECT_EQ(backupHeld(), before);

    // Written again once there is room, and said again when it next fails.
    full.free();
    messages.answer(platform::MsgResult::No);
    exportClick();
    EXPECT_EQ(messages.shown.size(), 5u);
    EXPECT_NE(backupHeld(), before);
    full.fill();
    shell->record().conditions.ProjectName1.store(u"変更"_s);  // a backup up to date needs no write
    messages.answer(platform::MsgResult::No);
    messages.answer(platform::MsgResult::OK);
    exportClick();
    ASSERT_EQ(messages.shown.size(), 7u);
    EXPECT_EQ(messages.shown[6].text, app::UnwrittenBackupText(shell->programFolder()));
}

TEST(ReadingsSheet, PointThousandHasNoReadingCells) {
    record::TestRecord record;
    record.conditions.HeadGaugeCount = 2;
    // Times from 1 upwards leave no zero that would end the sheet early, so it runs to the last
    // point. Point 1000 stands in sheet row 1000 + 2 = 1002 and has four cells, the last being its
    // load in column 14.
    for (std::size_t i = 0; i < std::size_t(record::kPoints); ++i)
        record.stages.PointElapsedTime[i].store(QString::number(i + 1));
    const auto cells = ReadingsExportCells(record);
    int lastRowCells = 0;
    for (const auto& cell : cells)
        if (cell.row == 1002) ++lastRowCells;
    EXPECT_EQ(lastRowCells, 4);
    EXPECT_EQ(cells.back().row, 1002);
    EXPECT_EQ(cells.back().column, 14);
}

TEST_F(OutputsTest, CycleTablePairsEachPeakWithTheCycleEndThatClosedItsSearch) {
    // Edited point by point: a cycle end before the first peak.
    storePoints({{u"SJS", 10, 0},
                 {u"SJE", 50, 1},
                 {u"XWE", 10, 2},
                 {u"SJS", 50, 3},
                 {u"SJM", 100, 4},
                 {u"SJE", 100, 5},
                 {u"XWE", 10, 6}},
                1, 0);
    auto& record = shell->record();
    record.conditions.TendonFreeLength.store(u"10"_s);
    record.conditions.TendonArea.store(u"100"_s);
    record.conditions.ElasticModulus.store(u"200"_s);
    record.conditions.TendonCount.store(u"1"_s);
    record.conditions.InitialTestLoad.store(u"10"_s);
    // Element 0 is a filler, so that the index equals the reading row.
    const double heads[] = {0, 0.5, 3, 0.4, 1, 4.5, 5, 1.25};
    for (int r = 1; r <= 7; ++r) storeHead(0, r, QString::number(heads[r]));
    auto& form = open();
    messages.answer(platform::MsgResult::Yes);
    form.Command24_Click();
    EXPECT_EQ(messages.shown.back().text,
              platform::sheet::ExportConfirmation(platform::sheet::CreepTableExportQuestion(), true));
    ASSERT_EQ(sheets.opened(), 1);
    const auto& sheet = *sheets.sheets[0];
    EXPECT_EQ(sheet.cell(6, 1).value_or(QString()), u"1ｻｲｸﾙ"_s);
    EXPECT_EQ(sheet.cell(6, 2).value_or(QString()), u"100.0"_s);
    EXPECT_EQ(sheet.cell(6, 3).value_or(QString()), u"5.00"_s);
    // Row 7 holds 1.25. Taking the earlier cycle end in row 3 would give 0.40 here and 4.60
    // instead of 5.00 - 1.25 = 3.75 in the next column.
    EXPECT_EQ(sheet.cell(6, 4).value_or(QString()), u"1.25"_s);  // the cycle end after the peak
    EXPECT_EQ(sheet.cell(6, 5).value_or(QString()), u"3.75"_s);
    EXPECT_EQ(sheet.cell(6, 6).value_or(QString()), u"45.00"_s);  // 10 × 90 × 10 / 200
    EXPECT_FALSE(sheet.cell(7, 1).has_value());
    // The creep table from row C + 8: rows 3 (after the first end), 4, 5, 6.
    EXPECT_EQ(sheet.cell(9, 1).value_or(QString()),
              u"処女荷重時のクリープ（但し、クリープの基準は０分とする。）"_s);
    EXPECT_EQ(sheet.cell(11, 3).value_or(QString()), u"変位量1"_s);
    EXPECT_EQ(sheet.cell(12, 2).value_or(QString()), u"(min)"_s);
    // Reading rows 3 to 6 hold 0.4, 1, 4.5 and 5. Row 4 is the base for itself and the rows after
    // it: 1 - 1 = 0.00, 4.5 - 1 = 3.50 and 5 - 1 = 4.00. Row 3 lies before that base and shows its
    // own 0.40.
    QStringList creep;
    for (int row = 13; row <= 16; ++row) creep << sheet.cell(row, 5).value_or(QString());
    EXPECT_EQ(creep, (QStringList{u"0.40"_s, u"0.00"_s, u"3.50"_s, u"4.00"_s}));
    EXPECT_FALSE(sheet.cell(17, 1).has_value());
    EXPECT_EQ(record.readings.DataReadingCount, 7);
}

// With no area, modulus or tendon count there is nothing to divide by, and the result is an empty
// text instead of a number. Once they are set, 10 × 4 / 2 gives 20.00; the factor 10 would make it
// 200.00.
TEST(CycleTables, TheoreticalValueWithoutStiffnessIsEmpty) {
    record::TestConditions conditions;
    conditions.UnitSystem = 1;
    EXPECT_EQ(TheoreticalElasticText(conditions, 100), QString());
    conditions.TendonArea.store(u"100"_s);
    conditions.ElasticModulus.store(u"2"_s);
    conditions.TendonCount.store(u"1"_s);
    conditions.TendonFreeLength.store(u"4"_s);
    EXPECT_EQ(TheoreticalElasticText(conditions, 10), u"20.00"_s);  // gravity units: no factor 10
}

// Numbers too wide for their picture are printed in full, as 123456.0 is. A reading takes its
// padding from the value before rounding: 9.996 is below 10 and gets four spaces, then rounds to
// 10.00 and ends up one character wider than 12.30, which gets three. A minus sign widens the text
// in the same way, and a negative holding time has no padding.
TEST(DataSheetCells, EachValueTakesThePictureOfItsClass) {
    const struct {
        QString got, want;
    } cases[] = {
        {NumberCell(7), u"   7"_s},          {NumberCell(1000), u"1000"_s},
        {HoldTimeCell(0), u"   0"_s},        {HoldTimeCell(15), u"  15"_s},
        {HoldTimeCell(-1), u"-1"_s},         {LoadCell(0), u"    0.0"_s},
        {LoadCell(250), u"  250.0"_s},       {LoadCell(123456), u"123456.0"_s},
        {ReadingCell(-1.5), u"    -1.50"_s}, {ReadingCell(9.996), u"    10.00"_s},
        {ReadingCell(12.3), u"   12.30"_s},  {ReadingCell(250000), u"250000.00"_s},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(OutputsTest, DataSheetPrintsFortyRowsAPageWithHeadsAndRules) {
    std::vector<std::tuple<const char16_t*, double, double>> points;
    // With 40 rows a page, 41 points leave exactly one, point 40, for page 2. Its reading belongs
    // to row 41.
    for (int j = 0; j < 41; ++j) points.push_back({j == 5 ? u"XWE" : u"SJM", 10.0 + j, double(j)});
    storePoints(points, 1, 1);
    shell->record().conditions.AnchorHoleNo.store(u" No.3 "_s);
    shell->record().plan.LoadUnitText.store(u"kN"_s);
    storeHead(0, 41, u"2.5"_s);
    auto& form = open();
    form.Command19_Click();
    auto* printer = printers.last();
    ASSERT_NE(printer, nullptr);
    EXPECT_TRUE(printer->ended());
    EXPECT_EQ(printer->pages(), 2);
    const auto* title = printer->findText(u"No.3 試験結果データシート"_s);
    ASSERT_NE(title, nullptr);
    const double width = 11906;  // A4 portrait
    EXPECT_DOUBLE_EQ(title->x1, (width - 380 * 15) / 2);
    EXPECT_NE(printer->findText(u"(2)"_s), nullptr);
    EXPECT_NE(printer->findText(u"頭変位1 "_s), nullptr);
    EXPECT_NE(printer->findText(u"(kN)  "_s), nullptr);
    EXPECT_NE(printer->findText(u"    2.50"_s), nullptr);  // point 40 on page 2
    // The cycle-end rule under the XWE row (row 5 of page 1).
    bool cycleRule = false;
    // Equal y values mark a horizontal line. Rows count from 0 on the page, so the rule for row 5
    // lies at 800 + 1750 + 330 = 2880.
    for (const auto& line : printer->lines())
        if (line.y1 == 800 + 350 * 5 + 330 && line.y2 == line.y1) cycleRule = true;
    EXPECT_TRUE(cycleRule);
    // No rule runs through a text of the page head (a text's band is one
    // em from its top).
    for (const auto& text : printer->texts()) {
        if (text.y1 > 790) continue;
        // A point is 20 twips, so 9 point type at 500 reaches down to 680. The comparison below is
        // strict: a rule that just touches the top or bottom of the band is allowed.
        const double bottom = text.y1 + text.font.points * 20;
        for (const auto& line : printer->lines()) {
            if (line.y1 != line.y2) continue;
            EXPECT_FALSE(line.y1 > text.y1 && line.y1 < bottom)
                << text.text.toStdString() << " struck through at " << line.y1;
        }
    }
}

TEST_F(OutputsTest, DataSheetOfAPlanWithATimeAtEveryPointEndsAtPointThousand) {
    std::vector<std::tuple<const char16_t*, double, double>> points;
    for (int j = 0; j < 1001; ++j) points.push_back({u"SJM", 10, double(j + 1)});
    storePoints(points, 1, 0);
    // Set after storePoints, which has just put the number of points, 1001, into the count; here
    // it becomes the index of the last point. The print still covers all 1001 points: 25 pages of
    // 40 and a 26th with the last one.
    shell->record().stages.PointCount = 1000;
    auto& form = open();
    form.Command19_Click();
    auto* printer = printers.last();
    ASSERT_NE(printer, nullptr);
    EXPECT_TRUE(printer->ended());
    EXPECT_EQ(printer->pages(), 26);
    EXPECT_NE(printer->findText(u"1001"_s), nullptr);
}

TEST_F(OutputsTest, DataSheetOnAPrinterThatRefusesPortraitIsDiscarded) {
    storeSimplePlan(3);
    auto& form = open();
    // The hook must be in place before the command, which is when the printer is made. A refused
    // orientation must abort the job without ending it, and no message is shown.
    printers.setUp = [](platform::draw::RecordingPrinter& printer) { printer.refuseOrientation = true; };
    form.Command19_Click();
    auto* printer = printers.last();
    ASSERT_NE(printer, nullptr);
    EXPECT_TRUE(printer->aborted());
    EXPECT_FALSE(printer->ended());
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace readings::testing
