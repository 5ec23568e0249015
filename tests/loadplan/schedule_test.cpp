// The point count and the moves of the current point.
#include <gtest/gtest.h>

#include "loadplan/plan_schedule.h"
#include "plan_tables.h"

namespace loadplan::testing {
namespace {

// Builds small plans in memory and checks how points are counted, how the current point moves and
// which texts are shown for it. PlanOf fills the rows first and then stores the result of
// CountPoints, which the moves rely on to find the ends. Filling 1001 rows therefore gives a
// PointCount of 1000, the full-table case.
std::unique_ptr<record::LoadStageTable> PlanOf(int points) {
    auto table = TableOf({});
    for (int i = 0; i < points; ++i) {
        table->PointLoad[static_cast<std::size_t>(i)].store(u"10");
        table->PointElapsedTime[static_cast<std::size_t>(i)].store(QString::number(i));
        table->PointKind[static_cast<std::size_t>(i)].store(u"SJM ");
    }
    table->PointCount = CountPoints(*table);
    return table;
}

TEST(CountPoints, CountsRowsBeforeTheFirstRowWithoutLoadAndTime) {
    EXPECT_EQ(CountPoints(*PlanOf(0)), 0);
    EXPECT_EQ(CountPoints(*PlanOf(40)), 40);
    EXPECT_EQ(CountPoints(*PlanOf(1000)), 1000);
    EXPECT_EQ(CountPoints(*PlanOf(1001)), 1000);  // row 1000 lies outside the count

    auto table = PlanOf(10);
    table->PointElapsedTime[3].store(u"");  // a load alone still counts
    EXPECT_EQ(CountPoints(*table), 10);
    // Both load and time of row 5 must go to end the count there; rows 6 to 9 stay filled but no
    // longer count.
    table->PointLoad[5].store(u"");
    table->PointElapsedTime[5].store(u"");
    table->PointKind[5].store(u"SJS");  // a kind alone does not
    EXPECT_EQ(CountPoints(*table), 5);
    EXPECT_EQ(CountPoints(*TableOf({})), 0);
    EXPECT_EQ(CountPoints(record::LoadStageTable{}), 0);  // never stored
}

TEST(CurrentPoint, MovesWrapAtBothEnds) {
    struct Case {
        int points;
        void (*move)(record::LoadStageTable&);
        int from;
        int to;
    };
    // Steps of three do not wrap by remainder: with 10 points, 7 forward gives 0, and 3 back gives
    // 9 rather than 0. In a full table, next still steps from 999 to row 1000, while previous from
    // 0 gives 999. Starting values outside the plan, such as 32767 or -5, also land on an end.
    const Case cases[] = {
        {10, MoveToNextPoint, 9, 0},      {10, MoveToPreviousPoint, 0, 9},
        {10, MoveToNextPoint, 4, 5},      {10, MoveToPreviousPoint, 4, 3},
        {10, MoveForwardThree, 6, 9},     {10, MoveForwardThree, 7, 0},
        {10, MoveBackThree, 4, 1},        {10, MoveBackThree, 3, 9},
        {10, MoveBackThree, 0, 9},        {1, MoveToNextPoint, 0, 0},
        {1, MoveToPreviousPoint, 0, 0},   {1, MoveForwardThree, 0, 0},
        {1, MoveBackThree, 0, 0},         {0, MoveToPreviousPoint, 0, -1},
        {0, MoveToNextPoint, -1, 0},      {1001, MoveToNextPoint, 999, 1000},
        {1001, MoveToNextPoint, 1000, 0}, {1001, MoveToPreviousPoint, 0, 999},
        {1001, MoveBackThree, 2, 999},    {1001, MoveForwardThree, 998, 0},
        {10, MoveToNextPoint, 32767, 0},  {10, MoveToPreviousPoint, -5, 9},
    };
    for (const auto& c : cases) {
        auto table = PlanOf(c.points);
        table->CurrentPoint = static_cast<std::int16_t>(c.from);
        c.move(*table);
        EXPECT_EQ(table->CurrentPoint, c.to) << c.points << " points, from " << c.from;
    }
    // Back and forth returns to the same point, but for 0 of a full table.
    auto table = PlanOf(40);
    for (int c = 0; c < 40; ++c) {
        table->CurrentPoint = static_cast<std::int16_t>(c);
        MoveToPreviousPoint(*table);
        MoveToNextPoint(*table);
        EXPECT_EQ(table->CurrentPoint, c);
    }
}

TEST(CurrentPoint, TextsShownForAPoint) {
    // Each row lists load, elapsed time, kind and holding time, in that order.
    auto table = TableOf({{u"100", u"17.3", u"SJS", u"0"}, {u"  20.25", u"33.46666", u"ABC", u"1.25"}});
    const auto boxes = PointBoxesFor(*table, 0);
    ASSERT_TRUE(boxes);
    EXPECT_EQ(boxes->elapsed, u"17.3"_s);
    EXPECT_EQ(boxes->load, u"100.0"_s);
    EXPECT_EQ(boxes->hold, u"0.0"_s);
    EXPECT_EQ(boxes->kindName, u"新規荷重START"_s);

    // Spin labels round the time, 33.46666 to 33.5, but keep both decimals of the load and drop
    // its leading blanks.
    const auto spin = PointLabelsFor(*table, 1, MoveKind::Spin);
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->elapsed, u"33.5"_s);
    EXPECT_EQ(spin->load, u"20.25"_s);
    EXPECT_EQ(spin->hold, u"1.25"_s);
    EXPECT_FALSE(spin->kindName);  // an unknown kind has no name
    // Here load and holding time keep their blanks, filled up to eight characters.
    const auto three = PointLabelsFor(*table, 1, MoveKind::Three);
    EXPECT_EQ(three->load, u"  20.25 "_s);
    EXPECT_EQ(three->hold, u"1.25    "_s);

    EXPECT_FALSE(PointBoxesFor(*table, -1));
    EXPECT_FALSE(PointBoxesFor(*table, 1001));
    EXPECT_EQ(PointBoxesFor(*table, 5)->elapsed, u"0.0"_s);  // an empty row
}

}  // namespace
}  // namespace loadplan::testing
