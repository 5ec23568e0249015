// The averages arithmetic over grids as cells: the conversion of edited
// averages back into readings, the redraw's pass of conversion and averages,
// the averages, the row labels and keys, the arithmetic, the clipboard texts
// and the shared row order.
#include <gtest/gtest.h>

#include <memory>

#include "readings/averages_logic.h"
#include "readings/reading_records.h"

namespace readings {
namespace {

using namespace Qt::StringLiterals;

using platform::MemoryGridCells;

// A readings grid of `rows` data rows with reading numbers in column 0 and
// the gauge cells given row by row.
MemoryGridCells ReadingsGridOf(const std::vector<QStringList>& gauges, int gaugeCount) {
    MemoryGridCells grid(int(gauges.size()) + 1, 4 + gaugeCount);
    for (int r = 1; r <= int(gauges.size()); ++r) {
        grid.setTextMatrix(r, 0, QString::number(r));
        for (int g = 0; g < gauges[std::size_t(r - 1)].size(); ++g)
            grid.setTextMatrix(r, 4 + g, gauges[std::size_t(r - 1)][g]);
    }
    return grid;
}

QStringList Cells(const platform::GridCells& grid, int row, int first, int count) {
    QStringList cells;
    for (int c = first; c < first + count; ++c) cells << grid.TextMatrix(row, c);
    return cells;
}

QString Field(const record::Text8& text) {
    return text.toQString().trimmed();
}

struct Editor {
    explicit Editor(std::vector<QStringList> rows, GaugeCounts counts)
        : gauges(counts),
          readings(ReadingsGridOf(rows, counts.head + counts.reaction)),
          averagesGrid(int(rows.size()) + 1, counts.reaction > 0 ? 6 : 5),
          averages(std::make_unique<record::AverageDisplacements>()),
          bases(std::make_unique<record::ConversionBases>()) {
        n = int(rows.size());
        for (int r = 1; r <= n; ++r) averagesGrid.setTextMatrix(r, 0, QString::number(r));
        LoadAveragesFromReadings(averagesGrid, readings, n, gauges, *averages, *bases);
    }
    // A typed or computed average: the cell, the mirror, the conversion.
    void edit(int row, int col, const QString& text) {
        averagesGrid.setTextMatrix(row, col, text);
        MirrorEditedAverages(averagesGrid, n, gauges, *averages);
        AverHenkan(readings, n, gauges, *averages, *bases);
    }
    GaugeCounts gauges;
    MemoryGridCells readings;
    MemoryGridCells averagesGrid;
    std::unique_ptr<record::AverageDisplacements> averages;
    std::unique_ptr<record::ConversionBases> bases;
    int n = 0;
};

TEST(AverageConversion, ScalesTheReadingsByTheEditedAverage) {
    Editor editor({{u"1.00"_s, u"3.00"_s}, {u"2.00"_s, u"4.00"_s}}, {2, 0});
    EXPECT_EQ(editor.averagesGrid.TextMatrix(1, 4), u"2.00"_s);
    editor.edit(1, 4, u"3.00"_s);
    EXPECT_EQ(Cells(editor.readings, 1, 4, 2), (QStringList{u"1.50"_s, u"4.50"_s}));
    EXPECT_EQ(Field(editor.averages->HeadEditRatio[1]), u"1.50000"_s);
    // Untouched rows come back in the picture and keep their values.
    EXPECT_EQ(Cells(editor.readings, 2, 4, 2), (QStringList{u"2.00"_s, u"4.00"_s}));
    // Converting again changes nothing.
    AverHenkan(editor.readings, editor.n, editor.gauges, *editor.averages, *editor.bases);
    EXPECT_EQ(Cells(editor.readings, 1, 4, 2), (QStringList{u"1.50"_s, u"4.50"_s}));
}

TEST(AverageConversion, TypingCharacterByCharacterEndsWhereTheFinalValueDoes) {
    // Every character converts, as the graph refresh does while typing.
    Editor editor({{u"1.00"_s, u"3.00"_s}}, {2, 0});
    for (const QString& typed : {u"1"_s, u"12"_s}) editor.edit(1, 4, typed);
    editor.edit(1, 4, u"12.00"_s);
    EXPECT_EQ(Cells(editor.readings, 1, 4, 2), (QStringList{u"6.00"_s, u"18.00"_s}));
}

TEST(AverageConversion, ReenteringAnUnchangedAverageKeepsSmallReadings) {
    Editor editor({{u"0.01"_s, u"0.02"_s}, {u"1.00"_s, u"1.01"_s}}, {2, 0});
    const QString shown = editor.averagesGrid.TextMatrix(1, 4);
    for (int i = 0; i < 3; ++i) editor.edit(1, 4, shown);
    EXPECT_EQ(Cells(editor.readings, 1, 4, 2), (QStringList{u"0.01"_s, u"0.02"_s}));
}

TEST(AverageConversion, ZeroAveragesAndZeroEditsKeepTheReadings) {
    // Row 1 averages 0 (opposite signs); row 2 is edited to 0; row 3 to text.
    Editor editor({{u"-1.00"_s, u"1.00"_s}, {u"1.00"_s, u"2.00"_s}, {u"1.00"_s, u"2.00"_s}}, {2, 0});
    editor.averages->HeadEditRatio[1].store(u"3.00000"_s);  // stale from an earlier test
    editor.edit(1, 4, u"5.00"_s);
    editor.edit(2, 4, u"0.00"_s);
    editor.edit(3, 4, u"abc"_s);
    EXPECT_EQ(Cells(editor.readings, 1, 4, 2), (QStringList{u"-1.00"_s, u"1.00"_s}));
    EXPECT_EQ(Cells(editor.readings, 2, 4, 2), (QStringList{u"1.00"_s, u"2.00"_s}));
    EXPECT_EQ(Cells(editor.readings, 3, 4, 2), (QStringList{u"1.00"_s, u"2.00"_s}));
    EXPECT_EQ(Field(editor.averages->HeadEditRatio[1]), u"1"_s);
}

TEST(AverageConversion, WritesOnlyWhatTheCellsFieldHolds) {
    // Per row: the readings, the edited average, the cells after the
    // conversion. A ratio or any product whose whole part does not fit in 8
    // characters leaves every cell of the row as it was; one that fits keeps
    // as many decimals as the field holds, so that a cell shows what is
    // stored.
    struct Case {
        QStringList readings;
        QString edited;
        QStringList cells;
    };
    const Case cases[] = {
        {{u"1.00"_s, u"3.00"_s}, u"500000"_s, {u"250000.0"_s, u"750000.0"_s}},
        {{u"1.00"_s, u"3.00"_s}, u"9999999"_s, {u"4999999"_s, u"14999997"_s}},
        {{u"0.01"_s, u"0.01"_s}, u"99999999"_s, {u"0.01"_s, u"0.01"_s}},      // the ratio
        {{u"0.01"_s, u"60.00"_s}, u"99999999"_s, {u"0.01"_s, u"60.00"_s}},    // one product
        {{u"-1.00"_s, u"-3.00"_s}, u"-9999999"_s, {u"-1.00"_s, u"-3.00"_s}},  // the sign counts
        {{u"6.00"_s, u"6.40"_s}, u"9999999"_s, {u"9677418"_s, u"10322579"_s}},
    };
    for (const auto& c : cases) {
        Editor editor({c.readings}, {2, 0});
        editor.edit(1, 4, c.edited);
        EXPECT_EQ(Cells(editor.readings, 1, 4, 2), c.cells) << c.edited.toStdString();
        for (const QString& cell : Cells(editor.readings, 1, 4, 2)) EXPECT_LE(cell.size(), 8);
        // Converting again writes the same cells.
        AverHenkan(editor.readings, editor.n, editor.gauges, *editor.averages, *editor.bases);
        EXPECT_EQ(Cells(editor.readings, 1, 4, 2), c.cells) << c.edited.toStdString();
    }
}

TEST(AverageConversion, TheMeanOfWideReadingsIsShownAsStored) {
    // 1,234,567.5 has no room for its decimals.
    Editor editor({{u"1234567"_s, u"1234568"_s}}, {2, 0});
    EXPECT_EQ(editor.averagesGrid.TextMatrix(1, 4), u"1234568"_s);
    EXPECT_EQ(Field(editor.averages->HeadAverage[0][1]), u"1234568"_s);
    record::TestConditions conditions;
    conditions.HeadGaugeCount = 2;
    editor.averages->HeadAverage[0][1].store(u"0"_s);
    RecomputeAverages(editor.readings, editor.n, conditions, *editor.averages);
    EXPECT_EQ(Field(editor.averages->HeadAverage[0][1]), u"1234568"_s);
}

TEST(AverageConversion, AChangeOutsideAConversionBecomesTheRowsBase) {
    Editor editor({{u"1.00"_s, u"3.00"_s}}, {2, 0});
    editor.edit(1, 4, u"4.00"_s);
    EXPECT_EQ(Cells(editor.readings, 1, 4, 2), (QStringList{u"2.00"_s, u"6.00"_s}));
    // A reading typed in the readings window: the row keeps the shown average
    // in the proportions of its new readings.
    editor.readings.setTextMatrix(1, 4, u"6.00"_s);
    AverHenkan(editor.readings, editor.n, editor.gauges, *editor.averages, *editor.bases);
    EXPECT_EQ(Cells(editor.readings, 1, 4, 2), (QStringList{u"4.00"_s, u"4.00"_s}));
}

TEST(AverageConversion, ReactionGaugesConvertByTheirOwnAverage) {
    Editor editor({{u"1.00"_s, u"2.00"_s, u"10.00"_s}}, {2, 1});
    EXPECT_EQ(editor.averagesGrid.TextMatrix(1, 5), u"10.00"_s);
    editor.edit(1, 5, u"5.00"_s);
    EXPECT_EQ(Cells(editor.readings, 1, 4, 3), (QStringList{u"1.00"_s, u"2.00"_s, u"5.00"_s}));
}

TEST(AverageConversion, NoHeadGaugesLeavesTheHeadAveragesAlone) {
    Editor editor({{u"4.00"_s}}, {0, 1});
    EXPECT_EQ(editor.averagesGrid.TextMatrix(1, 4), u""_s);
    editor.averages->HeadAverage[0][1].store(u"7.00"_s);
    record::TestConditions conditions;
    conditions.ReactionGaugeCount = 1;
    RecomputeAverages(editor.readings, editor.n, conditions, *editor.averages);
    EXPECT_EQ(Field(editor.averages->HeadAverage[0][1]), u"7.00"_s);
    EXPECT_EQ(Field(editor.averages->ReactionAverage[0][1]), u"4.00"_s);
}

TEST(AverageConversion, EmptyCellsCountZeroWithTheFullDivisor) {
    Editor editor({{u"1.00"_s, u""_s, u"2.00"_s}}, {3, 0});
    EXPECT_EQ(editor.averagesGrid.TextMatrix(1, 4), u"1.00"_s);
}

TEST(AverageConversion, PassesStopAtTheReadingsGridsRows) {
    // Three averages rows over a readings grid of one row.
    auto readingsGrid = ReadingsGridOf({{u"1.00"_s}}, 1);
    MemoryGridCells averagesGrid(4, 5);
    auto averages = std::make_unique<record::AverageDisplacements>();
    auto bases = std::make_unique<record::ConversionBases>();
    LoadAveragesFromReadings(averagesGrid, readingsGrid, 3, {1, 0}, *averages, *bases);
    for (int r = 1; r <= 3; ++r) averagesGrid.setTextMatrix(r, 4, u"9.00"_s);
    MirrorEditedAverages(averagesGrid, 3, {1, 0}, *averages);
    AverHenkan(readingsGrid, 3, {1, 0}, *averages, *bases);
    EXPECT_EQ(readingsGrid.TextMatrix(1, 4), u"9.00"_s);
    EXPECT_EQ(readingsGrid.Rows(), 2);
    EXPECT_EQ(PassRows(3000, MemoryGridCells(3001, 5)), 1000);
}

TEST(AverageConversion, SortedRowsConvertTheirOwnReadings) {
    Editor editor({{u"1.00"_s, u"3.00"_s}, {u"10.00"_s, u"30.00"_s}}, {2, 0});
    ApplyRowOrder(editor.readings, 1, {2, 1});
    ApplyRowOrder(editor.averagesGrid, 1, {2, 1});
    editor.edit(2, 4, u"4.00"_s);  // grid row 2 now holds reading 1
    EXPECT_EQ(Cells(editor.readings, 2, 4, 2), (QStringList{u"2.00"_s, u"6.00"_s}));
    EXPECT_EQ(Cells(editor.readings, 1, 4, 2), (QStringList{u"10.00"_s, u"30.00"_s}));
    EXPECT_EQ(Field(editor.averages->HeadAverage[1][1]), u"4.00"_s);
}

// The graph window's redraw pass over the readings grid: the conversion of
// the edited averages, then the averages of every row.
class RedrawPassTest : public ::testing::Test {
protected:
    RedrawPassTest() {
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
        AverHenkan(grid, 3, GaugesOf(conditions), *averages, *bases);
        RecomputeAverages(grid, 3, conditions, *averages);
    }
    QString average(int r) { return averages->HeadAverage[0][std::size_t(r)].toQString().trimmed(); }
    QString ratio(int r) { return averages->HeadEditRatio[std::size_t(r)].toQString().trimmed(); }

