// The load-stage table generator.
#include <gtest/gtest.h>

#include <cmath>

#include "loadplan/plan_schedule.h"
#include "loadplan/stage_generator.h"
#include "plan_tables.h"
#include "platform/draw/palette.h"

namespace loadplan::testing {
namespace {

// State, table and boxes carry over from one run to the next within a test, which is why several
// tests reset the boxes or rely on what an earlier run left.
class GeneratorTest : public ::testing::Test {
protected:
    // -1 switches the automatic speeds on: the speeds are then worked out from the maximum load,
    // whatever the boxes hold.
    GeneratorTest() { state.AutoSpeeds = -1; }
    // Generates into the shared table, then counts its points from the rows. The count is taken
    // even when an edited plan leaves the table as it was.
    GeneratorResult run(std::int16_t planEdited = 0) {
        auto result = Kakunou(boxes, planEdited, state, *table);
        table->PointCount = CountPoints(*table);
        return result;
    }
    PlanBoxes boxes = FourLevelPlanBoxes();
    LoadPlanState state;
    std::unique_ptr<record::LoadStageTable> table = std::make_unique<record::LoadStageTable>();
};

TEST_F(GeneratorTest, FourLevelPlanComesOutRowForRow) {
    // The columns are load, elapsed time, kind, step and reading time. Level 1 starts at 15.0 + 70
    // / 30 = 17.3, the loading transition being rounded to a tenth; the way back takes 70 / 60
    // unrounded and gives 32.3 + 1.16666 = 33.46666. After its own readings a level from 1 up goes
    // down through the lower levels to level 0 and, unless it is the last, back up to itself. That
    // makes 16 virgin rows and 6, 11 and 7 rows of cycles: 40.
    const std::vector<Row> expected = {
        {u"30"_s, u"0"_s, u"SJS"_s, u"0"_s, u"0"_s},
        {u"30"_s, u"1.0"_s, u"SJM"_s, u"1"_s, u"1"_s},
        {u"30"_s, u"5.0"_s, u"SJM"_s, u"4"_s, u"5"_s},
        {u"30"_s, u"15.0"_s, u"SJE"_s, u"10"_s, u"15"_s},
        {u"100"_s, u"17.3"_s, u"SJS"_s, u"0"_s, u"0"_s},
        {u"100"_s, u"18.3"_s, u"SJM"_s, u"1"_s, u"1"_s},
        {u"100"_s, u"22.3"_s, u"SJM"_s, u"4"_s, u"5"_s},
        {u"100"_s, u"32.3"_s, u"SJE"_s, u"10"_s, u"15"_s},
        {u"30"_s, u"33.46666"_s, u"XWS"_s, u"0"_s, u"0"_s},
        {u"30"_s, u"35.46666"_s, u"XWM"_s, u"2"_s, u"2"_s},
        {u"30"_s, u"37.46666"_s, u"XWE"_s, u"4"_s, u"4"_s},
        {u"100"_s, u"39.76665"_s, u"UPP"_s, u""_s, u"0"_s},
        {u"100"_s, u"41.76665"_s, u"UPP"_s, u"2"_s, u"2"_s},
        {u"100"_s, u"43.76665"_s, u"UPP"_s, u"4"_s, u"4"_s},
        {u"200"_s, u"47.1"_s, u"SJS"_s, u"0"_s, u"0"_s},
        {u"200"_s, u"48.1"_s, u"SJM"_s, u"1"_s, u"1"_s},
        {u"200"_s, u"52.1"_s, u"SJM"_s, u"4"_s, u"5"_s},
        {u"200"_s, u"62.1"_s, u"SJE"_s, u"10"_s, u"15"_s},
        {u"100"_s, u"63.76666"_s, u"DWP"_s, u"0"_s, u"0"_s},
        {u"100"_s, u"66.76666"_s, u"DWP"_s, u"3"_s, u"3"_s},
        {u"30"_s, u"67.93332"_s, u"XWS"_s, u"0"_s, u"0"_s},
        {u"30"_s, u"69.93332"_s, u"XWM"_s, u"2"_s, u"2"_s},
        {u"30"_s, u"71.93332"_s, u"XWE"_s, u"4"_s, u"4"_s},
        {u"100"_s, u"74.23331"_s, u"UPP"_s, u""_s, u"0"_s},
        {u"100"_s, u"76.23331"_s, u"UPP"_s, u"2"_s, u"2"_s},
        {u"100"_s, u"78.23331"_s, u"UPP"_s, u"4"_s, u"4"_s},
        {u"200"_s, u"81.53330"_s, u"UPP"_s, u""_s, u"0"_s},
        {u"200"_s, u"83.5333"_s, u"UPP"_s, u"2"_s, u"2"_s},
        {u"200"_s, u"85.5333"_s, u"UPP"_s, u"4"_s, u"4"_s},
        {u"300"_s, u"88.8"_s, u"SJS"_s, u"0"_s, u"0"_s},
        {u"300"_s, u"89.8"_s, u"SJM"_s, u"1"_s, u"1"_s},
        {u"300"_s, u"93.8"_s, u"SJM"_s, u"4"_s, u"5"_s},
        {u"300"_s, u"103.8"_s, u"SJE"_s, u"10"_s, u"15"_s},
        {u"200"_s, u"105.4666"_s, u"DWP"_s, u"0"_s, u"0"_s},
        {u"200"_s, u"108.4666"_s, u"DWP"_s, u"3"_s, u"3"_s},
        {u"100"_s, u"110.1332"_s, u"DWP"_s, u"0"_s, u"0"_s},
        {u"100"_s, u"113.1332"_s, u"DWP"_s, u"3"_s, u"3"_s},
        {u"30"_s, u"114.2998"_s, u"XWS"_s, u""_s, u"0"_s},
        {u"30"_s, u"116.2998"_s, u"XWM"_s, u"2"_s, u"2"_s},
        {u"30"_s, u"118.2998"_s, u"XWE"_s, u"4"_s, u"4"_s},
    };
    const auto result = run();
    // One row more than the plan is compared, so the row after the last point must be blank.
    EXPECT_EQ(RowsOf(*table, 41), [&] {
        auto rows = expected;
        rows.push_back({});
        return rows;
    }());
    EXPECT_EQ(table->PointCount, 40);
    // The total keeps the precision of the last row's text, 118.2998, while the label rounds it to
    // one decimal.
    EXPECT_EQ(table->TotalTestTime, 118.2998f);
    EXPECT_EQ(result.totalLabel, u"118.3"_s);
    EXPECT_EQ(result.banner, Banner::NotEdited);
    EXPECT_EQ(result.speeds[0], u"30.0"_s);
    EXPECT_EQ(result.speeds[1], u"60.0"_s);
    EXPECT_EQ(table->MaxLoad, 300.0f);
    EXPECT_EQ(state.LevelCount, 4);
    EXPECT_EQ(state.ReadingsPerLevel[0], 4);
    EXPECT_EQ(state.ReloadReadingCount, 3);
    EXPECT_EQ(state.UnloadReadingCount, 2);
    // Every field of a point row is padded to its width; the empty steps
    // and the rows after the plan hold blanks.
    EXPECT_EQ(table->PointElapsedTime[11].view(), u"39.76665");
    EXPECT_EQ(table->PointTimeStep[11].view(), u"        ");
    EXPECT_EQ(table->PointKind[0].view(), u"SJS ");
    EXPECT_EQ(table->PointKind[40].view(), u"    ");
}

TEST_F(GeneratorTest, AnEditedPlanOnlySetsTheBanner) {
    run();
    const auto before = RowsOf(*table, 41);
    // A rebuild would raise the maximum to 400 and change the last level's rows, so the
    // comparisons below fail if the edited plan is generated again.
    boxes.levels[3] = u"400"_s;
    auto edited = run(1);
    EXPECT_EQ(edited.banner, Banner::Edited);
    EXPECT_FALSE(edited.rebuilt);
    EXPECT_EQ(RowsOf(*table, 41), before);
    EXPECT_EQ(table->MaxLoad, 300.0f);
    EXPECT_EQ(state.LevelCount, 4);
    EXPECT_EQ(BannerColor(edited.banner), platform::draw::kRed);
    EXPECT_EQ(BannerText(edited.banner), u"この荷重段階は、追加削除編集しています。"_s);
    // Any other value leaves even the banner alone.
    EXPECT_EQ(run(2).banner, Banner::Unchanged);
    EXPECT_EQ(RowsOf(*table, 41), before);
}

TEST_F(GeneratorTest, LevelsCountUpToTheFirstEmptyOrZeroBox) {
    struct Case {
        std::vector<const char16_t*> levels;
        int count;
    };
    // A text without a leading number, such as "abc", ends the levels as a 0 does.
    const Case cases[] = {
        {{u"0"}, 1},                 // level 0 may be a load of 0
        {{u"0.0"}, 0},               // but not written as 0.0
        {{u""}, 0},                  //
        {{u"  "}, 1},                // blanks are not empty
        {{u"30", u"0", u"100"}, 1},  // a gap ends the levels
        {{u"30", u"", u"100"}, 1},
        {{u"30", u"abc"}, 1},
        {{u"30", u"100", u"200"}, 3},
    };
    for (const auto& c : cases) {
        // Clears all the boxes first, or the levels of a longer case would still stand behind a
        // shorter one.
        boxes.levels = {};
        for (std::size_t k = 0; k < c.levels.size(); ++k) boxes.levels[k] = QString::fromUtf16(c.levels[k]);
        run();
        EXPECT_EQ(state.LevelCount, c.count) << QString::fromUtf16(c.levels[0]).toStdString();
    }
}

// Without a level there is no load to take a maximum from, so the old one stays, and the speeds
// come back empty although the automatic speeds are on.
TEST_F(GeneratorTest, APlanWithoutLevelsHasNoPointsAndKeepsItsMaximum) {
    table->MaxLoad = 123;
    boxes.levels = {};
    const auto result = run();
    EXPECT_EQ(table->PointCount, 0);
    EXPECT_EQ(table->MaxLoad, 123.0f);
    EXPECT_EQ(result.speeds[0], QString());
    EXPECT_EQ(result.speeds[1], QString());
    EXPECT_EQ(result.totalLabel, u"0.0"_s);
    EXPECT_EQ(table->TotalTestTime, 0.0f);
}

TEST_F(GeneratorTest, APlanOfOneLevelEndsWithoutANegativeTransition) {
    boxes.levels = {u"50"_s};
    run();
    // The final stage stays at the same load, so its transition is 0 and it starts at the time of
    // the last virgin reading. The virgin times are written with one decimal, the others as plain
    // numbers: 15.0 is followed by 15.
    EXPECT_EQ(RowsOf(*table, 7), (std::vector<Row>{
                                     {u"50"_s, u"0"_s, u"SJS"_s, u"0"_s, u"0"_s},
                                     {u"50"_s, u"1.0"_s, u"SJM"_s, u"1"_s, u"1"_s},
                                     {u"50"_s, u"5.0"_s, u"SJM"_s, u"4"_s, u"5"_s},
                                     {u"50"_s, u"15.0"_s, u"SJE"_s, u"10"_s, u"15"_s},
                                     {u"50"_s, u"15"_s, u"XWS"_s, u""_s, u"0"_s},
                                     {u"50"_s, u"17"_s, u"XWM"_s, u"2"_s, u"2"_s},
                                     {u"50"_s, u"19"_s, u"XWE"_s, u"4"_s, u"4"_s},
                                 }));
}

TEST_F(GeneratorTest, ConfirmationLoadsHaveNoCycle) {
    // A middle level: level 2 follows level 1 directly, by the loading
    // transition from 100 to 200.
    boxes.confirm[1] = true;
    run();
    EXPECT_EQ(RowOf(*table, 7), (Row{u"100"_s, u"32.3"_s, u"SJE"_s, u"10"_s, u"15"_s}));
    // 100 / 30 rounds to 3.3, and 32.3 + 3.3 = 35.6. Row 12 is then the first step down from level
    // 2: 35.6 + 15 + 100 / 60 = 52.26666.
    EXPECT_EQ(RowOf(*table, 8), (Row{u"200"_s, u"35.6"_s, u"SJS"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(RowOf(*table, 12), (Row{u"100"_s, u"52.26666"_s, u"DWP"_s, u"0"_s, u"0"_s}));

    // The maximum level: no unloading steps, the final stage follows with
    // the transition from level 1 to level 0.
    boxes.confirm = {};
    boxes.confirm[3] = true;
    run();
    EXPECT_EQ(RowOf(*table, 32), (Row{u"300"_s, u"103.8"_s, u"SJE"_s, u"10"_s, u"15"_s}));
    // 103.8 + 70 / 60 = 104.9666. The two unloading steps at 200 and 100, of two readings each,
    // fall away, which leaves 40 - 4 = 36 points.
    EXPECT_EQ(RowOf(*table, 33), (Row{u"30"_s, u"104.9666"_s, u"XWS"_s, u""_s, u"0"_s}));
    EXPECT_EQ(table->PointCount, 36);
}

TEST_F(GeneratorTest, HistoryCountsShapeTheCycles) {
    // No reloading times: cycles of unloading steps only.
    boxes.reload = {};
    run();
    EXPECT_EQ(state.ReloadReadingCount, 0);
    // 16 virgin rows, then the unloading steps: one for level 2 and two for level 3, with two
    // readings each. The stages at level 0 take the reloading times, so they vanish with the way
    // back up.
    EXPECT_EQ(table->PointCount, 16 + 2 + 4);
    for (int i = 0; i < table->PointCount; ++i) {
        const QString k = Trimmed(table->PointKind[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(k.startsWith(u"SJ"_s) || k == u"DWP"_s) << i;
    }
    // No unloading times: no unloading steps.
    boxes = FourLevelPlanBoxes();
    boxes.unload = {};
    run();
    // The same three unloading steps of two readings are the 6 rows missing here.
    EXPECT_EQ(table->PointCount, 40 - 6);
    // History rows stop at the first zero after ①.
    boxes = FourLevelPlanBoxes();
    // The zero in the first box is a reading; the second zero ends the list, so the 6 behind it is
    // not used.
    boxes.unload = {u"0"_s, u"3"_s, u"0"_s, u"6"_s};
    run();
    EXPECT_EQ(state.UnloadReadingCount, 2);
}

TEST_F(GeneratorTest, StagesOfOneReading) {
    // Without individual rows, row 0 of the intervals serves all the levels.
    boxes.readings[0] = {u"0"_s};
    boxes.reload = {u"0"_s};
    run();
    EXPECT_EQ(state.ReadingsPerLevel[0], 1);
    // A stage with a single reading has one row for both its start and its end: the virgin stage
    // marks it as the start, SJS, the stage at level 0 as the end, XWE.
    EXPECT_EQ(RowsOf(*table, 5), (std::vector<Row>{
                                     {u"30"_s, u"0"_s, u"SJS"_s, u"0"_s, u"0"_s},
                                     {u"100"_s, u"2.3"_s, u"SJS"_s, u"0"_s, u"0"_s},
                                     {u"30"_s, u"3.466666"_s, u"XWE"_s, u"0"_s, u"0"_s},
                                     {u"100"_s, u"5.766665"_s, u"UPP"_s, u"0"_s, u"0"_s},
                                     {u"200"_s, u"9.1"_s, u"SJS"_s, u"0"_s, u"0"_s},
                                 }));
}

TEST_F(GeneratorTest, OneIntervalRowPerLevel) {
    boxes.individualRows = true;
    boxes.readings[0] = {u"0"_s};  // only ①: level 0 has no virgin stage
    boxes.readings[1] = {u"0"_s, u"2"_s};
    boxes.readings[2] = {u"0"_s, u"0"_s, u""_s, u"9"_s};  // a 0 counts, an empty box stops
    boxes.readings[3] = {u"0"_s, u"1"_s, u"5"_s};
    run();
    EXPECT_EQ(state.ReadingsPerLevel[0], 0);
    EXPECT_EQ(state.ReadingsPerLevel[1], 2);
    EXPECT_EQ(state.ReadingsPerLevel[2], 2);
    EXPECT_EQ(state.ReadingsPerLevel[3], 3);
    // Level 1's first reading has no point before it: its elapsed time
    // stays empty and the next counts from 0; both count as points.
    EXPECT_EQ(RowOf(*table, 0), (Row{u"100"_s, u""_s, u"SJS"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(RowOf(*table, 1), (Row{u"100"_s, u"2.0"_s, u"SJE"_s, u"2"_s, u"2"_s}));
    EXPECT_EQ(RowOf(*table, 2), (Row{u"30"_s, u"3.166666"_s, u"XWS"_s, u"0"_s, u"0"_s}));
    // An empty elapsed time does not end the count, or row 0 would already have stopped it at 0.
    EXPECT_GT(table->PointCount, 20);
}

TEST_F(GeneratorTest, SpeedsTypedOrAutomatic) {
    // Typed speeds stay while the automatic speeds are off; a speed of 0
    // leaves every loading transition at 0.
    state.AutoSpeeds = 0;
    boxes.speeds = {u"0"_s, u"60"_s};
    auto result = run();
    EXPECT_EQ(result.speeds[0], u"0"_s);
    EXPECT_EQ(result.speeds[1], u"60"_s);
    // With a speed of 0 the transition counts as 0 instead of being divided out, so level 1 starts
    // at the 15.0 where level 0 ended. Unloading still takes its time: row 11 is at 30 + 70 / 60 +
    // 4 = 35.16666.
    EXPECT_EQ(RowOf(*table, 4).elapsed, u"15.0"_s);
    EXPECT_EQ(RowOf(*table, 11).elapsed, u"35.16666"_s);
    // Empty boxes get the defaults even then.
    boxes.speeds = {QString(), u"7"_s};
    result = run();
    EXPECT_EQ(result.speeds[0], u"30.0"_s);
    EXPECT_EQ(result.speeds[1], u"7"_s);
    // With the automatic speeds on, typed speeds are replaced.
    state.AutoSpeeds = -1;
    result = run();
    EXPECT_EQ(result.speeds[1], u"60.0"_s);

    // A tenth and a fifth of the maximum load, with one decimal. Small loads can round to a speed
    // of 0.0: 0.04 does, while 0.08 becomes 0.1.
    EXPECT_EQ(DefaultSpeeds(100), (std::array<QString, 2>{u"10.0"_s, u"20.0"_s}));
    EXPECT_EQ(DefaultSpeeds(55), (std::array<QString, 2>{u"5.5"_s, u"11.0"_s}));
    EXPECT_EQ(DefaultSpeeds(0.4), (std::array<QString, 2>{u"0.0"_s, u"0.1"_s}));
}

TEST_F(GeneratorTest, LoadsWithTrailingTextAndAFixedMaximum) {
    boxes.levels[1] = u"100kN"_s;
    state.MaxLoadFixed = 1;
    table->MaxLoad = 999;
    run();
    // The virgin rows keep the load as typed, while the cycle rows write the number read from it.
    // The fixed maximum of 999 is not replaced by the plan's 300.
    EXPECT_EQ(RowOf(*table, 4).load, u"100kN"_s);
    EXPECT_EQ(RowOf(*table, 11).load, u"100"_s);
    EXPECT_EQ(table->MaxLoad, 999.0f);
}

TEST_F(GeneratorTest, TheLargestPlanStaysInsideTheTable) {
    for (int k = 0; k < 12; ++k) {
        boxes.levels[static_cast<std::size_t>(k)] = QString::number(10 * (k + 1));
        boxes.readings[0][static_cast<std::size_t>(k)] = QString::number(k * 2);
    }
    for (int n = 0; n < 6; ++n) {
        boxes.reload[static_cast<std::size_t>(n)] = QString::number(n);
        boxes.unload[static_cast<std::size_t>(n)] = QString::number(n);
    }
    run();
    // 12 levels of 12 readings give 144 virgin rows. With 6 readings a stage, the 11 cycles add 55
    // unloading stages, 11 stages at level 0 and 55 reloading stages, the last level having none:
    // 144 + 330 + 66 + 330 = 870.
    EXPECT_EQ(table->PointCount, 870);
    for (int i = 0; i < table->PointCount; ++i) {
        const QString elapsed = RowOf(*table, i).elapsed;
        // The letters would show an exponent or a value such as inf or nan in the time field.
        EXPECT_FALSE(elapsed.contains(u'e') || elapsed.contains(u'E') || elapsed.contains(u'n')) << i;
    }
}

TEST_F(GeneratorTest, ALoadBeyondSinglePrecisionWritesNoUndefinedTime) {
    // 1E39 is above the largest float, about 3.4E38, so the maximum becomes infinite. The level
    // still counts, and its transitions must not put inf or nan into the times.
    boxes.levels[3] = u"1E39"_s;
    run();
    EXPECT_EQ(state.LevelCount, 4);
    EXPECT_TRUE(std::isinf(table->MaxLoad));
    for (int i = 0; i < table->PointCount; ++i) {
        const QString elapsed = RowOf(*table, i).elapsed;
        EXPECT_FALSE(elapsed.contains(u'e') || elapsed.contains(u'E') || elapsed.contains(u'n')) << i;
    }
}

TEST(IntervalPresets, SelectingAModeWritesColumnOne) {
    PlanBoxes boxes;
    boxes.levels = {u"30"_s, u"100"_s, u"200"_s};
    boxes.readings[1][0] = u"5"_s;
    boxes.readings[2][1] = u"3"_s;
    // The edits are returned, not made: the second call still finds the 5 in (1, 0) and nothing in
    // (2, 0). Row 0 gets its first column only; in the later rows the first column is set to a
    // preset and the second one only where it is empty.
    const auto individual = IntervalPresetEdits(boxes, true);
    ASSERT_EQ(individual.size(), 4u);
    EXPECT_EQ(individual[0].row, 0);
    EXPECT_EQ(individual[0].text, u"0"_s);
    EXPECT_EQ(individual[1].row, 1);
    EXPECT_EQ(individual[1].column, 0);
    EXPECT_EQ(individual[2].column, 1);  // (1, 1) was empty
    EXPECT_EQ(individual[3].row, 2);     // (2, 0); (2, 1) holds 3
    const auto same = IntervalPresetEdits(boxes, false);
    ASSERT_EQ(same.size(), 2u);  // (0, 0) := "0", (1, 0) emptied; (2, 0) is empty already
    EXPECT_EQ(same[1].text, QString());
}

TEST(BuildStageTable, BuildsThePlanOfARecord) {
    record::LoadPlanInput input;
    const PlanBoxes boxes = FourLevelPlanBoxes();
    // Stores all twelve rows, the empty ones too, so the record holds the same plan as the boxes
    // and must give the same 40 points.
    for (std::size_t k = 0; k < 12; ++k) {
        input.LevelLoads[k].store(boxes.levels[k]);
        for (std::size_t n = 0; n < 12; ++n) input.LevelReadingTimes[k][n].store(boxes.readings[k][n]);
    }
    for (std::size_t n = 0; n < 6; ++n) {
        input.ReloadReadingTimes[n].store(boxes.reload[n]);
        input.UnloadReadingTimes[n].store(boxes.unload[n]);
    }
    input.LoadingSpeed.store(u"15");
    input.UnloadingSpeed.store(u"60");
    auto table = std::make_unique<record::LoadStageTable>();
    table->CurrentPoint = 7;
    // With true the automatic speeds win over the stored 15, and the speeds used are returned. The
    // rebuild must leave CurrentPoint alone.
    EXPECT_EQ(BuildStageTable(input, true, *table), (std::array<QString, 2>{u"30.0"_s, u"60.0"_s}));
    EXPECT_EQ(table->PointCount, 40);
    EXPECT_EQ(RowOf(*table, 39).elapsed, u"118.2998"_s);
    EXPECT_EQ(table->CurrentPoint, 7);
    // The stored speeds, when asked for: 70 / 15 = 4.7 to level 1.
    EXPECT_EQ(BuildStageTable(input, false, *table), (std::array<QString, 2>{u"15"_s, u"60"_s}));
    EXPECT_EQ(RowOf(*table, 4).elapsed, u"19.7"_s);
    // "個別設定" presets column ① and ② of every entered level; a
    // confirmation flag of -1 (a record written elsewhere) ticks its box.
    input.IntervalMode = 1;
    input.ConfirmLoadFlags[2] = -1;
    const PlanBoxes opened = BoxesFromRecord(input);
    EXPECT_TRUE(opened.individualRows);
    EXPECT_TRUE(opened.confirm[2]);
    EXPECT_FALSE(opened.confirm[1]);
    EXPECT_EQ(opened.readings[3][0], u"0"_s);
    EXPECT_EQ(opened.readings[3][1], u"0"_s);
    // Level 4 has no load, so the preset passes it by and its boxes stay empty.
    EXPECT_EQ(opened.readings[4][0], QString());
}

}  // namespace
}  // namespace loadplan::testing
