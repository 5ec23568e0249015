// The friction-loss cursor: the curve lookup, the wrap of both cursors, the
// window's intercept and its label texts.
#include <gtest/gtest.h>

#include "analysis/friction_cursor.h"

namespace analysis {
namespace {

// Checks the calculations behind the friction-loss cursors without opening a window: reading a
// displacement off an elastic curve, stepping a cursor inside its load band, and turning a
// straight part into an intercept, a friction loss and a free length. The lookup tests share this
// four-point curve, and results that cannot be computed are expected to come back empty.
record::CycleElasticCurve Curve() {
    record::CycleElasticCurve curve;
    const float loads[] = {50, 100, 200, 300};
    const float displacements[] = {0, 1.00f, 4.00f, 5.50f};
    for (int i = 0; i < 4; ++i) {
        curve.CyclePeakLoads[std::size_t(i)] = loads[i];
        curve.CycleElasticDisplacements[std::size_t(i)] = displacements[i];
    }
    return curve;
}

TEST(ElasticCurveLookup, LoadsBetweenAndOnTheCurvesPeaks) {
    const auto curve = Curve();
    std::array<std::int16_t, record::kLevels> flags{};
    struct Case {
        float load;
        const char* shown;
    };
    // 150 lies halfway between 100 and 200, so it reads (1.00 + 4.00) / 2 = 2.50. Past the last
    // peak, 320 reads 5.50 × 320 / 300 = 5.87; carrying on the last segment's slope would give
    // 5.80.
    for (const Case& c :
         {Case{150, "2.50"}, Case{250, "4.75"}, Case{320, "5.87"}, Case{300, "5.50"}, Case{50, "0.00"}}) {
        const auto d = ElasticCurveLookup(curve, flags, c.load);
        ASSERT_TRUE(d) << c.load;
        EXPECT_EQ(platform::FormatPicture(*d, "####0.00"), QLatin1String(c.shown)) << c.load;
    }
    EXPECT_FALSE(ElasticCurveLookup(curve, flags, 40));
    flags[1] = 1;
    // With point 1 flagged, 2.00 is halfway between 0.00 and 4.00, the displacements of its
    // neighbours, while 150 is still halfway between the loads 100 and 200. A straight line from
    // 50 to 200 would give 2.67.
    EXPECT_EQ(platform::FormatPicture(*ElasticCurveLookup(curve, flags, 150), "####0.00"),
              QStringLiteral("2.00"));
    EXPECT_FALSE(ElasticCurveLookup(record::CycleElasticCurve{}, flags, 150));
}

TEST(ElasticCurveLookup, EqualNeighbouringLoadsGiveNoResultForThatSegment) {
    auto curve = Curve();
    curve.CyclePeakLoads[2] = 100;  // loads 50, 100, 100, 300; point 2 a confirmation level
    std::array<std::int16_t, record::kLevels> flags{};
    flags[2] = 1;
    // b = 1 would divide by zero and gives nothing; b = 0 stands.
    EXPECT_EQ(platform::FormatPicture(*ElasticCurveLookup(curve, flags, 100), "####0.00"),
              QStringLiteral("1.00"));
}

TEST(FrictionCursorSteps, WrapOnTheirBands) {
    // To = 50, Tt = 300.
    EXPECT_EQ(StartCursorStep(0, 0.1f, false, 50, 300), 300.0f);
    EXPECT_EQ(StartCursorStep(300, 0.1f, true, 50, 300), 50.0f);
    EXPECT_EQ(StartCursorStep(50.1f, 0.1f, false, 50, 300), 50.1f - 0.1f);
    // The end cursor turns earlier at the bottom than the start cursor: 50.9 is still above To,
    // yet it wraps. At the top it goes past Tt, and 301.1 wraps.
    EXPECT_EQ(EndCursorStep(51.1f, 0.2f, false, 50, 300), 300.0f);
    EXPECT_EQ(EndCursorStep(300.9f, 0.2f, true, 50, 300), 50.0f);
    EXPECT_EQ(EndCursorStep(50, 0.2f, false, 50, 300), 300.0f);
}

TEST(FrictionCursorValues, InterceptAndLabels) {
    record::LoadPlanInput plan;
    plan.LevelLoads[0].store(QStringLiteral("20"));
    plan.LoadUnitText.store(QStringLiteral("kN"));
    // The line through both points rises 200 / 4 = 50 per unit of displacement, so at displacement
    // 0 the load is 100 − 1 × 50 = 50. The loss is that less the first level load, 50 − 20 = 30.
    EXPECT_EQ(WindowLoadAxisIntercept({100, 1, 300, 5}), 50.0f);
    EXPECT_EQ(FrictionLossLabel(50, plan), QStringLiteral("30.0 kN"));
    // An intercept of 0 is a real result, distinct from the empty one for equal displacements.
    EXPECT_EQ(*WindowLoadAxisIntercept({100, 2, 300, 6}), 0.0f);
    EXPECT_EQ(FrictionLossLabel(0, plan), QStringLiteral("-20.0 kN"));
    EXPECT_FALSE(WindowLoadAxisIntercept({100, 2, 300, 2}));

    record::TestConditions si;
    si.ElasticModulus.store(QStringLiteral("200"));
    si.TendonArea.store(QStringLiteral("98.7"));
    si.TendonCount.store(QStringLiteral("4"));
    // 4 × 200 × 98.7 / 200 / 1000 × 4 = 1.58; the flag only adds the leading blank.
    EXPECT_EQ(FreeLengthLabel({100, 1, 300, 5}, si, true), QStringLiteral(" 1.58 ｍ"));
    EXPECT_EQ(FreeLengthLabel({100, 1, 300, 5}, si, false), QStringLiteral("1.58 ｍ"));
    record::TestConditions gravity = si;
    gravity.UnitSystem = 1;
    gravity.ElasticModulus.store(QStringLiteral("2.0"));
    // Here the same formula reaches 1.58 with a divisor of 100 instead of 1000.
    EXPECT_EQ(FreeLengthLabel({10, 1, 30, 5}, gravity, false), QStringLiteral("1.58 ｍ"));
    EXPECT_FALSE(FreeLengthLabel({300, 1, 300, 5}, si, false));
    EXPECT_EQ(CaptionValue(12.345f, "####0.00"), 12.35f);
    EXPECT_EQ(CaptionValue(299.96f, "####0.0"), 300.0f);
}

}  // namespace
}  // namespace analysis