    record::TestConditions conditions;
    platform::MemoryGridCells grid{4, 7};
    std::unique_ptr<record::AverageDisplacements> averages = std::make_unique<record::AverageDisplacements>();
    std::unique_ptr<record::ConversionBases> bases = std::make_unique<record::ConversionBases>();
};

TEST_F(RedrawPassTest, AnEditedAverageScalesTheRowOnce) {
    row(1, u"1.00"_s, u"3.00"_s);
    RecomputeAverages(grid, 3, conditions, *averages);
    edit(1, u"3.00"_s);
    EXPECT_EQ(ratio(1), u"1.50000"_s);
    EXPECT_EQ(cell(1, 4), u"1.50"_s);
    EXPECT_EQ(cell(1, 5), u"4.50"_s);
    EXPECT_EQ(average(1), u"3.00"_s);
    // The next pass finds nothing more to change.
    edit(1, u"3.00"_s);
    EXPECT_EQ(cell(1, 5), u"4.50"_s);
}

TEST_F(RedrawPassTest, TypingCharacterByCharacterGivesWhatTheFinalValueGives) {
    row(1, u"1.00"_s, u"3.00"_s);
    RecomputeAverages(grid, 3, conditions, *averages);
    edit(1, u"1"_s);
    edit(1, u"12"_s);
    EXPECT_EQ(cell(1, 4), u"6.00"_s);
    EXPECT_EQ(cell(1, 5), u"18.00"_s);
    // Going back to the first average gives the first readings, as typed.
    edit(1, u"2.00"_s);
    EXPECT_EQ(cell(1, 4), u"1.00"_s);
    EXPECT_EQ(cell(1, 5), u"3.00"_s);
}

TEST_F(RedrawPassTest, UnchangedZeroAndUnsetAveragesLeaveTheReadings) {
    row(1, u"1.234"_s, u"2.766"_s);  // averages 2.00
    row(2, u"0"_s, QString());       // averages 0: no ratio
    row(3, u"5"_s, u"7"_s);
    RecomputeAverages(grid, 3, conditions, *averages);
    averages->HeadAverage[1][1].store(u"2.00"_s);
    averages->HeadAverage[1][2].store(u"4.00"_s);
    averages->HeadAverage[1][3].store(u"0"_s);
    AverHenkan(grid, 3, GaugesOf(conditions), *averages, *bases);
    EXPECT_EQ(cell(1, 4), u"1.234"_s);
    EXPECT_EQ(cell(1, 5), u"2.766"_s);
    EXPECT_EQ(cell(2, 4), u"0"_s);
    EXPECT_EQ(ratio(2), u"1"_s);
    EXPECT_EQ(cell(3, 4), u"5"_s);
    EXPECT_EQ(ratio(3), u"1"_s);
    // No reaction average edited: the reaction cells stay.
    EXPECT_EQ(cell(1, 6), QString());
}

TEST_F(RedrawPassTest, AReadingChangedOutsideAConversionBecomesTheBase) {
    row(1, u"1.00"_s, u"3.00"_s);
    RecomputeAverages(grid, 3, conditions, *averages);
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

TEST(AverageRowLabels, KeysFollowTheKindAndTheLoadDirection) {
    record::LoadStageTable stages;
    auto set = [&](int k, const char16_t* kind, const char16_t* load) {
        stages.PointKind[std::size_t(k)].store(std::u16string_view(kind));
        stages.PointLoad[std::size_t(k)].store(std::u16string_view(load));
    };
    set(0, u"SJS", u"50");
    set(1, u"UPP", u"100");
    set(2, u"UPP", u"100");
    set(3, u"UPP", u"200");
    set(4, u"UPP", u"100");
    set(5, u"ZZZ", u"7");
    auto labels = AverageRowLabels(stages, 7);
    QStringList keys, kinds;
    for (const auto& label : labels) keys << label.key, kinds << label.kind;
    EXPECT_EQ(keys, (QStringList{u"0"_s, u"2900"_s, u"3101"_s, u"3302"_s, u"3403"_s, u""_s, u""_s}));
    EXPECT_EQ(kinds, (QStringList{u"新規"_s, u"履上"_s, u"履上"_s, u"履上"_s, u"履上"_s, u""_s, u""_s}));
    EXPECT_EQ(labels[5].load, u"7.0"_s);
    EXPECT_EQ(labels[6].load, u"0.0"_s);

    record::LoadStageTable unload;
    unload.PointLoad[0].store(std::u16string_view(u"0"));
    const char16_t* loads[] = {u"200", u"100", u"50"};
    for (int k = 1; k <= 3; ++k) {
        unload.PointKind[std::size_t(k)].store(std::u16string_view(u"DWP"));
        unload.PointLoad[std::size_t(k)].store(std::u16string_view(loads[k - 1]));
    }
    auto down = AverageRowLabels(unload, 4);
    EXPECT_EQ((QStringList{down[1].key, down[2].key, down[3].key}),
              (QStringList{u"6100"_s, u"6001"_s, u"5902"_s}));
}

TEST(AverageArithmetic, OneCell) {
    struct Case {
        QString cell;
        int op;
        QString value;
        QString result;
    } cases[] = {
        {u"1.00"_s, 1, u"2.5"_s, u"-1.50"_s},
        {u"2"_s, 3, u"3"_s, u"0.67"_s},
        {u""_s, 0, u""_s, u"0.00"_s},
        {u"1.5"_s, 0, u""_s, u"1.50"_s},
        {u"4.00"_s, 3, u"0"_s, u"4.00"_s},
        {u"4.00"_s, 3, u"abc"_s, u"4.00"_s},
        {u"1e300"_s, 2, u"1e300"_s, u"1e300"_s},
    };
    for (const auto& c : cases) {
        MemoryGridCells grid(2, 5);
        grid.setTextMatrix(1, 4, c.cell);
        ArithmeticInBlock(grid, {1, 4, 1, 4}, c.op, c.value);
        EXPECT_EQ(grid.TextMatrix(1, 4), c.result) << c.cell.toStdString() << " op " << c.op;
    }
}

TEST(AverageArithmetic, DownwardAndBlockPasses) {
    MemoryGridCells grid(11, 6);
    for (int r = 1; r <= 10; ++r) grid.setTextMatrix(r, 4, u"1.00"_s), grid.setTextMatrix(r, 5, u"1.00"_s);
    ArithmeticDownward(grid, {5, 4, 7, 4}, 10, 0, u"0.5"_s);
    EXPECT_EQ(grid.TextMatrix(4, 4), u"1.00"_s);
    EXPECT_EQ(grid.TextMatrix(5, 4), u"1.50"_s);
    EXPECT_EQ(grid.TextMatrix(10, 4), u"1.50"_s);
    EXPECT_EQ(grid.TextMatrix(5, 5), u"1.00"_s);
    ArithmeticInBlock(grid, {5, 4, 7, 5}, 2, u"2"_s);
    EXPECT_EQ(grid.TextMatrix(7, 4), u"3.00"_s);
    EXPECT_EQ(grid.TextMatrix(8, 4), u"1.50"_s);
    EXPECT_EQ(grid.TextMatrix(6, 5), u"2.00"_s);
    // A block selected upward changes nothing in the block pass.
    ArithmeticInBlock(grid, {7, 4, 5, 4}, 0, u"1"_s);
    EXPECT_EQ(grid.TextMatrix(6, 4), u"3.00"_s);
}

TEST(AverageRowOrder, OneOrderForBothGridsAndBack) {
    MemoryGridCells grid(5, 3);
    const QString keys[] = {u"3000"_s, u"0"_s, u"3000"_s, u"1"_s};
    for (int r = 1; r <= 4; ++r)
        grid.setTextMatrix(r, 0, QString::number(r)), grid.setTextMatrix(r, 2, keys[r - 1]);
    auto order = SortOrder(grid, 2, 1, 4);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
    ApplyRowOrder(grid, 1, order);
    EXPECT_EQ(grid.TextMatrix(1, 0), u"2"_s);
    EXPECT_EQ(grid.TextMatrix(4, 2), u"3000"_s);
    ApplyRowOrder(grid, 1, SortOrder(grid, 0, 1, 4));
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(grid.TextMatrix(r, 0), QString::number(r));
    EXPECT_EQ(GridRowOfReading(grid, 4, 3), 3);
    ApplyRowOrder(grid, 1, {4, 3, 2, 1});
    EXPECT_EQ(GridRowOfReading(grid, 4, 3), 2);
    EXPECT_EQ(GridRowOfReading(grid, 4, 9), 0);
}

}  // namespace
}  // namespace readings
