// The correction of one reading apart from its window: the step, the view
// over the graph canvas, the move of the selection and the labels.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "platform/draw/recording_surface.h"
#include "readings/averages_logic.h"
#include "readings/correction_logic.h"

namespace readings {
namespace {

using namespace Qt::StringLiterals;

using platform::MemoryGridCells;
using platform::draw::DrawCall;
using platform::draw::RecordingSurface;

using platform::draw::kBlue;

// Holds the inputs that the correction functions take as plain arguments, so they run with no
// window: a grid in memory, the averages, the conversion bases and the load stages. Three readings
// are set up with head averages 1.00, 12.30 and 2.00, and the tests below work out their expected
// numbers from these. Each test gets its own copy and may change it freely.
struct CorrectionFixture : ::testing::Test {
    CorrectionFixture()
        : averagesGrid(4, 6),
          averages(std::make_unique<record::AverageDisplacements>()),
          bases(std::make_unique<record::ConversionBases>()) {
        // Row 0 is the header, so reading r sits in row r with its number in column 0.
        for (int r = 1; r <= 3; ++r) averagesGrid.setTextMatrix(r, 0, QString::number(r));
        stages.PointCount = 3;
        const char16_t* kinds[] = {u"SJS", u"XWE", u"UPP"};
        const char16_t* loads[] = {u"10", u"50", u"100"};
        const char16_t* times[] = {u"0", u"5", u"10"};
        // The stage table counts from 0 while the averages and grid rows count from 1: reading 2
        // is PointLoad[1], the load 50 of kind XWE.
        for (int k = 0; k < 3; ++k) {
            stages.PointKind[std::size_t(k)].store(std::u16string_view(kinds[k]));
            stages.PointLoad[std::size_t(k)].store(std::u16string_view(loads[k]));
            stages.PointElapsedTime[std::size_t(k)].store(std::u16string_view(times[k]));
        }
        head(1, u"1.00"_s);
        head(2, u"12.30"_s);
        head(3, u"2.00"_s);
    }
    // Sets a head average in the two places a step touches, the stored column 0 and grid column 4.
    // Column 1, the edited average, is left unset, so a value found there later was written by the
    // code under test.
    void head(int r, const QString& text) {
        averages->HeadAverage[0][std::size_t(r)].store(text);
        averagesGrid.setTextMatrix(r, 4, text);
    }
    // The stored head average of reading r in column c, trimmed so that padding in the field does
    // not matter to the comparison.
    QString column(int c, int r) const {
        return averages->HeadAverage[std::size_t(c)][std::size_t(r)].toQString().trimmed();
    }

