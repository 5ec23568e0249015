// The point and table editors' edits: the editors' re-timing pass, the
// insertion of a load stage, the kind change, the table editor's list lines
// and its change, insertion and deletion, and numbers that no field holds.
#include <gtest/gtest.h>

#include "loadplan/plan_edit.h"
#include "loadplan/plan_schedule.h"
#include "loadplan/point_edits.h"
#include "plan_tables.h"

namespace loadplan::testing {
namespace {

// Both ends are included, so a caller checking n new rows after the current point passes current +
// 1 and current + n. The codes are trimmed because the field pads them with blanks.
std::vector<QString> Kinds(const record::LoadStageTable& table, int from, int to) {
    std::vector<QString> kinds;
    for (int i = from; i <= to; ++i) kinds.push_back(Trimmed(table.PointKind[static_cast<std::size_t>(i)]));
    return kinds;
}

// --- The editors' re-timing ------------------------------------------------------

TEST(RetimePlanTable, LaysTheTimesOutAgain) {
    // The up and down values are the loading and unloading speeds in load per minute, and times
    // holds the expected elapsed time of each row in points.
    struct Case {
        const char* name;
        std::initializer_list<Point> points;
        double up, down;
        std::initializer_list<const char16_t*> times;
    };
    // In the "every kind rule" case the stage end at 100 is held to 5. Unloading to 50 takes 50 /
    // 20 = 2.5 and gives 7.5, and unloading to 0 gives 10. The holding times 1 and 5 count from
    // that stage start, giving 11 and 15. Loading to 50 takes 50 / 10 = 5 and gives 20. In the
    // tolerance cases, 1.51 against a computed 1.5 stays, while 5.01 and 4.98 against 5 are both
    // moved and land on 4.999999, so the expected text is not a plain 5.
    const Case cases[] = {
        {"a stage start too late comes forward with its stage",
         {{u"0", u"0", u"SJS", u"0"},
          {u"0", u"1", u"SJM", u"1"},
          {u"50", u"10", u"SJS", u"0"},
          {u"50", u"11", u"SJE", u"1"}},
         10,
         20,
         {u"0", u"1", u"6", u"7"}},
        {"every kind rule",
         {{u"100", u"0", u"SJS", u"0"},
          {u"100", u"5", u"SJE", u"5"},
          {u"50", u"9", u"DWP", u"0"},
          {u"0", u"12", u"XWS", u"0"},
          {u"0", u"13", u"XWM", u"1"},
          {u"0", u"17", u"XWE", u"5"},
          {u"50", u"30", u"UPP", u"0"}},
         10,
         20,
         {u"0", u"5", u"7.5", u"10", u"11", u"15", u"20"}},
        {"the \"SJE\" point takes the holding time of the point before it",
         {{u"0", u"0", u"SJS", u"0"},
          {u"0", u"1", u"SJM", u"1"},
          {u"0", u"5", u"SJE", u"5"},
          {u"0", u"6", u"SJM", u"0"}},
         10,
         20,
         {u"0", u"1", u"5", u"7"}},
        {"within the tolerance nothing moves",
         {{u"0", u"0", u"SJS", u"0"}, {u"15", u"1.51", u"SJS", u"0"}},
         10,
         20,
         {u"0", u"1.51"}},
        {"beyond the tolerance, later",
         {{u"0", u"0", u"SJS", u"0"}, {u"50", u"5.01", u"SJS", u"0"}},
         10,
         20,
         {u"0", u"4.999999"}},
        {"beyond the tolerance, earlier",
         {{u"0", u"0", u"SJS", u"0"}, {u"50", u"4.98", u"SJS", u"0"}},
         10,
         20,
         {u"0", u"4.999999"}},
        {"holding points before any stage start count from 0",
         {{u"0", u"4", u"SJS", u"0"}, {u"0", u"7", u"SJM", u"2"}},
         10,
         20,
         {u"4", u"2"}},
        {"a repair rebuilds the later points",
         {{u"0", u"0", u"SJS", u"0"},
          {u"0", u"3", u"SJM", u"3"},
          {u"0", u"2", u"SJM", u"0"},
          {u"50", u"4", u"SJM", u"0"},
          {u"50", u"8", u"SJM", u"2"}},
         10,
         20,
         {u"0", u"3", u"2", u"7", u"9"}},
        {"without a loading speed the rules that need it are passed over",
         {{u"0", u"0", u"SJS", u"0"}, {u"50", u"9", u"SJS", u"0"}, {u"50", u"20", u"SJE", u"1"}},
         0,
         20,
         {u"0", u"9", u"10"}},
    };
    for (const auto& c : cases) {
        auto table = TableOf(c.points);
        RetimePlanTable(*table, c.up, c.down);
        EXPECT_EQ(ElapsedTimes(*table, static_cast<int>(c.points.size())), Texts(c.times)) << c.name;
    }
}

// --- The point editor's insertion ------------------------------------------------

std::unique_ptr<record::LoadStageTable> SevenPointPlan() {
    // The points are a stage at 10 (times 0, 1, 5), a stage at 30 (7, 8, 12) and an unloading
    // point at 10 (13). With speeds 10 and 20 these times already agree with the loads, as (30 -
    // 10) / 10 = 2 and (30 - 10) / 20 = 1, so a shift seen in a test comes from the edit.
    auto table = TableOf(SevenPoints());
    // A Point carries no time step, so the steps are stored separately: the minutes since the
    // previous reading of the same stage, such as 5 - 1 = 4, and 0 at a stage start.
    const char16_t* steps[] = {u"0", u"1", u"4", u"0", u"1", u"4", u"0"};
    for (std::size_t i = 0; i < 7; ++i) table->PointTimeStep[i].store(std::u16string_view(steps[i]));
    // Maximum and total must match the points, 30 and the last elapsed time 13, because the tests
    // check whether an insertion raises or keeps them.
    table->MaxLoad = 30;
    table->TotalTestTime = 13;
    return table;
}

// GoogleTest builds a new fixture for each test, so each one begins with the seven points and
// cleared marks. A test that loops over cases has to reset these members itself.
class InsertPointsTest : public ::testing::Test {
protected:
    // The default speeds 10 and 20 fit the times of the seven points. A test that passes other
    // speeds would also see the existing points re-timed.
    InsertResult insert(int current, const QString& load, std::initializer_list<const char16_t*> holds,
                        int option = 0, double up = 10, double down = 20) {
        // The current point is the row after which the insertion goes, and it is read from the
        // table, so it has to be set before the call.
        table->CurrentPoint = static_cast<std::int16_t>(current);
        Insertion insertion;
        insertion.load = load;
        std::size_t n = 0;
        // The holding times fill the boxes from the first on and the rest stay empty. The list
        // must not be longer than insertion.holds; the longest one used here has ten entries.
        for (const auto* hold : holds) insertion.holds[n++] = QString::fromUtf16(hold);
        insertion.option = option;
        return InsertPoints(*table, planEdited, state, insertion, up, down);
    }
    std::unique_ptr<record::LoadStageTable> table = SevenPointPlan();
    std::int16_t planEdited = 0;
    LoadPlanState state;
};

// Going from 10 to 20 at speed 10 takes one minute, so the stage starts at 5 + 1 = 6 and its holds
// 0, 1 and 5 give 6, 7 and 11. Loading on to 30 takes another minute, so the next stage moves from
// 7 to 12 and everything after it is five minutes later.
TEST_F(InsertPointsTest, AStageBetweenTwoLoads) {
    const InsertResult result = insert(2, u"20"_s, {u"0", u"1", u"5"});
    EXPECT_EQ(result.outcome, InsertOutcome::Inserted);
    EXPECT_EQ(result.added, 3);
    // Eleven rows are compared for ten points: the empty last one shows that the shift left
    // nothing behind the plan. The time steps of the later points have moved along with their
    // rows.
    EXPECT_EQ(RowsOf(*table, 11), (std::vector<Row>{
                                      {u"10"_s, u"0"_s, u"SJS"_s, u"0"_s, u"0"_s},
                                      {u"10"_s, u"1"_s, u"SJM"_s, u"1"_s, u"1"_s},
                                      {u"10"_s, u"5"_s, u"SJE"_s, u"4"_s, u"5"_s},
                                      {u"20"_s, u"6"_s, u"SJS"_s, u"0"_s, u"0"_s},
                                      {u"20"_s, u"7"_s, u"SJM"_s, u"1"_s, u"1"_s},
                                      {u"20"_s, u"11"_s, u"SJE"_s, u"4"_s, u"5"_s},
                                      {u"30"_s, u"12"_s, u"SJS"_s, u"0"_s, u"0"_s},
                                      {u"30"_s, u"13"_s, u"SJM"_s, u"1"_s, u"1"_s},
                                      {u"30"_s, u"17"_s, u"SJE"_s, u"4"_s, u"5"_s},
                                      {u"10"_s, u"18"_s, u"DWP"_s, u"0"_s, u"0"_s},
                                      {},
                                  }));
    EXPECT_EQ(table->PointCount, 10);
    EXPECT_EQ(table->TotalTestTime, 18.0f);
    EXPECT_EQ(table->MaxLoad, 30.0f);
    // The new load 20 stays below the maximum of 30, so the maximum is not marked as fixed by an
    // insertion.
    EXPECT_EQ(state.MaxLoadFixed, 0);
    EXPECT_EQ(planEdited, 1);
    EXPECT_EQ(state.SuppressRebuild, -1);
}

TEST_F(InsertPointsTest, KindsDelaysAndTransits) {
    struct Case {
        const char* name;
        int current;
        const char16_t* load;
        std::initializer_list<const char16_t*> holds;
        int option;
        int count;
        std::initializer_list<const char16_t*> kinds;  // of rows current + 1 on
        std::initializer_list<const char16_t*> times;  // of every row
    };
    // One point at 20 causes no delay because 10 to 20 to 30 takes the same two minutes as 10 to
    // 30 did. Unloading from 30 to 20 takes 10 / 20 = 0.5, so the point after 12 lies at 12.5.
    // From 10 to 40 takes 3 minutes, giving 8 and, with the hold of 5, 13; unloading to 30 then
    // gives 13.5. Options 0 to 2 use the start, middle and end codes by position, while option 3
    // gives every new point the same code.
    const Case cases[] = {
        {"other virgin kind",
         2,
         u"20",
         {u"0", u"1", u"5"},
         2,
         10,
         {u"SJS", u"SJM", u"SJE"},
         {u"0", u"1", u"5", u"6", u"7", u"11", u"12", u"13", u"17", u"18"}},
        {"other kinds carry their code",
         2,
         u"20",
         {u"0", u"1", u"5"},
         3,
         10,
         {u"UPP", u"UPP", u"UPP"},
         {u"0", u"1", u"5", u"6", u"7", u"11", u"12", u"13", u"17", u"18"}},
        {"one point, no delay",
         2,
         u"20",
         {u"0"},
         1,
         8,
         {u"SJS"},
         {u"0", u"1", u"5", u"6", u"7", u"8", u"12", u"13"}},
        {"boxes after the first empty one are ignored",
         2,
         u"20",
         {u"0", u"", u"5"},
         1,
         8,
         {u"SJS"},
         {u"0", u"1", u"5", u"6", u"7", u"8", u"12", u"13"}},
        {"an unloading transit is not rounded",
         5,
         u"20",
         {u"0", u"5"},
         0,
         9,
         {u"SJS", u"SJE"},
         {u"0", u"1", u"5", u"7", u"8", u"12", u"12.5", u"17.5", u"18"}},
        {"after the last point",
         6,
         u"5",
         {u"0", u"1", u"5"},
         0,
         10,
         {u"SJS", u"SJM", u"SJE"},
         {u"0", u"1", u"5", u"7", u"8", u"12", u"13", u"13.25", u"14.25", u"18.25"}},
        {"above the plan's maximum",
         2,
         u"40",
         {u"0", u"5"},
         0,
         9,
         {u"SJS", u"SJE"},
         {u"0", u"1", u"5", u"8", u"13", u"13.5", u"14.5", u"18.5", u"19.5"}},
    };
    for (const auto& c : cases) {
        // Each case needs the untouched seven points and cleared marks, since the insertion before
        // it changed both.
        table = SevenPointPlan();
        state = LoadPlanState{};
        ASSERT_EQ(insert(c.current, QString::fromUtf16(c.load), c.holds, c.option).outcome,
                  InsertOutcome::Inserted)
            << c.name;
        EXPECT_EQ(table->PointCount, c.count) << c.name;
        EXPECT_EQ(Kinds(*table, c.current + 1, c.current + static_cast<int>(c.kinds.size())), Texts(c.kinds))
            << c.name;
        EXPECT_EQ(ElapsedTimes(*table, c.count), Texts(c.times)) << c.name;
        // The total is kept in single precision, so the last row's time is narrowed to float
        // before the two are compared.
        EXPECT_EQ(table->TotalTestTime,
                  static_cast<float>(table->PointElapsedTime[static_cast<std::size_t>(c.count - 1)].number()))
            << c.name;
    }
    // These checks read what the last case left in the table, so the insertion of 40 has to stay
    // at the end of the list.
    EXPECT_EQ(table->MaxLoad, 40.0f);
    EXPECT_EQ(state.MaxLoadFixed, 1);
    // An insertion at or below the maximum clears the mark again.
    insert(1, u"10"_s, {u"0"});
    EXPECT_EQ(state.MaxLoadFixed, 0);
    // The maximum is not lowered again: the 40 inserted by the last case is still in the plan.
    EXPECT_EQ(table->MaxLoad, 40.0f);
}

TEST_F(InsertPointsTest, AfterPointZeroTheNewPointsStartAtItsTime) {
    table->PointElapsedTime[0].store(u"3");
    // The load equals that of point 0, so no loading time is added between the two.
    insert(0, u"10"_s, {u"0", u"1"}, 3);
    EXPECT_EQ(Trimmed(table->PointTimeStep[1]), u"0"_s);
    EXPECT_EQ(Trimmed(table->PointTimeStep[2]), QString());
    EXPECT_EQ(Trimmed(table->PointElapsedTime[0]), u"3"_s);  // never re-timed
    EXPECT_EQ(table->PointCount, 9);
}

TEST_F(InsertPointsTest, ARefusedInsertionChangesNothing) {
    struct Case {
        const char* name;
        int points;  // the plan's points, filled up from the seven
        int current;
        const char16_t* load;
        std::initializer_list<const char16_t*> holds;
        double up;
        InsertOutcome outcome;
    };
    // The two limit cases go just past the end: 995 points plus 6 holding times make 1,001, and
    // 1,000 points plus one make 1,001. An empty load box has an outcome of its own, apart from
    // the other refusals. Current point 7 is the first row after the seven points.
    const Case cases[] = {
        {"empty load box", 7, 2, u"", {u"0"}, 10, InsertOutcome::NoLoad},
        {"no holding time", 7, 2, u"20", {u""}, 10, InsertOutcome::Refused},
        {"no loading speed for the load change", 7, 2, u"20", {u"0"}, 0, InsertOutcome::Refused},
        {"no current point", 7, 7, u"20", {u"0"}, 10, InsertOutcome::Refused},
        {"beyond 1,000 points",
         995,
         2,
         u"20",
         {u"0", u"1", u"2", u"3", u"4", u"5"},
         10,
         InsertOutcome::Refused},
        {"a plan of 1,000 points", 1000, 2, u"20", {u"0"}, 10, InsertOutcome::Refused},
        {"a plan without points", 0, 0, u"20", {u"0"}, 10, InsertOutcome::Refused},
    };
    for (const auto& c : cases) {
        table = SevenPointPlan();
        // The filler goes on from the seventh point, whose time is 13: row 7 gets 7 + 7 = 14, and
        // so on one minute apart.
        for (int i = 7; i < c.points; ++i) {
            table->PointLoad[static_cast<std::size_t>(i)].store(u"10");
            table->PointElapsedTime[static_cast<std::size_t>(i)].store(QString::number(i + 7));
        }
        // The filling loop cannot shorten the seven points, so the case without points takes an
        // empty table instead.
        if (c.points == 0) table = TableOf({});
        table->PointCount = CountPoints(*table);
        table->MaxLoad = 30;
        // 1,001 rows are compared because the table has row 1000 behind the last allowed point,
        // and a refused insertion must not have touched that one either.
        const auto before = RowsOf(*table, 1001);
        planEdited = 0;
        state = LoadPlanState{};
        // The plan is refused as a whole: rows, maximum and both edit marks are checked
        // afterwards, so a refusal that came after a partial write would show.
        EXPECT_EQ(insert(c.current, QString::fromUtf16(c.load), c.holds, 0, c.up).outcome, c.outcome)
            << c.name;
        EXPECT_EQ(RowsOf(*table, 1001), before) << c.name;
        EXPECT_EQ(table->MaxLoad, 30.0f) << c.name;
        EXPECT_EQ(planEdited, 0) << c.name;
        EXPECT_EQ(state.SuppressRebuild, 0) << c.name;
    }
    // Exactly 1,000 points is allowed: the empty row lands in row 1000.
    table = SevenPointPlan();
    // 990 points plus the ten holding times inserted below make exactly 1,000.
    for (int i = 7; i < 990; ++i) {
        table->PointLoad[static_cast<std::size_t>(i)].store(u"10");
        table->PointElapsedTime[static_cast<std::size_t>(i)].store(QString::number(i + 7));
    }
    table->PointCount = CountPoints(*table);
    EXPECT_EQ(insert(2, u"20"_s, {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"}).outcome,
              InsertOutcome::Inserted);
    // The stored count and a fresh count of the rows must agree, and the blank load in row 1000
    // shows that no point was pushed into it.
    EXPECT_EQ(table->PointCount, 1000);
    EXPECT_EQ(CountPoints(*table), 1000);
    EXPECT_TRUE(IsBlank(table->PointLoad[1000]));
}

// Here the option number picks one code directly, 2 for "SJM" and 6 for "XWE", unlike an
// insertion, where options 0 to 2 choose the code by the point's position in the stage.
TEST(ChangePointKind, GivesTheCurrentPointTheKindAndRetimes) {
    auto table = SevenPointPlan();
    std::int16_t planEdited = 0;
    LoadPlanState state;
    table->CurrentPoint = 5;  // "SJE" at 30, holding time 5
    ChangePointKind(*table, planEdited, state, 6, 10, 20);
    // The untrimmed field is compared, so the blank that pads the three letters to the field's
    // four characters is checked too.
    EXPECT_EQ(table->PointKind[5].view(), u"XWE ");
    EXPECT_EQ(planEdited, 1);
    EXPECT_EQ(state.SuppressRebuild, -1);
    // A stage start turned "SJM" loses its rule: it is no longer put back
    // after the "SJE" point before it, whose rule leaves the later points one
    // minute (the holding time before it) late.
    table->CurrentPoint = 3;
    ChangePointKind(*table, planEdited, state, 2, 10, 20);
    // Row 3 had been at 7 and now stays at 8, so the whole rest of the plan ends one minute later,
    // at 14 instead of 13.
    EXPECT_EQ(ElapsedTimes(*table, 7), Texts({u"0", u"1", u"5", u"8", u"9", u"13", u"14"}));
    // Without an option, or off the plan, no kind is written.
    ChangePointKind(*table, planEdited, state, std::nullopt, 10, 20);
    // The "SJM" is the one written by the call before; without an option the points are re-timed
    // at most.
    EXPECT_EQ(Trimmed(table->PointKind[3]), u"SJM"_s);
    table->CurrentPoint = 7;
    ChangePointKind(*table, planEdited, state, 0, 10, 20);
    EXPECT_TRUE(IsBlank(table->PointKind[7]));
    // A kind written behind the last point must not make the plan longer, so the count is taken
    // again from the rows.
    EXPECT_EQ(CountPoints(*table), 7);
}

// --- The table editor ------------------------------------------------------------

TEST(PlanListLine, ColumnsByMagnitude) {
    struct Case {
        Point point;
        const char16_t* line;
    };
    // Elapsed time is rounded to two decimals, holding time to a whole number and load to one
    // decimal: 9.996 is listed as 10.00 and 2.6 as 3. Smaller numbers are padded to keep the
    // columns in line, while -1.5, 1000 and 100000 are written without padding. An empty or
    // unknown kind leaves its column empty.
    const Case cases[] = {
        {{u"100", u"12.5", u"SJS", u"0"}, u"    12.50｜     0｜   100.0｜新規 START｜"},
        {{u"0", u"9.996", u"SJE", u"2.6"}, u"     10.00｜     3｜     0.0｜新規  END ｜"},
        {{u"12345", u"54321", u"XWE", u"999"}, u" 54321.00｜   999｜ 12345.0｜塑性  END ｜"},
        {{u"5", u"0", u"", u"1"}, u"     0.00｜     1｜     5.0｜｜"},
        {{u"100000", u"-1.5", u"ABC", u"1000"}, u"-1.50｜1000｜100000.0｜｜"},
    };
    for (const auto& c : cases) {
        auto table = TableOf({c.point});
        const QString line = PlanListLine(*table, 0);
        EXPECT_EQ(line, QString::fromUtf16(c.line));
        // The selection reads the columns back.
        const ListLineFields fields = FieldsOfListLine(line);
        // The elapsed time is taken from the number at the start of the line, so both sides carry
        // the rounding of the list and not the stored value.
        EXPECT_EQ(fields.elapsed, platform::FormatPicture(platform::LeadingNumber(line), "#####0.00"));
        ASSERT_TRUE(fields.hold && fields.load);
    }
    // The padding is stripped from the fields read back. The 3 may stand for a stored 2.6, which
    // is why an edit must pass on just the fields the user changed.
    const ListLineFields fields = FieldsOfListLine(u"     10.00｜     3｜     0.0｜新規  END ｜"_s);
    EXPECT_EQ(fields.elapsed, u"10.00"_s);
    EXPECT_EQ(fields.hold, u"3"_s);
    EXPECT_EQ(fields.load, u"0.0"_s);
    EXPECT_FALSE(FieldsOfListLine(u"no separators"_s).elapsed.has_value());
}

// The times are 0, 1, 2, 5 for the first stage and 10, 11, 15 for the second. The time steps are
// left blank.
std::unique_ptr<record::LoadStageTable> TablePlan() {
    return TableOf(TwoStagePoints());
}

TEST(ChangeTablePoint, EditedFieldsMoveThePoints) {
    struct Case {
        const char* name;
        int row;
        // An empty optional means that the field was not edited; the stored value then stays as it
        // is.
        std::optional<QString> elapsed, hold, load;
        std::initializer_list<const char16_t*> times;
    };
    // A hold of 3 inside a stage moves that point alone, from 2 to 3. A hold of 6 at the stage end
    // moves it from 5 to 6 and the next stage one minute later. The typed 12 at a stage start is
    // overruled by the loading time and returns to 10. A load of 60 needs 60 / 10 = 6 minutes
    // after the stage end at 5, so the start goes to 11.
    const Case cases[] = {
        {"the holding time of a reading inside a stage",
         2,
         {},
         u"3"_s,
         {},
         {u"0", u"1", u"3", u"5", u"10", u"11", u"15"}},
        {"the holding time of a stage end", 3, {}, u"6"_s, {}, {u"0", u"1", u"2", u"6", u"11", u"12", u"16"}},
        {"the elapsed time of a stage start is timed again",
         4,
         u"12"_s,
         {},
         {},
         {u"0", u"1", u"2", u"5", u"10", u"11", u"15"}},
        {"the load of a stage start", 4, {}, {}, u"60"_s, {u"0", u"1", u"2", u"5", u"11", u"12", u"16"}},
        {"the last point's elapsed time is not taken",
         6,
         u"30"_s,
         {},
         {},
         {u"0", u"1", u"2", u"5", u"10", u"11", u"15"}},
    };
    for (const auto& c : cases) {
        auto table = TablePlan();
        std::int16_t planEdited = 0;
        LoadPlanState state;
        // The listed time is read back from the list line, as the selection in the window gives
        // it, so it has the list's two decimals.
        const double listed = platform::LeadingNumber(PlanListLine(*table, c.row));
        // The stored kind is passed back unchanged, so the case tests its one edited field and no
        // change of kind.
        const QString kind = Trimmed(table->PointKind[static_cast<std::size_t>(c.row)]);
        ASSERT_TRUE(ChangeTablePoint(*table, planEdited, state, c.row, {c.elapsed, c.hold, c.load}, listed,
                                     kind, 10, 20))
            << c.name;
        EXPECT_EQ(ElapsedTimes(*table, 7), Texts(c.times)) << c.name;
        EXPECT_EQ(planEdited, 1) << c.name;
        EXPECT_EQ(state.SuppressRebuild, -1) << c.name;
    }
}

TEST(ChangeTablePoint, TypedTimesAtPointsWithoutARule) {
    // An "SJM" point with holding time 0 is not put back to its stage start plus the holding time,
    // so a typed time can stand. The loads are all 0, so no loading time comes in either.
    const auto plan = [] {
        return TableOf({{u"0", u"0", u"SJS", u"0"},
                        {u"0", u"1", u"SJM", u"1"},
                        {u"0", u"2", u"SJM", u"0"},
                        {u"0", u"3", u"SJM", u"0"},
                        {u"0", u"4", u"SJM", u"0"}});
    };
    struct Case {
        int row;
        const char16_t* typed;
        std::initializer_list<const char16_t*> times;
    };
    // Typing 3.5 over 2 passes the next point at 3, so the later points move by the same 1.5
    // minutes, from 3 and 4 to 4.5 and 5.5. Typing 2.5 keeps the order and leaves them alone.
    const Case cases[] = {
        {2, u"3.5", {u"0", u"1", u"3.5", u"4.5", u"5.5"}},  // past the next point: the later ones move
        {2, u"2.5", {u"0", u"1", u"2.5", u"3", u"4"}},      // between its neighbours: alone
        {4, u"9", {u"0", u"1", u"2", u"3", u"4"}},          // the last point keeps its time
    };
    for (const auto& c : cases) {
        auto table = plan();
        std::int16_t planEdited = 0;
        LoadPlanState state;
        const double listed = platform::LeadingNumber(PlanListLine(*table, c.row));
        ChangeTablePoint(*table, planEdited, state, c.row, {QString::fromUtf16(c.typed), {}, {}}, listed,
                         u"SJM"_s, 10, 20);
        EXPECT_EQ(ElapsedTimes(*table, 5), Texts(c.times)) << c.row;
    }
}

TEST(ChangeTablePoint, UntouchedFieldsAndTheKind) {
    auto table = TablePlan();
    // The list shows this holding time as 3, so writing the listed value back would change the
    // stored 2.6.
    table->PointHoldTime[2].store(u"2.6");
    std::int16_t planEdited = 0;
    LoadPlanState state;
    // Nothing edited: the holding time stays 2.6 and the point stays at its
    // stage start plus 2.6.
    ASSERT_TRUE(ChangeTablePoint(*table, planEdited, state, 2, {}, 2, u"SJM"_s, 10, 20));
    EXPECT_EQ(RowOf(*table, 2), (Row{u"0"_s, u"2.6"_s, u"SJM"_s, u""_s, u"2.6"_s}));
    // An empty kind holder stores "SJS".
    ChangeTablePoint(*table, planEdited, state, 5, {}, 11, QString(), 10, 20);
    EXPECT_EQ(Trimmed(table->PointKind[5]), u"SJS"_s);
    // Changing the kind and the holding time of an "SJM" point at once
    // follows the rule of the stored kind: the point moves alone.
    table = TablePlan();
    ChangeTablePoint(*table, planEdited, state, 1, {{}, u"1.5"_s, {}}, 1, u"SJE"_s, 10, 20);
    EXPECT_EQ(Trimmed(table->PointKind[1]), u"SJE"_s);
    EXPECT_EQ(ElapsedTimes(*table, 7), Texts({u"0", u"1.5", u"2", u"5", u"10", u"11", u"15"}));
    // No point, no change.
    const auto before = RowsOf(*table, 8);
    EXPECT_FALSE(ChangeTablePoint(*table, planEdited, state, 7, {u"1"_s, {}, {}}, 0, u"SJS"_s, 10, 20));
    EXPECT_FALSE(ChangeTablePoint(*table, planEdited, state, -1, {u"1"_s, {}, {}}, 0, u"SJS"_s, 10, 20));
    EXPECT_EQ(RowsOf(*table, 8), before);
}

TEST(InsertTablePoint, TheNewPointIsTimedByTheRules) {
    auto table = TablePlan();
    // A time step is stored at the row that the insertion shifts, to show whether steps travel
    // with their points.
    table->PointTimeStep[3].store(u"3");
    std::int16_t planEdited = 0;
    ASSERT_TRUE(InsertTablePoint(*table, planEdited, 2, u"77"_s, u"3"_s, u"0"_s, u"SJM"_s, 10, 20));
    EXPECT_EQ(table->PointCount, 8);
    EXPECT_EQ(planEdited, 1);
    // The typed time 77 does not survive: the holding time 3 counts from the stage start at 0 and
    // puts the point at 3. That lies between 2 and 5, so the later points keep their times.
    EXPECT_EQ(ElapsedTimes(*table, 8), Texts({u"0", u"1", u"2", u"3", u"5", u"10", u"11", u"15"}));
    EXPECT_EQ(RowOf(*table, 4),
              (Row{u"0"_s, u"5"_s, u"SJE"_s, u""_s, u"5"_s}));  // the time step stays behind
    EXPECT_EQ(Trimmed(table->PointTimeStep[3]), u"3"_s);

    // After the last point, and with an empty kind holder a blank kind.
    ASSERT_TRUE(InsertTablePoint(*table, planEdited, 7, u"1"_s, u"0"_s, u"100"_s, u"SJS"_s, 10, 20));
    // Loading from 50 to 100 at speed 10 takes 5 minutes after the last point at 15, whatever time
    // was typed.
    EXPECT_EQ(Trimmed(table->PointElapsedTime[8]), u"20"_s);
    ASSERT_TRUE(InsertTablePoint(*table, planEdited, 8, u"21"_s, u"0"_s, u"100"_s, QString(), 10, 20));
    // An empty kind stays blank here, while ChangeTablePoint stores "SJS" for it.
    EXPECT_TRUE(IsBlank(table->PointKind[9]));
    EXPECT_EQ(table->PointCount, 10);
}

TEST(InsertTablePoint, AFullPlanOrNoPointIsLeftAlone) {
    auto table = TableOf({});
    // The filling includes row 1000, so there is no free row into which the later points could
    // move.
    for (std::size_t i = 0; i < record::kPoints; ++i) {
        table->PointLoad[i].store(u"10");
        table->PointElapsedTime[i].store(QString::number(i));
    }
    table->PointCount = CountPoints(*table);
    std::int16_t planEdited = 0;
    EXPECT_FALSE(InsertTablePoint(*table, planEdited, 5, u"1"_s, u"0"_s, u"1"_s, u"SJS"_s, 10, 20));
    // Row 6 is the first one an insertion after point 5 would overwrite, and row 1000 the last one
    // a shift would lose.
    EXPECT_EQ(Trimmed(table->PointElapsedTime[6]), u"6"_s);
    EXPECT_EQ(Trimmed(table->PointElapsedTime[1000]), u"1000"_s);
    EXPECT_EQ(planEdited, 0);
    table = TablePlan();
    EXPECT_FALSE(InsertTablePoint(*table, planEdited, 7, u"1"_s, u"0"_s, u"1"_s, u"SJS"_s, 10, 20));
    EXPECT_EQ(table->PointCount, 7);
}

TEST(DeleteTablePoint, TheShiftFollowsTheLoadsAround) {
    struct Case {
        std::initializer_list<Point> points;
        int row;
        std::initializer_list<const char16_t*> times;
    };
    // The points have no holding time, so the loads around the deleted one decide the shift.
    // Between two equal loads nothing moves. When the next load differs, the 15 - 10 = 5 minutes
    // of the deleted reading are taken off the later points, so 20 becomes 15, which is also 10
    // plus the loading time 50 / 10.
    const Case cases[] = {
        // Inside a stage: the later points keep their times.
        {{{u"100", u"10", u"SJM", u"0"},
          {u"100", u"11", u"SJM", u"0"},
          {u"100", u"12", u"SJM", u"0"},
          {u"150", u"20", u"SJM", u"0"}},
         1,
         {u"10", u"12", u"20"}},
        // The last reading of a stage gives back its time.
        {{{u"100", u"10", u"SJM", u"0"}, {u"100", u"15", u"SJM", u"0"}, {u"150", u"20", u"SJM", u"0"}},
         1,
         {u"10", u"15"}},
        // The first point: the next one takes its place and keeps its time.
        {{{u"100", u"10", u"SJM", u"0"}, {u"100", u"15", u"SJM", u"0"}, {u"150", u"20", u"SJM", u"0"}},
         0,
         {u"15", u"20"}},
    };
    for (const auto& c : cases) {
        auto table = TableOf(c.points);
        std::int16_t planEdited = 0;
        LoadPlanState state;
        const int count = static_cast<int>(c.points.size());
        EXPECT_EQ(DeleteTablePoint(*table, c.row, planEdited, state, 10, 20), DeleteOutcome::Deleted);
        EXPECT_EQ(ElapsedTimes(*table, count - 1), Texts(c.times));
        // The row freed at the end must be blank in all its fields, or the old last point would
        // remain behind the plan.
        EXPECT_EQ(RowOf(*table, count - 1), Row{});
        EXPECT_EQ(table->PointCount, count - 1);
        EXPECT_EQ(state.SuppressRebuild, -1);
    }
}

// --- Numbers no field holds ------------------------------------------------------

TEST(CutKeepsValue, TheWholePartAndTheExponentMustFit) {
    struct Case {
        const char16_t* text;
        bool fits;
    };
    // The text is judged as if cut to eight characters. "12.3456789" loses decimals alone and
    // "-1234567.5" keeps its sign and seven digits, so both pass. "1.2345E-05" would lose its
    // exponent, and the leading blanks of "  1234567 " take up places, so its last digit would be
    // cut off. A text without a number has no value to lose.
    const Case cases[] = {
        {u"12345678", true},     {u"12.3456789", true}, {u"12345678.9", true},  {u"-1234567.5", true},
        {u"123456789", false},   {u"-12345678", false}, {u"1.2345E-05", false}, {u"1.5E+10", true},
        {u"1.2345e1234", false}, {u"abcdefghij", true}, {u"0\r\n", true},       {u"  1234567 ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutKeepsValue(QString::fromUtf16(c.text), 8), c.fits)
            << QString::fromUtf16(c.text).toStdString();
    // A computed time too large for its field leaves the field as it was;
    // residues below its resolution are written 0.
    platform::FixedText<8> field;
    // A known value is stored first, so a refused number can be told from one written in part.
    field.store(u"5");
    EXPECT_FALSE(StoreNumber(field, 123456789.0));
    // StoreSigned refuses eight digits, although CutKeepsValue accepts the same eight digits as a
    // text.
    EXPECT_FALSE(StoreSigned(field, 12345678.0));
    EXPECT_EQ(Trimmed(field), u"5"_s);
    EXPECT_TRUE(StoreNumber(field, -1.19209e-08));
    // The tiny negative residue is written without a minus sign or an exponent.
    EXPECT_EQ(Trimmed(field), u"0"_s);
}

}  // namespace
}  // namespace loadplan::testing
