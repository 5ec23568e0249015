// The per-cycle analysis: the cycles found from the kind codes, the
// left-out last elastic value, the curve record and its zeros, and Log10.
#include <gtest/gtest.h>

#include "graphs/elastic_analysis.h"
#include "platform/core/math.h"
#include "tests/graphs/cycle_plan.h"

namespace graphs {
namespace {

using testing::CyclePlan;

// The elastic part of each cycle is peak minus residual, which gives 2.10, 5.00 and 9.20 mm. Each
// cycle adds four points, and the last peak of 300 is the load the tests set against the maximum
// test load.
CyclePlan ThreeCycles() {
    CyclePlan plan;
    plan.cycle(u"30.0", u"100.0", u"2.50", u"0.40");
    plan.cycle(u"30.0", u"200.0", u"6.00", u"1.00");
    plan.cycle(u"30.0", u"300.0", u"11.25", u"2.05");
    return plan;
}

// A curve left by an earlier, longer drawing.
record::CycleElasticCurve StaleCurve() {
    record::CycleElasticCurve curve;
    curve.CyclePeakLoads.fill(999.0f);
    curve.CycleElasticDisplacements.fill(9.0f);
    return curve;
}

// Slot 0 is the start of the curve, with the start load and zero displacement, so cycle n is found
// in slot n while a.cycles counts from 0. The stale curve proves that the slots after the last
// cycle are really written.
TEST(ElasticAnalysis, ThreeCyclesFillSlotsAndZeroTheRest) {
    const CyclePlan plan = ThreeCycles();
    auto curve = StaleCurve();
    const CycleAnalysis a = AnalyseCycles(plan.stages, plan.heads, 300.0, false, curve);

    ASSERT_EQ(a.cycles.size(), 3u);
    EXPECT_EQ(a.startLoad, 30.0f);
    EXPECT_EQ(curve.CyclePeakLoads[0], 30.0f);
    EXPECT_EQ(curve.CycleElasticDisplacements[0], 0.0f);
    EXPECT_EQ(curve.CyclePeakLoads[1], 100.0f);
    // Written as a float subtraction, because the exact comparison could fail against the literal
    // 2.10f.
    EXPECT_EQ(curve.CycleElasticDisplacements[1], 2.50f - 0.40f);
    EXPECT_EQ(curve.CyclePeakLoads[3], 300.0f);
    EXPECT_EQ(curve.CycleElasticDisplacements[3], 11.25f - 2.05f);
    for (int slot = 4; slot < record::kCycleSlots; ++slot) {
        EXPECT_EQ(curve.CyclePeakLoads[std::size_t(slot)], 0.0f) << slot;
        EXPECT_EQ(curve.CycleElasticDisplacements[std::size_t(slot)], 0.0f) << slot;
    }
    EXPECT_EQ(MaximumElasticText(a), QStringLiteral("最大時弾性変位量 : 9.20 ㎜"));
    EXPECT_EQ(a.lastPeakLoad, 300.0f);
    EXPECT_EQ(a.lastPlasticDisplacement, 2.05f);
    EXPECT_EQ(a.cycles[2].peakDisplacement, 11.25f);
    EXPECT_EQ(a.cycles[2].plasticDisplacement, 2.05f);
}

TEST(ElasticAnalysis, LastCycleAtMaximumLoadIsLeftOutOnlyWhenTicked) {
    const CyclePlan plan = ThreeCycles();
    auto curve = StaleCurve();
    const CycleAnalysis a = AnalyseCycles(plan.stages, plan.heads, 300.0, true, curve);
    // Leaving a cycle out does not remove it from the analysis. It keeps its entry with the flag
    // set, and only its slot in the curve goes to zero, so the text falls back to the 5.00 of
    // cycle 2.
    ASSERT_EQ(a.cycles.size(), 3u);
    EXPECT_FALSE(a.cycles[1].leftOut);
    EXPECT_TRUE(a.cycles[2].leftOut);
    EXPECT_EQ(curve.CyclePeakLoads[2], 200.0f);
    EXPECT_EQ(curve.CyclePeakLoads[3], 0.0f);
    EXPECT_EQ(curve.CycleElasticDisplacements[3], 0.0f);
    EXPECT_EQ(MaximumElasticText(a), QStringLiteral("最大時弾性変位量 : 5.00 ㎜"));

    // A peak 0.1 below the maximum test load is kept.
    const CycleAnalysis below = AnalyseCycles(plan.stages, plan.heads, 300.1, true, curve);
    EXPECT_FALSE(below.cycles[2].leftOut);
    EXPECT_EQ(curve.CyclePeakLoads[3], 300.0f);
}

// With a single cycle the flag is set as well, but slot 1 keeps its 300 and 7.0. Only the
// displayed text steps back one slot, to slot 0, and so reads 0.00.
TEST(ElasticAnalysis, OnlyCycleAtMaximumKeepsItsSlotsButShowsSlotZero) {
    CyclePlan plan;
    plan.cycle(u"30.0", u"300.0", u"8.00", u"1.00");
    auto curve = StaleCurve();
    const CycleAnalysis a = AnalyseCycles(plan.stages, plan.heads, 300.0, true, curve);
    ASSERT_EQ(a.cycles.size(), 1u);
    EXPECT_TRUE(a.cycles[0].leftOut);
    EXPECT_EQ(curve.CyclePeakLoads[1], 300.0f);
    EXPECT_EQ(curve.CycleElasticDisplacements[1], 7.0f);
    EXPECT_EQ(curve.CyclePeakLoads[2], 0.0f);
    EXPECT_EQ(MaximumElasticText(a), QStringLiteral("最大時弾性変位量 : 0.00 ㎜"));
}

TEST(ElasticAnalysis, NoCycleZeroesTheWholeCurveAndShowsNoText) {
    const CyclePlan plan{
        {u"SJS", u"30.0", u"0.00"}, {u"SJE", u"100.0", u"2.00"}, {u"SJE", u"150.0", u"3.00"}};
    auto curve = StaleCurve();
    const CycleAnalysis a = AnalyseCycles(plan.stages, plan.heads, 300.0, false, curve);
    // The start load is taken from an "XWE" point, so the "SJS" at 30.0 does not supply one. The
    // last peak load is still known, since the "SJE" points alone provide it.
    EXPECT_FALSE(a.startLoad);
    EXPECT_TRUE(a.cycles.empty());
    EXPECT_EQ(a.lastPeakLoad, 150.0f);
    EXPECT_EQ(a.lastPlasticDisplacement, 0.0f);
    EXPECT_FALSE(MaximumElasticText(a));
    for (int slot = 0; slot < record::kCycleSlots; ++slot)
        EXPECT_EQ(curve.CyclePeakLoads[std::size_t(slot)], 0.0f);
}

TEST(ElasticAnalysis, TwentyOneCyclesStoreTwentyAndShowNoText) {
    CyclePlan plan;
    for (int c = 1; c <= 21; ++c) {
        const QString load = QString::number(10 * c) + QStringLiteral(".0");
        // The pointer refers to the buffer of load, which lives until the end of this loop pass;
        // add() builds its own QString from it before then.
        plan.cycle(u"5.0", reinterpret_cast<const char16_t*>(load.utf16()), u"1.00", u"0.25");
    }
    record::CycleElasticCurve curve;
    const CycleAnalysis a = AnalyseCycles(plan.stages, plan.heads, 1000.0, false, curve);
    // The analysis keeps all 21 cycles, but the curve ends with cycle 20 at 200.0 in slot 20. The
    // text has no slot to read for cycle 21 and is absent.
    EXPECT_EQ(a.cycles.size(), 21u);
    EXPECT_EQ(curve.CyclePeakLoads[20], 200.0f);
    EXPECT_FALSE(MaximumElasticText(a));
}

TEST(ElasticAnalysis, PeaksKindsAndEmptyAverages) {
    // An "XWE" before any "SJE" takes peak 0; a confirmation level (an "SJE"
    // without its own "XWE") is superseded by the next peak; kind codes count
    // with blanks around them but not in lower case; empty averages read 0.
    const CyclePlan plan{{u"XWE", u"20.0", u"0.10"},   {u" SJE", u"100.0", u"2.00"},
                         {u"SJE ", u"150.0", u"3.00"}, {u"xwe", u"30.0", u"0.50"},
                         {u"XWE", u"30.0", u"0.50"},   {u"SJE", u"200.0", u""},
                         {u"XWE", u"30.0", u""}};
    record::CycleElasticCurve curve;
    const CycleAnalysis a = AnalyseCycles(plan.stages, plan.heads, 300.0, false, curve);
    // Three of the seven points close a cycle. The first has no peak yet, so 0 - 0.10 = -0.10; the
    // second uses the 150.0 peak, not 100.0, and gives 3.00 - 0.50 = 2.5; the third has two empty
    // averages and gives 0.
    ASSERT_EQ(a.cycles.size(), 3u);
    // The start load belongs to the first "XWE", here 20.0, even though the later cycles return to
    // 30.0.
    EXPECT_EQ(a.startLoad, 20.0f);
    EXPECT_EQ(a.cycles[0].peakLoad, 0.0f);
    EXPECT_EQ(a.cycles[0].elasticDisplacement, -0.10f);
    EXPECT_EQ(a.cycles[1].peakLoad, 150.0f);
    EXPECT_EQ(a.cycles[1].elasticDisplacement, 2.5f);
    EXPECT_EQ(a.cycles[2].elasticDisplacement, 0.0f);
    EXPECT_EQ(curve.CyclePeakLoads[3], 200.0f);
}

TEST(Log10, NoValueForZeroOrLess) {
    EXPECT_DOUBLE_EQ(*platform::Log10(1000.0), 3.0);
    EXPECT_DOUBLE_EQ(*platform::Log10(1.0), 0.0);
    // The result is tested for being absent, so callers have to check it before they dereference
    // it as the lines above do.
    EXPECT_FALSE(platform::Log10(0.0));
    EXPECT_FALSE(platform::Log10(-5.0));
}

}  // namespace
}  // namespace graphs
