// The automatic scales: extents with their rounding, the boxes and slots
// each kind gets, the log decades, and the restoring of boxes from slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "graphs/graph_scales.h"

namespace graphs {
namespace {

using namespace Qt::StringLiterals;

class ScalesTest : public ::testing::Test {
protected:
    // A test whose maximum load, last time and largest averages are given.
    Extents extentsOf(const QString& maxLoad, double head, double reaction, int points = 3,
                      const QString& lastTime = u"45"_s) {
        record.conditions.MaxTestLoad.store(maxLoad);
        record.stages.PointCount = std::int16_t(points);
        // Times count from 0, so the last one is at points - 1, while the averages count from 1
        // and have their last row at points. With no points there is no time to store.
        if (points > 0) record.stages.PointElapsedTime[std::size_t(points - 1)].store(lastTime);
        averages->HeadAverage[0][std::size_t(points)].store(QString::number(head, 'f', 2));
        averages->ReactionAverage[0][1].store(QString::number(reaction, 'f', 2));
        return ComputeExtents(record, *averages);
    }
    // The text comes back untrimmed, so the checks also see the blanks that fill a slot up to 8
    // characters.
    QString slotText(int slot) { return scales.GraphScaleSlots[std::size_t(slot)].toQString(); }

    record::TestRecord record;
    std::unique_ptr<record::AverageDisplacements> averages = std::make_unique<record::AverageDisplacements>();
    MemoryScaleBoxes boxes;
    record::GraphScales scales;
};

// Loads and displacements are enlarged by a fifth and rounded to one leading step: 305 * 1.2 = 366
// goes to 370 and head 23 to 27.6, 28 and then 30. The reaction keeps one decimal: 4.37 gives
// 5.244, 5.2 and then 5. A result below 1 is raised to 1.
TEST_F(ScalesTest, ExtentsAreEnlargedAndRounded) {
    struct Case {
        const char16_t* maxLoad;
        double head, reaction;
        float load, headExtent, reactionExtent;
    } cases[] = {
        {u"300", 23, 4.37, 360, 30, 5},
        {u"305", 3, 0, 370, 1, 1},    // 3.6 → 4, 0.4 → 0: the lower bound
        {u"abc", 4, 0.04, 1, 10, 1},  // 4.8 → 5, 0.5 → 1 (a half goes up)
    };
    for (const auto& c : cases) {
        const Extents e = extentsOf(QString::fromUtf16(c.maxLoad), c.head, c.reaction);
        EXPECT_EQ(e.load, c.load) << c.head;
        EXPECT_EQ(e.head, c.headExtent) << c.head;
        EXPECT_EQ(e.reaction, c.reactionExtent) << c.reaction;
        EXPECT_EQ(e.time, 50);
    }
    // Rows beyond PointCount are not looked at; no points leave the time 0.
    averages->HeadAverage[0][900].store(u"500"_s);
    // Row 900 holds 500, far above 23, yet the extent stays 30 because the search ends at
    // PointCount, here 3.
    EXPECT_EQ(extentsOf(u"300"_s, 23, 0).head, 30);
    // The time has no lower bound of 1 as the other extents have.
    EXPECT_EQ(extentsOf(u"300"_s, 0, 0, 0).time, 0);
}

TEST_F(ScalesTest, TheLargestAverageOfAnyRowSetsTheExtent) {
    // Texts that are no number, negative values and a half that rounds up
    // beside the largest value.
    const char16_t* heads[] = {u"abc", u"-50", u"12.5", u"2.4", u"12.49"};
    const char16_t* reactions[] = {u"-1", u"", u"30.2", u"7", u"x"};
    // Rows count from 1, so array entry r goes to row r + 1, and a PointCount of 5 takes in all of
    // them.
    for (std::size_t r = 0; r < 5; ++r) {
        averages->HeadAverage[0][r + 1].store(QString::fromUtf16(heads[r]));
        averages->ReactionAverage[0][r + 1].store(QString::fromUtf16(reactions[r]));
    }
    record.stages.PointCount = 5;
    const Extents e = ComputeExtents(record, *averages);
    EXPECT_EQ(e.head, 20);      // 12.5 → 13 → 15.6 → 16, 1.6 → 2, 20
    EXPECT_EQ(e.reaction, 36);  // 30.2 → 36.24 → 36.2, 3.62 → 3.6, 36
    // Nothing above zero leaves the lower bounds.
    for (std::size_t r = 1; r <= 5; ++r) {
        averages->HeadAverage[0][r].store(u"-3"_s);
        // 0.04 is above zero but vanishes when rounded to one decimal, so the reaction also ends
        // at its lower bound.
        averages->ReactionAverage[0][r].store(u"0.04"_s);
    }
    const Extents low = ComputeExtents(record, *averages);
    EXPECT_EQ(low.head, 1);
    EXPECT_EQ(low.reaction, 1);
}

TEST_F(ScalesTest, EachKindGetsItsBoxesAndSlots) {
    // The order is load, head, reaction, time. An interval is a tenth of its maximum, which gives
    // the 36 and the 3 below.
    const Extents e{360, 30, 5, 50};
    AutoScaleGraph(GraphKind::LoadDisplacement, e, boxes, scales);
    EXPECT_EQ(boxes.text(7), u"360"_s);
    EXPECT_EQ(boxes.text(8), u"36"_s);
    EXPECT_EQ(boxes.text(9), u"30"_s);
    EXPECT_EQ(boxes.text(10), u"3"_s);
    EXPECT_EQ(slotText(0), u"360     "_s);
    EXPECT_EQ(slotText(3), u"3       "_s);

    AutoScaleGraph(GraphKind::ReactionLoadDisplacement, {360, 30, 1, 50}, boxes, scales);
    // This kind prints its scales with one decimal, where the load-displacement graph prints whole
    // numbers.
    EXPECT_EQ(boxes.text(25), u"360.0"_s);
    EXPECT_EQ(boxes.text(26), u"36.0"_s);
    EXPECT_EQ(boxes.text(27), u"1.0"_s);
    EXPECT_EQ(boxes.text(28), u"0.1"_s);
    EXPECT_EQ(slotText(22), u"1.0     "_s);
    EXPECT_EQ(boxes.text(7), u"360"_s);  // untouched

    AutoScaleGraph(GraphKind::TimeLoad, {360, 30, 1, 0}, boxes, scales);
    // A time of 0 is written as it is; putting a default in its place is left to
    // ApplyScaleDefaults.
    EXPECT_EQ(boxes.text(21), u"0"_s);
    EXPECT_EQ(boxes.text(22), u"0"_s);
    EXPECT_EQ(boxes.text(23), u"360"_s);

    AutoScaleGraph(GraphKind::Creep, e, boxes, scales);
    // The two adjacent literals join before the suffix applies, so the four boxes are compared
    // with the single text 50120.2. None of it comes from the extents.
    EXPECT_EQ(boxes.text(17) + boxes.text(18) + boxes.text(19) + boxes.text(20),
              u"5012"
              "0.2"_s);

    AutoScaleGraph(GraphKind::FourQuadrant, {370, 20, 1, 90}, boxes, scales);
    EXPECT_EQ(boxes.text(13), u"370"_s);
    EXPECT_EQ(boxes.text(5), u"90"_s);
    EXPECT_EQ(slotText(8), u"370     "_s);
    // Slot 25 has the time interval, a tenth of 90.
    EXPECT_EQ(slotText(25), u"9       "_s);
}

TEST_F(ScalesTest, AScaleItsSlotCannotHoldLeavesTheBoxAsItIs) {
    // A reaction extent of 123,456,789.5 has no place in 8 characters; the
    // load's 1,234,567.9 keeps only what fits, in the box as in the slot.
    AutoScaleGraph(GraphKind::ReactionLoadDisplacement, {360, 30, 1, 50}, boxes, scales);
    AutoScaleGraph(GraphKind::ReactionLoadDisplacement, {1234567.9f, 30, 123456789.5f, 50}, boxes, scales);
    // 1234567.9 needs 9 characters, so its decimal is rounded away; the interval 123456.8 takes
    // exactly 8 and keeps it.
    EXPECT_EQ(boxes.text(25), u"1234568"_s);
    EXPECT_EQ(slotText(20), u"1234568 "_s);
    EXPECT_EQ(boxes.text(26), u"123456.8"_s);
    EXPECT_EQ(boxes.text(27), u"1.0"_s);
    // The interval is left alone together with its maximum, so the pair still fits together.
    EXPECT_EQ(boxes.text(28), u"0.1"_s);
    EXPECT_EQ(slotText(22), u"1.0     "_s);
}

// The maximum is the next power of ten above the extent, so 360 gives 1000 and an exact 1 gives
// 10. The load's minimum is always a hundredth of its maximum, but the head's is not: 3000 gives
// 10000 and 10. A head extent of 200000 gets the pair 100 and 1.
TEST_F(ScalesTest, LogAxesTakeAPairOfDecades) {
    struct Case {
        float load, head;
        const char16_t *xMax, *xMin, *yMax, *yMin;
    } cases[] = {
        {360, 200, u"1000", u"10", u"1000", u"1"},       {1, 1, u"10", u"0.1", u"10", u"0.1"},
        {2000, 3000, u"10000", u"100", u"10000", u"10"}, {20000, 50000, u"100000", u"1000", u"100000", u"10"},
        {0.5f, 200000, u"1", u"0.01", u"100", u"1"},
    };
    for (const auto& c : cases) {
        AutoScaleGraph(GraphKind::LogLog, {c.load, c.head, 1, 1}, boxes, scales);
        EXPECT_EQ(boxes.text(1), QString::fromUtf16(c.xMax)) << c.load;
        EXPECT_EQ(boxes.text(2), QString::fromUtf16(c.xMin)) << c.load;
        EXPECT_EQ(boxes.text(3), QString::fromUtf16(c.yMax)) << c.head;
        EXPECT_EQ(boxes.text(4), QString::fromUtf16(c.yMin)) << c.head;
    }
    EXPECT_EQ(slotText(16).trimmed(), boxes.text(1));
}

TEST_F(ScalesTest, BoxesAreRestoredAsPlainDecimals) {
    scales.GraphScaleSlots[0].store(u"360"_s);
    scales.GraphScaleSlots[1].store(u"0.20"_s);
    scales.GraphScaleSlots[2].store(u"abc"_s);
    RestoreScaleBoxes(GraphKind::LoadDisplacement, scales, boxes);
    EXPECT_EQ(boxes.text(7), u"360"_s);
    // The slot's text is read as a number and printed anew, which drops the trailing zero of 0.20
    // and turns "abc" into 0.
    EXPECT_EQ(boxes.text(8), u"0.2"_s);
    EXPECT_EQ(boxes.text(9), u"0"_s);
    EXPECT_EQ(boxes.text(10), u"0"_s);  // a slot never written
    EXPECT_EQ(BoxesOfKind(GraphKind::FourQuadrant),
              (std::vector<int>{7, 8, 9, 10, 5, 6, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24}));
    // Every box has its own slot.
    std::vector<int> numbers;
    // Boxes count from 1 and slots from 0, but the two do not run in parallel: box 7 belongs to
    // slot 0 and box 1 to slot 16. The sorted list shows that no two boxes share a slot, so saving
    // one scale cannot overwrite another.
    for (int box = 1; box <= kScaleBoxes; ++box) numbers.push_back(SlotOfBox(box));
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < kScaleBoxes; ++i) EXPECT_EQ(numbers[std::size_t(i)], i);
}

TEST_F(ScalesTest, PairsCompareAsNumbers) {
    boxes.setText(7, u"100"_s);
    boxes.setText(13, u" 100.0"_s);
    boxes.setText(8, u"10"_s);
    boxes.setText(14, u"10"_s);
    // Leading blanks and a trailing ".0" make no difference, as " 100.0" and "100" are the same
    // number.
    EXPECT_FALSE(PairsDiffer(boxes, 13, 14, 7, 8));
    boxes.setText(14, u"20"_s);
    // The maxima still agree; a different interval alone is enough for the pairs to differ.
    EXPECT_TRUE(PairsDiffer(boxes, 13, 14, 7, 8));
}

}  // namespace
}  // namespace graphs