    MemoryGridCells averagesGrid;
    std::unique_ptr<record::AverageDisplacements> averages;
    // Used only by the conversion test, which has LoadAveragesFromReadings fill it before
    // AverHenkan reads it.
    std::unique_ptr<record::ConversionBases> bases;
    record::LoadStageTable stages;
};

TEST_F(CorrectionFixture, StepMovesColumnZeroTheGridAndTheEditedAverage) {
    // The new value is the average plus direction times step: 12.30 − 0.50 = 11.80.
    auto label = StepSelectedAverage(averagesGrid, 3, 1, false, 2, -1, u"0.50"_s, *averages).label;
    ASSERT_TRUE(label);
    EXPECT_EQ(*label, u"11.80"_s);
    EXPECT_EQ(averagesGrid.TextMatrix(2, 4), u"11.80"_s);
    EXPECT_EQ(column(0, 2), u"11.80"_s);
    EXPECT_EQ(column(1, 2), u"11.80"_s);
    // The step works from column 0, not from what the cell shows.
    averagesGrid.setTextMatrix(2, 4, u"99"_s);
    // A step that is no number counts as 0, so column 0 gives 11.80 again although the cell now
    // shows 99.
    EXPECT_EQ(*StepSelectedAverage(averagesGrid, 3, 1, false, 2, +1, u"abc"_s, *averages).label, u"11.80"_s);
    // A negative step turns the direction round: 1.00 − (−0.5) = 1.50.
    EXPECT_EQ(*StepSelectedAverage(averagesGrid, 3, 1, false, 1, -1, u"-0.5"_s, *averages).label, u"1.50"_s);
}

TEST_F(CorrectionFixture, StepRefusesWhatItCannotStore) {
    // A selection outside the grid's rows, the reaction graph without a
    // reaction column.
    for (const auto& [selected, reactionGauges, reaction] :
         {std::tuple{4, 1, false}, {0, 1, false}, {30000, 1, false}, {1, 0, true}}) {
        // With no target there is neither a label nor a refusal; refused is kept for a value that
        // its field cannot hold.
        const auto step =
            StepSelectedAverage(averagesGrid, 3, reactionGauges, reaction, selected, -1, u"0.5"_s, *averages);
        EXPECT_FALSE(step.label);
        EXPECT_FALSE(step.refused);
    }
    // The reaction case selects reading 1, so this also shows that the step did not fall back to
    // the head average.
    EXPECT_EQ(column(0, 1), u"1.00"_s);
}

TEST_F(CorrectionFixture, AStepItsFieldCannotHoldIsRefusedAndAWideOneKeepsWhatFits) {
    // The value's whole part too wide, or not a finite number: nothing moves.
    for (const QString& step : {u"1e300"_s, u"99999999"_s, u"-1e300"_s}) {
        // 1.00 + 99999999 is 100000000, nine digits, one more than the field takes.
        const auto refused = StepSelectedAverage(averagesGrid, 3, 1, false, 1, +1, step, *averages);
        EXPECT_TRUE(refused.refused) << step.toStdString();
        EXPECT_FALSE(refused.label);
        EXPECT_EQ(averagesGrid.TextMatrix(1, 4), u"1.00"_s);
        EXPECT_EQ(column(0, 1), u"1.00"_s);
    }
    // A value that fits drops the decimals the field cannot hold: the cell,
    // both columns and the label show one text.
    const auto wide = StepSelectedAverage(averagesGrid, 3, 1, false, 1, +1, u"123455.789"_s, *averages);
    EXPECT_FALSE(wide.refused);
    EXPECT_EQ(*wide.label, u"123456.8"_s);
    EXPECT_EQ(averagesGrid.TextMatrix(1, 4), u"123456.8"_s);
    EXPECT_EQ(column(0, 1), u"123456.8"_s);
    EXPECT_EQ(column(1, 1), u"123456.8"_s);
}

TEST_F(CorrectionFixture, AStepReachesTheReadingsThroughTheConversion) {
    // Readings 1.00 and 3.00 corrected from 2.00 to 1.50 give 0.75 and 2.25,
    // also when converted again.
    MemoryGridCells readings(2, 6);
    readings.setTextMatrix(1, 0, u"1"_s);
    readings.setTextMatrix(1, 4, u"1.00"_s);
    readings.setTextMatrix(1, 5, u"3.00"_s);
    MemoryGridCells grid(2, 5);
    grid.setTextMatrix(1, 0, u"1"_s);
    // Replaces the fixture's 1.00 for reading 1 by the average of 1.00 and 3.00. Without this the
    // step would start from the wrong value and give 0.50 instead of 1.50.
    LoadAveragesFromReadings(grid, readings, 1, {2, 0}, *averages, *bases);
    StepSelectedAverage(grid, 1, 0, false, 1, -1, u"0.50"_s, *averages);
    record::TestConditions conditions;
    conditions.HeadGaugeCount = 2;
    // The ratio is 1.50 / 2.00 = 0.75. If the second pass applied it again, the readings would
    // fall to 0.56 and 1.69.
    for (int i = 0; i < 2; ++i) {
        MirrorEditedAverages(grid, 1, {2, 0}, *averages);
        AverHenkan(readings, 1, {2, 0}, *averages, *bases);
        RecomputeAverages(readings, 1, conditions, *averages);
    }
    EXPECT_EQ(readings.TextMatrix(1, 4), u"0.75"_s);
    EXPECT_EQ(readings.TextMatrix(1, 5), u"2.25"_s);
    EXPECT_EQ(column(0, 1), u"1.50"_s);
}

TEST_F(CorrectionFixture, ViewDrawsThePolylineInCycleColoursAndTheCrossHair) {
    RecordingSurface canvas(1650, 1400);  // plot 1000 × 1000
    canvas.setLayer(platform::draw::Layer::Overlay);
    int pumps = 0;
    // The maxima 10 and 20 over a plot of 1000 give the scales 100 and 50. Reading 2, at time 5,
    // is the selected one, so the cross-hair must meet at its circle.
    DrawCorrectionView(canvas, {CorrectionGraph::TimeDisplacement, u"10"_s, u"20"_s, false, 2}, stages,
                       *averages, [&] { return ++pumps > 0; });
    // The callback is called once for a whole drawing, not once per point.
    EXPECT_EQ(pumps, 1);
    ASSERT_EQ(canvas.callsOf(DrawCall::Kind::Clear).size(), 1u);
    EXPECT_EQ(canvas.calls().front().layer, platform::draw::Layer::Overlay);
    auto circles = canvas.callsOf(DrawCall::Kind::Circle);
    ASSERT_EQ(circles.size(), 3u);
    // x = 400 + time × 100, y = 200 + 1000 − average × 50, upwards.
    EXPECT_DOUBLE_EQ(circles[1].x1, 900);
    EXPECT_DOUBLE_EQ(circles[1].y1, 1200 - 12.3 * 50);
    EXPECT_EQ(circles[0].pen.color, platform::draw::kBlack);
    EXPECT_EQ(circles[1].pen.color, platform::draw::kNavy);  // the XWE point takes the next colour
    auto lines = canvas.lines();
    ASSERT_EQ(lines.size(), 5u);  // zero-length start, two segments, the cross-hair
    // The last segment is still navy, so the UPP point has not moved the colour on.
    EXPECT_EQ(lines[2].pen.color, platform::draw::kNavy);
    EXPECT_EQ(lines[3].pen.color, kBlue);
    // The vertical line runs the full plot height at x = 400 + 5 × 100; the horizontal one lies at
    // y = 1200 − 615 = 585 and ends at the right edge, 1400.
    EXPECT_DOUBLE_EQ(lines[3].x1, 900);
    EXPECT_DOUBLE_EQ(lines[3].y1, 200);
    EXPECT_DOUBLE_EQ(lines[3].y2, 1200);
    EXPECT_DOUBLE_EQ(lines[4].y1, 1200 - 12.3 * 50);
    EXPECT_DOUBLE_EQ(lines[4].x2, 1400);
}

TEST_F(CorrectionFixture, ViewDirectionsAndZeroMaxima) {
    RecordingSurface canvas(1650, 1400);
    // Load–displacement without reversal draws downwards from the top.
    DrawCorrectionView(canvas, {CorrectionGraph::LoadDisplacement, u"100"_s, u"20"_s, false, 1}, stages,
                       *averages, {});
    EXPECT_DOUBLE_EQ(canvas.callsOf(DrawCall::Kind::Circle)[0].y1, 200 + 1.0 * 50);
    RecordingSurface reversed(1650, 1400);
    DrawCorrectionView(reversed, {CorrectionGraph::LoadDisplacement, u"100"_s, u"20"_s, true, 1}, stages,
                       *averages, {});
    EXPECT_DOUBLE_EQ(reversed.callsOf(DrawCall::Kind::Circle)[0].y1, 1200 - 1.0 * 50);
    // Maxima of 0 and of no number put everything on the value 0.
    RecordingSurface zero(1650, 1400);
    DrawCorrectionView(zero, {CorrectionGraph::LoadDisplacement, u"0"_s, u"abc"_s, false, 3}, stages,
                       *averages, {});
    for (const auto& call : zero.calls()) {
        EXPECT_TRUE(std::isfinite(call.x1) && std::isfinite(call.y1));
        // The cross-hair lines span the plot, so they are checked only for finite starting points;
        // a division by a zero maximum would show up there.
        if (call.kind != DrawCall::Kind::Circle) continue;
        EXPECT_DOUBLE_EQ(call.x1, 400);
        EXPECT_DOUBLE_EQ(call.y1, 200);
    }
    // No points: no curve, the cross-hair still drawn; a selection past the
    // rows draws no cross-hair.
    stages.PointCount = 0;
    RecordingSurface empty(1650, 1400);
    // Reading 1 is beyond a PointCount of 0 and still gets its two cross-hair lines, so the point
    // count is not what limits the selection.
    DrawCorrectionView(empty, {CorrectionGraph::Reaction, u"100"_s, u"20"_s, false, 1}, stages, *averages,
                       {});
    EXPECT_TRUE(empty.callsOf(DrawCall::Kind::Circle).empty());
    EXPECT_EQ(empty.lines().size(), 2u);
    RecordingSurface past(1650, 1400);
    DrawCorrectionView(past, {CorrectionGraph::Reaction, u"100"_s, u"20"_s, false, 1001}, stages, *averages,
                       {});
    EXPECT_TRUE(past.lines().empty());
}

// Stepping past either end goes round to the other. A selection outside the plan, such as 9 or 0
// of 5, goes to the last reading backwards and the first forwards, and a plan without points gives
// 1 rather than 0.
TEST(CorrectionNavigation, WrapsWithinThePlan) {
    struct Case {
        int selected, points, previous, next;
    } cases[] = {
        {1, 5, 5, 2}, {5, 5, 4, 1}, {3, 5, 2, 4},           {1, 1, 1, 1},
        {9, 5, 5, 1}, {0, 5, 5, 1}, {32767, 1000, 1000, 1}, {1, 0, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PreviousReading(c.selected, c.points), c.previous) << c.selected << "/" << c.points;
        EXPECT_EQ(NextReading(c.selected, c.points), c.next) << c.selected << "/" << c.points;
    }
}

TEST_F(CorrectionFixture, PointLabels) {
    // Differs from the head average 12.30 of the same reading, so the reaction flag is seen to
    // choose the source.
    averages->ReactionAverage[0][2].store(u"4.40"_s);
    auto texts = SelectedPointLabelTexts(stages, *averages, 2, false);
    EXPECT_EQ(texts.load, u"50"_s);
    EXPECT_EQ(texts.displacement, u"12.30"_s);
    EXPECT_EQ(texts.kind, u"塑性荷重"_s);
    EXPECT_EQ(SelectedPointLabelTexts(stages, *averages, 2, true).displacement, u"4.40"_s);
    EXPECT_EQ(SelectedPointLabelTexts(stages, *averages, 3, false).kind, u"上げ履歴"_s);
    // An unknown kind and a blank row leave the kind alone.
    auto blank = SelectedPointLabelTexts(stages, *averages, 7, false);
    EXPECT_EQ(blank.load, u""_s);
    EXPECT_FALSE(blank.kind);
    auto outside = SelectedPointLabelTexts(stages, *averages, 1001, false);
    // Past the table no text is present at all; even an empty one would fail here.
    EXPECT_FALSE(outside.load || outside.displacement || outside.kind);
}

}  // namespace
}  // namespace readings
