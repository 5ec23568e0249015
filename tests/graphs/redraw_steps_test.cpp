// The rows a redraw works on and the conversion of edited averages from each
// row's base readings.
#include <gtest/gtest.h>

#include <memory>

#include "graphs/redraw_steps.h"
#include "platform/core/grid_cells.h"
#include "readings/averages_logic.h"
#include "readings/reading_records.h"

namespace graphs {
namespace {

using namespace Qt::StringLiterals;

class RedrawStepsTest : public ::testing::Test {
protected:
    RedrawStepsTest() {
        conditions.HeadGaugeCount = 2;
        conditions.ReactionGaugeCount = 1;
    }
    void row(int r, const QString& a, const QString& b, const QString& reaction = {}) {
        grid.setTextMatrix(r, 4, a);
        grid.setTextMatrix(r, 5, b);
        grid.setTextMatrix(r, 6, reaction);
    }
    QString cell(int r, int c) { return grid.TextMatrix(r, c); }
    // The user types an average of row r, then the pass converts and
    // averages.
    void edit(int r, const QString& headAverage) {
        averages->HeadAverage[1][std::size_t(r)].store(headAverage);
        readings::AverHenkan(grid, 3, readings::GaugesOf(conditions), *averages, *bases);
        readings::RecomputeAverages(grid, 3, conditions, *averages);
    }
    QString average(int r) { return averages->HeadAverage[0][std::size_t(r)].toQString().trimmed(); }
    QString ratio(int r) { return averages->HeadEditRatio[std::size_t(r)].toQString().trimmed(); }

    record::TestConditions conditions;
    platform::MemoryGridCells grid{4, 7};
    std::unique_ptr<record::AverageDisplacements> averages = std::make_unique<record::AverageDisplacements>();
    std::unique_ptr<record::ConversionBases> bases = std::make_unique<record::ConversionBases>();
};

TEST_F(RedrawStepsTest, RowsInHandAreBoundedByTheBoxTheGridAnd1000) {
    EXPECT_EQ(ReadingRowsInHand(u"2.5"_s, grid), 2);
    EXPECT_EQ(ReadingRowsInHand(u"3.4"_s, grid), 3);
    EXPECT_EQ(ReadingRowsInHand(u"9"_s, grid), 3);
    EXPECT_EQ(ReadingRowsInHand(QString(), grid), 0);
    EXPECT_EQ(ReadingRowsInHand(u"-5"_s, grid), 0);
    platform::MemoryGridCells big(1500, 5);
    EXPECT_EQ(ReadingRowsInHand(u"5000"_s, big), 1000);
}

TEST_F(RedrawStepsTest, AnEditedAverageScalesTheRowOnce) {
    row(1, u"1.00"_s, u"3.00"_s);
    readings::RecomputeAverages(grid, 3, conditions, *averages);
    edit(1, u"3.00"_s);
    EXPECT_EQ(ratio(1), u"1.50000"_s);
    EXPECT_EQ(cell(1, 4), u"1.50"_s);
    EXPECT_EQ(cell(1, 5), u"4.50"_s);
    EXPECT_EQ(average(1), u"3.00"_s);
    // The next pass finds nothing more to change.
    edit(1, u"3.00"_s);
    EXPECT_EQ(cell(1, 5), u"4.50"_s);
}

TEST_F(RedrawStepsTest, TypingCharacterByCharacterGivesWhatTheFinalValueGives) {
    row(1, u"1.00"_s, u"3.00"_s);
    readings::RecomputeAverages(grid, 3, conditions, *averages);
    edit(1, u"1"_s);
    edit(1, u"12"_s);
    EXPECT_EQ(cell(1, 4), u"6.00"_s);
    EXPECT_EQ(cell(1, 5), u"18.00"_s);
    // Going back to the first average gives the first readings, as typed.
    edit(1, u"2.00"_s);
    EXPECT_EQ(cell(1, 4), u"1.00"_s);
    EXPECT_EQ(cell(1, 5), u"3.00"_s);
}

TEST_F(RedrawStepsTest, UnchangedZeroAndUnsetAveragesLeaveTheReadings) {
    row(1, u"1.234"_s, u"2.766"_s);  // averages 2.00
    row(2, u"0"_s, QString());       // averages 0: no ratio
    row(3, u"5"_s, u"7"_s);
    readings::RecomputeAverages(grid, 3, conditions, *averages);
    averages->HeadAverage[1][1].store(u"2.00"_s);
    averages->HeadAverage[1][2].store(u"4.00"_s);
    averages->HeadAverage[1][3].store(u"0"_s);
    readings::AverHenkan(grid, 3, readings::GaugesOf(conditions), *averages, *bases);
    EXPECT_EQ(cell(1, 4), u"1.234"_s);
    EXPECT_EQ(cell(1, 5), u"2.766"_s);
    EXPECT_EQ(cell(2, 4), u"0"_s);
    EXPECT_EQ(ratio(2), u"1"_s);
    EXPECT_EQ(cell(3, 4), u"5"_s);
    EXPECT_EQ(ratio(3), u"1"_s);
    // No reaction average edited: the reaction cells stay.
    EXPECT_EQ(cell(1, 6), QString());
}

TEST_F(RedrawStepsTest, AReadingChangedOutsideAConversionBecomesTheBase) {
    row(1, u"1.00"_s, u"3.00"_s);
    readings::RecomputeAverages(grid, 3, conditions, *averages);
    edit(1, u"4.00"_s);
    EXPECT_EQ(cell(1, 4), u"2.00"_s);
    // The user types 5 into the first gauge; the averages window's value
    // for the row is now 5.50 as the readings window shows it.
    grid.setTextMatrix(1, 4, u"5"_s);
    grid.setTextMatrix(1, 5, u"6"_s);
    edit(1, u"5.50"_s);
    EXPECT_EQ(cell(1, 4), u"5"_s);
    EXPECT_EQ(cell(1, 5), u"6"_s);
    edit(1, u"11"_s);
    EXPECT_EQ(cell(1, 4), u"10.00"_s);
    EXPECT_EQ(cell(1, 5), u"12.00"_s);
}

}  // namespace
}  // namespace graphs
