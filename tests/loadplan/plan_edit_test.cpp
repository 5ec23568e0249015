// Re-timing and point deletion.
#include <gtest/gtest.h>

#include "loadplan/plan_edit.h"
#include "loadplan/plan_schedule.h"
#include "plan_tables.h"

namespace loadplan::testing {
namespace {

// Checks how a plan's elapsed times are recomputed from loads, speeds and holding times, and how
// deleting a point closes the gap and re-times what follows. The tables are small enough to work
// out by hand: a load step lasts its difference divided by the loading or unloading speed, and a
// stage's readings lie at its start plus their holding time. The deletion tests select a point
// through CurrentPoint, call DeletePoint and look at rows, counts and edit flags. Times are
// compared as text, since the table keeps them in fields of eight characters.
std::vector<QString> Times(std::initializer_list<const char16_t*> texts) {
    std::vector<QString> times;
    for (const auto* t : texts) times.push_back(QString::fromUtf16(t));
    return times;
}

// A consistent plan at loading speed 10 and unloading speed 20.
std::unique_ptr<record::LoadStageTable> ConsistentPlan() {
    return TableOf({{u"10", u"0", u"SJS", u"0"},
                    {u"10", u"5", u"SJE", u"5"},
                    {u"50", u"9", u"SJS", u"0"},
                    {u"50", u"14", u"SJE", u"5"},
                    {u"30", u"15", u"DWP", u"0"},
                    {u"10", u"16", u"XWS", u"0"},
                    {u"10", u"21", u"XWE", u"5"},
                    {u"30", u"23", u"UPP", u"0"},
                    {u"50", u"25", u"UPP", u"0"},
                    {u"90", u"29", u"SJS", u"0"},
                    {u"90", u"34", u"SJE", u"5"}});
}

TEST(RetimeSchedule, LeavesAConsistentPlanAndFollowsTheSpeeds) {
    auto table = ConsistentPlan();
    RetimeSchedule(*table, 10, 20);
    EXPECT_EQ(ElapsedTimes(*table, 11),
              Times({u"0", u"5", u"9", u"14", u"15", u"16", u"21", u"23", u"25", u"29", u"34"}));
    RetimeSchedule(*table, 20, 20);
    // Going from 10 to 50 now takes 40 / 20 = 2 minutes, so the second stage starts at 7 and ends
    // at 7 + 5 = 12. Unloading steps and holding times keep their length, and the gain adds up to
    // 6 minutes at the last point.
    EXPECT_EQ(ElapsedTimes(*table, 11),
              Times({u"0", u"5", u"7", u"12", u"13", u"14", u"19", u"20", u"21", u"23", u"28"}));
}

TEST(RetimeSchedule, StageReadingsAndLoneStages) {
    // An "XWE" point after an "XWM" point of its stage: the later points
    // are late by a minute until the next stage start puts them back.
    auto table = TableOf({{u"50", u"14", u"SJE", u"5"},
                          {u"30", u"15", u"DWP", u"0"},
                          {u"10", u"16", u"XWS", u"0"},
                          {u"10", u"17", u"XWM", u"1"},
                          {u"10", u"21", u"XWE", u"5"},
                          {u"30", u"23", u"UPP", u"0"},
                          {u"50", u"25", u"UPP", u"0"}});
    RetimeSchedule(*table, 10, 20);
    // The readings 17 and 21 are both counted from the stage start at 16, by holding times 1 and
    // 5. Each loading step of 20 then takes 2 minutes.
    EXPECT_EQ(ElapsedTimes(*table, 7), Times({u"14", u"15", u"16", u"17", u"21", u"23", u"25"}));

    // A lone "XWE" after an unloading step is laid out again from it.
    table = TableOf({{u"50", u"14", u"SJE", u"5"},
                     {u"30", u"15", u"DWP", u"0"},
                     {u"10", u"16", u"XWE", u"0"},
                     {u"30", u"18", u"UPP", u"0"}});
    RetimeSchedule(*table, 10, 20);
    EXPECT_EQ(ElapsedTimes(*table, 4), Times({u"14", u"15", u"16", u"18"}));
}

TEST(RetimeSchedule, PrecisionOfStageStartsAndDeviations) {
    // The stage start is held in single precision.
    auto table = TableOf({{u"10", u"0", u"SJM", u"0"},
                          {u"10", u"17.3", u"SJM", u"0"},
                          {u"10", u"99", u"SJM", u"1"},
                          {u"10", u"12.3", u"SJM", u"0"},
                          {u"10", u"3", u"SJM", u"5"}});
    RetimeSchedule(*table, 10, 20);
    // 17.3 in single precision is 17.2999992; adding 1 and cutting to the eight characters of the
    // field gives 18.29999. 12.3 becomes 12.3000002, and with 5 added it reads 17.30000. Holding
    // the start in double precision would change the first text.
    EXPECT_EQ(table->PointElapsedTime[2].view(), u"18.29999");
    EXPECT_EQ(table->PointElapsedTime[4].view(), u"17.30000");

    // A deviation of a nominal 0.01 falls on either side of the limit.
    table = TableOf({{u"0", u"0", u"SJM", u"0"}, {u"2.9", u"0.30", u"SJS", u"0"}});
    RetimeSchedule(*table, 10, 20);
    // At speed 10 the step of 2.9 takes 0.29 minutes against the stored 0.30, and the 12.4 below
    // takes 1.24 against 1.25. Both are 0.01 off on paper, yet the first is rewritten and the
    // second left alone, so a change in the order or precision of the arithmetic can flip either
    // result.
    EXPECT_EQ(Trimmed(table->PointElapsedTime[1]), u"0.289999"_s);
    table = TableOf({{u"0", u"0", u"SJM", u"0"}, {u"12.4", u"1.25", u"SJS", u"0"}});
    RetimeSchedule(*table, 10, 20);
    EXPECT_EQ(Trimmed(table->PointElapsedTime[1]), u"1.25"_s);
}

TEST(RetimeSchedule, EdgesOfTheTable) {
    // Nothing to do for 0 or 1 points; row 0 is never rewritten.
    auto table = TableOf({{u"10", u"7", u"SJS", u"3"}});
    RetimeSchedule(*table, 10, 20);
    EXPECT_EQ(table->PointElapsedTime[0].view(), u"7       ");
    table->PointCount = 0;
    RetimeSchedule(*table, 10, 20);
    EXPECT_EQ(table->PointElapsedTime[0].view(), u"7       ");

    // A full table: rows 1 to 999 are covered, row 1000 keeps its time.
    table = TableOf({});
    for (std::size_t i = 0; i < record::kPoints; ++i) {
        table->PointLoad[i].store(u"10");
        table->PointKind[i].store(u"SJM");
        table->PointHoldTime[i].store(u"0");
        table->PointElapsedTime[i].store(u"3");
    }
    // The rows share one load and the time 3, so a holding time of 1 moves a row to 4 if the pass
    // reaches it. Row 999 moves and row 1000 does not.
    table->PointHoldTime[999].store(u"1");
    table->PointHoldTime[1000].store(u"1");
    table->PointCount = CountPoints(*table);
    RetimeSchedule(*table, 10, 20);
    EXPECT_EQ(Trimmed(table->PointElapsedTime[999]), u"4"_s);
    EXPECT_EQ(Trimmed(table->PointElapsedTime[1000]), u"3"_s);
}

TEST(RetimeSchedule, ASpeedOfZeroNeverWritesAnUndefinedTime) {
    // A zero speed used as a divisor would give infinity or, between equal loads, not-a-number.
    for (const auto& speeds : {std::pair{0.0, 20.0}, std::pair{10.0, 0.0}, std::pair{0.0, 0.0}}) {
        auto table = ConsistentPlan();
        table->PointElapsedTime[6].store(u"2");  // forces the re-layout
        RetimeSchedule(*table, speeds.first, speeds.second);
        for (int i = 0; i < 11; ++i) {
            const QString text = Trimmed(table->PointElapsedTime[static_cast<std::size_t>(i)]);
            EXPECT_FALSE(text.contains(u"inf"_s) || text.contains(u"nan"_s) || text.contains(u'E') ||
                         text.contains(u'e'))
                << text.toStdString();
        }
    }
    // Without an unloading speed the lone "XWE" follows its predecessor by
    // its holding time alone.
    auto table =
        TableOf({{u"50", u"14", u"SJE", u"5"}, {u"30", u"15", u"DWP", u"0"}, {u"10", u"16", u"XWE", u"0"}});
    RetimeSchedule(*table, 10, 0);
    // With an unloading speed of 20 the same point came out at 16; here the way from 30 down to 10
    // takes no time.
    EXPECT_EQ(ElapsedTimes(*table, 3), Times({u"14", u"15", u"15"}));
}

// The plan of the deletion cases (loading speed 10, unloading speed 20).
std::unique_ptr<record::LoadStageTable> TwelvePointPlan() {
    auto table = TableOf({{u"10", u"0", u"SJS", u"0"},
                          {u"10", u"5", u"SJE", u"5"},
                          {u"50", u"9", u"SJS", u"0"},
                          {u"50", u"10", u"SJM", u"1"},
                          {u"50", u"14", u"SJE", u"5"},
                          {u"30", u"15", u"DWP", u"0"},
                          {u"10", u"16", u"XWS", u"0"},
                          {u"10", u"21", u"XWE", u"5"},
                          {u"30", u"23", u"UPP", u"0"},
                          {u"50", u"25", u"UPP", u"0"},
                          {u"90", u"29", u"SJS", u"0"},
                          {u"90", u"34", u"SJE", u"5"}});
    table->TotalTestTime = 34;
    return table;
}

class DeletePointTest : public ::testing::Test {
protected:
    // The point to delete is handed over in CurrentPoint, not as an argument. The speeds are those
    // the plan was laid out with, so a changed time comes from the deletion and not from the
    // speeds.
    DeleteOutcome remove(int point) {
        table->CurrentPoint = static_cast<std::int16_t>(point);
        return DeletePoint(*table, planEdited, state, 10, 20);
    }
    std::unique_ptr<record::LoadStageTable> table = TwelvePointPlan();
    std::int16_t planEdited = 0;
    LoadPlanState state;
};

TEST_F(DeletePointTest, TheEndOfAStageBringsTheLaterPointsForward) {
    // Point 4 closed the second stage at 14; without it the stage ends with the reading at 10. The
    // DWP step follows at 10 + 20 / 20 = 11, and the later points and the total come 4 minutes
    // forward.
    EXPECT_EQ(remove(4), DeleteOutcome::Deleted);
    EXPECT_EQ(RowsOf(*table, 12), (std::vector<Row>{
                                      {u"10"_s, u"0"_s, u"SJS"_s, u""_s, u"0"_s},
                                      {u"10"_s, u"5"_s, u"SJE"_s, u""_s, u"5"_s},
                                      {u"50"_s, u"9"_s, u"SJS"_s, u""_s, u"0"_s},
                                      {u"50"_s, u"10"_s, u"SJM"_s, u""_s, u"1"_s},
                                      {u"30"_s, u"11"_s, u"DWP"_s, u""_s, u"0"_s},
                                      {u"10"_s, u"12"_s, u"XWS"_s, u""_s, u"0"_s},
                                      {u"10"_s, u"17"_s, u"XWE"_s, u""_s, u"5"_s},
                                      {u"30"_s, u"19"_s, u"UPP"_s, u""_s, u"0"_s},
                                      {u"50"_s, u"21"_s, u"UPP"_s, u""_s, u"0"_s},
                                      {u"90"_s, u"25"_s, u"SJS"_s, u""_s, u"0"_s},
                                      {u"90"_s, u"30"_s, u"SJE"_s, u""_s, u"5"_s},
                                      {},
                                  }));
    EXPECT_EQ(planEdited, 1);
    EXPECT_EQ(state.SuppressRebuild, -1);
    EXPECT_EQ(table->PointCount, 11);
    EXPECT_EQ(table->TotalTestTime, 30.0f);
    EXPECT_EQ(table->CurrentPoint, 4);  // the window steps back afterwards
}

TEST_F(DeletePointTest, InsideAndStartOfAStage) {
    remove(3);
    const auto insideStage = RowsOf(*table, 12);
    EXPECT_EQ(ElapsedTimes(*table, 11),
              Times({u"0", u"5", u"9", u"14", u"15", u"16", u"21", u"23", u"25", u"29", u"34"}));

    // The "SJM" after a deleted "SJS" starts the stage and is re-timed.
    table = TwelvePointPlan();
    // Row 3 moves up, takes the code SJS and the holding time 0, and goes from 10 back to 9, which
    // is 5 + 40 / 10. The outcome is the same plan that deleting the reading itself gives.
    remove(2);
    EXPECT_EQ(RowOf(*table, 2), (Row{u"50"_s, u"9"_s, u"SJS"_s, u""_s, u"0"_s}));
    EXPECT_EQ(RowsOf(*table, 12), insideStage);
}

TEST_F(DeletePointTest, TheLastAndTheFirstPoint) {
    remove(11);
    EXPECT_EQ(ElapsedTimes(*table, 11),
              Times({u"0", u"5", u"9", u"10", u"14", u"15", u"16", u"21", u"23", u"25", u"29"}));
    EXPECT_EQ(RowOf(*table, 11), Row{});
    EXPECT_TRUE(IsBlank(table->PointKind[11]));
    EXPECT_EQ(table->PointCount, 11);
    EXPECT_EQ(table->TotalTestTime, 29.0f);

    table = TwelvePointPlan();
    remove(0);
    // The new first row keeps its code SJE and its time 5; the plan is not set back to begin at 0.
    EXPECT_EQ(RowOf(*table, 0), (Row{u"10"_s, u"5"_s, u"SJE"_s, u""_s, u"5"_s}));
    EXPECT_EQ(table->PointElapsedTime[0].view(), u" 5      ");  // the moved time keeps its blank
}

TEST_F(DeletePointTest, AStageStartOfTheInitialLoad) {
    remove(6);  // "XWS" followed by "XWE": no code repaired
    EXPECT_EQ(RowOf(*table, 6), (Row{u"10"_s, u"20"_s, u"XWE"_s, u""_s, u"5"_s}));
    // The XWE lands at 15 + 5 = 20, its holding time after the DWP point, and the points after it
    // come one minute forward.
    EXPECT_EQ(ElapsedTimes(*table, 11),
              Times({u"0", u"5", u"9", u"10", u"14", u"15", u"20", u"22", u"24", u"28", u"33"}));
}

TEST_F(DeletePointTest, MovedTimesKeepTheirBlankUntilRetimed) {
    remove(1);
    // The move brings this time to 4, which already fits 40 / 10 minutes after row 0, so its text
    // is not written again and keeps the blank. The rows after it are rewritten by the re-timing
    // and lose theirs.
    EXPECT_EQ(table->PointElapsedTime[1].view(), u" 4      ");
    EXPECT_EQ(ElapsedTimes(*table, 11),
              Times({u"0", u"4", u"5", u"9", u"10", u"11", u"16", u"18", u"20", u"24", u"29"}));
    for (std::size_t i = 2; i < 11; ++i) EXPECT_NE(table->PointElapsedTime[i].view()[0], u' ') << i;
}

TEST_F(DeletePointTest, NoCurrentPointChangesNothing) {
    // Thirteen rows take in the empty one after the last point, so a write just past the end would
    // show.
    const auto before = RowsOf(*table, 13);
    for (int point : {-1, 12, 500, 1000}) {
        EXPECT_EQ(remove(point), DeleteOutcome::NotAPoint) << point;
        EXPECT_EQ(RowsOf(*table, 13), before);
        EXPECT_EQ(table->PointCount, 12);
        EXPECT_EQ(planEdited, 0);
        EXPECT_EQ(state.SuppressRebuild, 0);
    }
    table = TableOf({});
    EXPECT_EQ(remove(0), DeleteOutcome::NotAPoint);
    EXPECT_EQ(CountPoints(*table), 0);
    EXPECT_EQ(planEdited, 0);
}

TEST_F(DeletePointTest, APointCountNotYetCountedWritesNoEmptyRow) {
    table->PointCount = 15;  // raised by the readings side, rows 12 to 14 empty
    // 13 is below PointCount, yet its row is empty: what the row holds decides, not the stored
    // count.
    EXPECT_EQ(remove(13), DeleteOutcome::NotAPoint);
    EXPECT_EQ(CountPoints(*table), 12);
    EXPECT_EQ(planEdited, 0);
    EXPECT_EQ(remove(10), DeleteOutcome::Deleted);
    EXPECT_EQ(CountPoints(*table), 11);
    for (std::size_t i = 11; i < 16; ++i) EXPECT_TRUE(IsBlank(table->PointElapsedTime[i])) << i;
    // The stage has lost its start, so its end lies 5 minutes after the UPP point at 25.
    EXPECT_EQ(RowOf(*table, 10), (Row{u"90"_s, u"30"_s, u"SJE"_s, u""_s, u"5"_s}));
}

TEST_F(DeletePointTest, APlanOfOnePointKeepsIt) {
    table = TableOf({{u"10", u"0", u"SJS", u"0"}});
    EXPECT_EQ(remove(0), DeleteOutcome::KeptOnePoint);
    // The plan counts as edited although its single row stays as it was.
    EXPECT_EQ(planEdited, 1);
    EXPECT_EQ(table->PointCount, 1);
    EXPECT_EQ(RowOf(*table, 0), (Row{u"10"_s, u"0"_s, u"SJS"_s, u""_s, u"0"_s}));
}

TEST_F(DeletePointTest, AFullTable) {
    table = TableOf({});
    for (std::size_t i = 0; i < record::kPoints; ++i) {
        table->PointLoad[i].store(u"10");
        // Time and holding time are both the row number, which fits the readings of one stage
        // begun at 0. Re-timing therefore has nothing to correct, and after a deletion a row's
        // time tells which row it came from.
        table->PointElapsedTime[i].store(QString::number(i));
        table->PointKind[i].store(u"SJM");
        table->PointHoldTime[i].store(QString::number(i));
    }
    table->PointCount = CountPoints(*table);
    ASSERT_EQ(table->PointCount, 1000);
    // The index equals PointCount, which is refused in a shorter plan, but here the row is filled:
    // the table has 1001 rows while the count stops at 1000.
    remove(1000);
    EXPECT_TRUE(IsBlank(table->PointElapsedTime[1000]));
    // The stored count goes down by one to 999, while a fresh count finds rows 0 to 999 filled and
    // gives 1000. The count is therefore taken afresh before the next deletion.
    EXPECT_EQ(table->PointCount, 999);
    EXPECT_EQ(CountPoints(*table), 1000);

    table->PointLoad[1000].store(u"10");
    table->PointElapsedTime[1000].store(u"1000");
    table->PointCount = CountPoints(*table);
    remove(500);
    EXPECT_EQ(Trimmed(table->PointElapsedTime[500]), u"501"_s);
    EXPECT_EQ(Trimmed(table->PointElapsedTime[999]), u"1000"_s);  // the new last point, outside the pass
    EXPECT_TRUE(IsBlank(table->PointLoad[1000]));
    EXPECT_EQ(CountPoints(*table), 1000);
}

}  // namespace
}  // namespace loadplan::testing
