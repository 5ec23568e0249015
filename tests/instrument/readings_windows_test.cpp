// The logger memory read and the control panel's scan and interval
// measurement writing into the real readings and graph windows of a sample
// test, against the simulated logger on a pseudo-terminal.
#include <QTableView>
#include <cmath>

#include "graphs/register_windows.h"
#include "instrument/control_panel_window.h"
#include "instrument/logger_memory_window.h"
#include "instrument_fixture.h"
#include "platform/core/text.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "readings/readings_window.h"
#include "readings/register_windows.h"
#include "record/record_file.h"

namespace instrument::testing {
namespace {

using platform::MsgResult;

class ReadingsWindowsTest : public LoggerOnCom1Test {
protected:
    void SetUp() override {
        // The real readings and graph windows in place of the fixture's fakes.
        readings::RegisterWindows(*shell);
        graphs::RegisterWindows(*shell);
        ASSERT_TRUE(
            record::ReadTestRecord(shell->record(), shell->programFile(QStringLiteral("SampleData2.cmf"))));
        LoggerOnCom1Test::SetUp();
    }
    void openReadings(bool withGraph) {
        shell->showWindow(WindowId::Form6);
        QCoreApplication::processEvents();
        if (withGraph) {
            click(control<QPushButton>(WindowId::Form6, QStringLiteral("Command5")));  // 「グラフ表示」
            ASSERT_TRUE(visible(WindowId::Form7));
        }
    }
    platform::GridCells& grid() {
        return shell->existingLinkOf<app::ReadingsWindowLink>(WindowId::Form6)->ReadingsGrid();
    }
    int head() const { return shell->record().conditions.HeadGaugeCount; }
    int reaction() const { return shell->record().conditions.ReactionGaugeCount; }
    record::Text8& reading(int channel, int row) {
        auto& readings = shell->record().readings;
        return channel <= head()
                   ? readings.HeadDisplacement[std::size_t(channel - 1)][std::size_t(row)]
                   : readings.ReactionDisplacement[std::size_t(channel - 1 - head())][std::size_t(row)];
    }
    // Reads records start..end into the readings and answers "No" to saving.
    void memoryRead(int start, int end) {
        shell->showWindow(WindowId::TDSForm4);
        click(button(WindowId::TDSForm4, QStringLiteral("Command1")));
        ASSERT_TRUE(visible(WindowId::TDSForm1));
        type(WindowId::TDSForm1, QStringLiteral("Text1"), QString::number(start));
        type(WindowId::TDSForm1, QStringLiteral("Text2"), QString::number(end));
        messages.answer(MsgResult::OK);
        messages.answer(MsgResult::No);
        click(button(WindowId::TDSForm1, QStringLiteral("Command1")));
    }
    // Every gauge of a reading row: the record, the grid cell and the head
    // and reaction averages as the graph computed them.
    void expectRow(int row, int record) {
        double headSum = 0, reactionSum = 0;
        for (int k = 1; k <= head() + reaction(); ++k) {
            const double value = SimulatedValue(record, k);
            EXPECT_NEAR(reading(k, row).number(), value, 0.006) << "row " << row << " channel " << k;
            EXPECT_EQ(grid().TextMatrix(row, k + 3), platform::FormatPicture(value, "####0.00"))
                << "row " << row << " channel " << k;
            (k <= head() ? headSum : reactionSum) += value;
        }
        const auto& averages = shell->state().averages;
        EXPECT_NEAR(averages.HeadAverage[0][std::size_t(row)].number(), headSum / head(), 0.006) << row;
        if (reaction() > 0) {
            EXPECT_NEAR(averages.ReactionAverage[0][std::size_t(row)].number(), reactionSum / reaction(),
                        0.006)
                << row;
        }
    }
};

TEST_F(ReadingsWindowsTest, MemoryReadLandsInTheReadingsGridRecordAndGraph) {
    openReadings(true);
    const int columns = grid().Cols();
    const int rows = grid().Rows();
    ASSERT_EQ(columns, 4 + head() + reaction());
    memoryRead(7, 9);
    EXPECT_EQ(logger.commands, (std::vector<QByteArray>{"RD0007", "RD0008", "RD0009"}));
    for (int row = 1; row <= 3; ++row) expectRow(row, row + 6);
    EXPECT_EQ(grid().Cols(), columns);
    EXPECT_EQ(grid().Rows(), rows);
    EXPECT_TRUE(visible(WindowId::Form6));
    EXPECT_TRUE(visible(WindowId::TDSForm1));
}

// The panel's scans store at the row the engineer picked in the grid; the
// next scan goes to the following row.
TEST_F(ReadingsWindowsTest, ScansLandOnThePickedRowOfTheGridAndTheGraphFollows) {
    int scans = 0;
    logger.answer = [this, &scans](const QByteArray& command) {
        return command == "ST" ? logger.recordReply(40 + ++scans) : logger.defaultAnswer(command);
    };
    openReadings(true);
    shell->showWindow(WindowId::TDSForm17);
    click(button(WindowId::TDSForm17, QStringLiteral("Command2")));
    ASSERT_TRUE(shell->windowAs<ControlPanel>(WindowId::TDSForm17).portOpen());
    shell->record().stages.CurrentPoint = 4;
    const QString untouched = grid().TextMatrix(3, 4);
    click(button(WindowId::TDSForm17, QStringLiteral("Command1")));
    click(button(WindowId::TDSForm17, QStringLiteral("Command1")));
    ASSERT_EQ(scans, 2);
    expectRow(4, 41);
    expectRow(5, 42);
    EXPECT_EQ(grid().TextMatrix(3, 4), untouched);
    EXPECT_EQ(shell->record().stages.CurrentPoint, 6);
}

// A grid sorted by kind holds reading row r elsewhere than in grid row r:
// the reading still lands on its own row, in the record and on screen.
TEST_F(ReadingsWindowsTest, ReadingsLandOnTheirOwnRowsOfASortedGrid) {
    openReadings(true);
    auto* sort = control<platform::ComboBox>(WindowId::Form6, QStringLiteral("Combo1"));
    sort->setCurrentIndex(1);  // 「全体を種類別」
    QCoreApplication::processEvents();
    int moved = 0;
    for (int row = 1; row < grid().Rows() && !moved; ++row)
        if (grid().TextMatrix(row, 0).toInt() != row) moved = row;
    ASSERT_GT(moved, 0) << "the sample's sort moves no row";
    memoryRead(moved, moved);  // stored at reading row 1 ...
    memoryRead(1, moved);      // ... then reading rows 1 .. moved
    for (int row = 1; row <= moved; ++row) {
        int gridRow = 0;
        for (int i = 1; i < grid().Rows(); ++i)
            if (grid().TextMatrix(i, 0).toInt() == row) gridRow = i;
        ASSERT_GT(gridRow, 0);
        for (int k = 1; k <= head() + reaction(); ++k) {
            EXPECT_NEAR(reading(k, row).number(), SimulatedValue(row, k), 0.006) << row << " " << k;
            EXPECT_EQ(grid().TextMatrix(gridRow, k + 3),
                      platform::FormatPicture(SimulatedValue(row, k), "####0.00"))
                << row << " " << k;
        }
    }
    sort->setCurrentIndex(0);  // back to number order
    QCoreApplication::processEvents();
    for (int k = 1; k <= head() + reaction(); ++k)
        EXPECT_EQ(grid().TextMatrix(moved, k + 3),
                  platform::FormatPicture(SimulatedValue(moved, k), "####0.00"));
}

// A scan taken while the monitor runs stops it, stores into the grid and the
// graph, and lets the monitor run on.
TEST_F(ReadingsWindowsTest, AScanDuringTheMonitorStoresAndTheMonitorRunsOn) {
    logger.answer = [this](const QByteArray& command) {
        return command == "ST" ? logger.recordReply(70) : logger.defaultAnswer(command);
    };
    openReadings(true);
    shell->showWindow(WindowId::TDSForm17);
    click(button(WindowId::TDSForm17, QStringLiteral("Command2")));
    auto& panel = shell->windowAs<ControlPanel>(WindowId::TDSForm17);
    shell->record().stages.CurrentPoint = 2;
    control<platform::OptionButton>(WindowId::TDSForm17, QStringLiteral("Option1"))->setValue(true);
    for (int i = 0; i < 20; ++i) pump.pump();
    ASSERT_TRUE(panel.monitorRunning());
    click(button(WindowId::TDSForm17, QStringLiteral("Command1")));
    for (int i = 0; i < 20 && !panel.monitorRunning(); ++i) pump.pump();
    EXPECT_TRUE(panel.monitorRunning());
    expectRow(2, 70);
    control<platform::OptionButton>(WindowId::TDSForm17, QStringLiteral("Option2"))->setValue(true);
    for (int i = 0; i < 20; ++i) pump.pump();
    EXPECT_FALSE(panel.monitorRunning());
    EXPECT_EQ(shell->record().stages.CurrentPoint, 3);
}

// The interval measurement over the readings window: each due point's
// reading lands on its own row of the grid, from the row the engineer
// picked by clicking into the grid.
TEST_F(ReadingsWindowsTest, IntervalMeasurementStoresEachPointOnItsRow) {
    auto& stages = shell->record().stages;
    const std::array<std::array<const char16_t*, 3>, 4> plan{
        {{u"10", u"0", u"0"}, {u"10", u"1", u"1"}, {u"10", u"2", u"2"}, {u"10", u"3", u"3"}}};
    for (std::size_t i = 0; i < plan.size(); ++i) {
        stages.PointLoad[i].store(plan[i][0]);
        stages.PointHoldTime[i].store(plan[i][1]);
        stages.PointElapsedTime[i].store(plan[i][2]);
        stages.PointKind[i].store(u"SJM");
    }
    stages.PointCount = std::int16_t(plan.size());
    shell->record().readings.DataReadingCount = 0;
    int scans = 0;
    logger.answer = [this, &scans](const QByteArray& command) {
        return command == "ST" ? logger.recordReply(60 + ++scans) : logger.defaultAnswer(command);
    };
    openReadings(true);
    ASSERT_EQ(grid().Rows(), 5);
    shell->showWindow(WindowId::TDSForm17);
    click(button(WindowId::TDSForm17, QStringLiteral("Command2")));
    auto* view = shell->existingLinkOf<app::ReadingsWindowLink>(WindowId::Form6);
    ASSERT_NE(view, nullptr);
    auto& readingsGrid = shell->windowAs<readings::Form6>(WindowId::Form6).grid();
    readingsGrid.setRow(2);
    readingsGrid.setCol(4);
    QTest::mouseRelease(readingsGrid.view()->viewport(), Qt::LeftButton);
    ASSERT_EQ(stages.CurrentPoint, 2);
    const QString first = grid().TextMatrix(1, 4);
    messages.answer(MsgResult::OK);
    click(button(WindowId::TDSForm17, QStringLiteral("Command5")));
    ASSERT_EQ(scans, 2);  // points 2 and 3: the plan ends with its last point due
    for (int row = 2; row < 2 + scans; ++row) expectRow(row, 60 + row - 1);
    EXPECT_EQ(grid().TextMatrix(1, 4), first);
    EXPECT_EQ(stages.CurrentPoint, 2 + scans);
}

// From the main menu through the link settings, where the engineer sets new
// gauge counts, to a read saved from the logger window; the readings window
// opened afterwards has a column for every gauge and the read's rows.
TEST_F(ReadingsWindowsTest, FromTheMainMenuThroughAReadIntoTheReadingsWindow) {
    const int newHead = head() == 3 ? 2 : 3;
    const int newReaction = reaction() == 1 ? 2 : 1;
    shell->showWindow(WindowId::Form1);
    // 「測定器接続」: the button stays disabled, its clip above it leads on.
    QTest::mouseClick(control<QWidget>(WindowId::Form1, QStringLiteral("Animation1(1)")), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(visible(WindowId::TDSForm2));
    EXPECT_FALSE(visible(WindowId::Form1));
    type(WindowId::TDSForm2, QStringLiteral("Text1"), QString::number(newHead));
    type(WindowId::TDSForm2, QStringLiteral("Text2"), QString::number(newReaction));
    QTest::mouseClick(control<platform::OptionButton>(WindowId::TDSForm2, QStringLiteral("Option6(1)")),
                      Qt::LeftButton);  // TDS-303
    messages.answer(MsgResult::OK);
    messages.answer(MsgResult::OK);
    click(button(WindowId::TDSForm2, QStringLiteral("Command1")));
    ASSERT_EQ(head(), newHead);
    ASSERT_EQ(reaction(), newReaction);
    ASSERT_TRUE(visible(WindowId::TDSForm16));
    click(button(WindowId::TDSForm16, QStringLiteral("Command1")));  // 「ﾃﾞｰﾀﾒﾓﾘ読込」
    ASSERT_TRUE(visible(WindowId::TDSForm4));
    click(button(WindowId::TDSForm4, QStringLiteral("Command1")));
    type(WindowId::TDSForm1, QStringLiteral("Text1"), QStringLiteral("1"));
    type(WindowId::TDSForm1, QStringLiteral("Text2"), QStringLiteral("3"));
    messages.answer(MsgResult::OK);
    messages.answer(MsgResult::Yes);
    click(button(WindowId::TDSForm1, QStringLiteral("Command1")));
    ASSERT_TRUE(visible(WindowId::SaveForm));
    EXPECT_FALSE(shell->windowExists(WindowId::TDSForm1) && shell->window(WindowId::TDSForm1).isLoaded());
    EXPECT_FALSE(shell->windowExists(WindowId::TDSForm4) && shell->window(WindowId::TDSForm4).isLoaded());
    EXPECT_EQ(shell->state().run.OverwriteSaveFlag, 0);
    click(button(WindowId::SaveForm, QStringLiteral("Command2")));  // 「メニュー」
    ASSERT_TRUE(visible(WindowId::Form1));

    const std::size_t before = messages.shown.size();
    click(button(WindowId::Form1, QStringLiteral("Command1")));  // data editing
    ASSERT_TRUE(visible(WindowId::Form6))
        << (messages.shown.size() > before ? messages.shown.back().text.toStdString() : "");
    QCoreApplication::processEvents();
    EXPECT_EQ(grid().Cols(), 4 + newHead + newReaction);
    EXPECT_EQ(grid().Rows(), 4);
    for (int row = 1; row <= 3; ++row)
        for (int k = 1; k <= newHead + newReaction; ++k)
            EXPECT_EQ(grid().TextMatrix(row, k + 3),
                      platform::FormatPicture(SimulatedValue(row, k), "####0.00"));
}

}  // namespace
}  // namespace instrument::testing
