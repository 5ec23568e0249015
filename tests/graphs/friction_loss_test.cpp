// The straight part's intercept, friction loss and free length, and their
// texts in the forms of the elastic-plastic graph and the four-quadrant graph.
#include <gtest/gtest.h>

#include "graphs/friction_loss.h"

namespace graphs {
namespace {

record::TestConditions Tendon(int unitSystem, const char16_t* modulus) {
    record::TestConditions c;
    c.UnitSystem = std::int16_t(unitSystem);
    c.ElasticModulus.store(QString::fromUtf16(modulus));
    c.TendonArea.store(QStringLiteral("100"));
    c.TendonCount.store(QStringLiteral("4"));
    return c;
}

record::LoadPlanInput FirstLevel(const char16_t* load) {
    record::LoadPlanInput plan;
    plan.LevelLoads[0].store(QString::fromUtf16(load));
    plan.LoadUnitText.store(QStringLiteral(" kN"));
    return plan;
}

const StraightPart kExample{100, 2, 300, 12};

TEST(FrictionLoss, StraightFrom100kNAt2mmTo300kNAt12mm) {
    const auto p0 = LoadAxisIntercept(kExample);
    ASSERT_TRUE(p0);
    EXPECT_EQ(*p0, 60.0f);
    const auto plan = FirstLevel(u"30.0");
    EXPECT_EQ(LoadUnit(plan), QStringLiteral("kN"));
    EXPECT_EQ(StraightPartText(kExample, LoadUnit(plan)),
              QStringLiteral(
                  "弾性変位量が直線的に変化した荷重と変位 : 始点 P=100kN  S=2㎜   終点 P=300kN  S=12㎜"));
    EXPECT_EQ(FrictionLossText(FrictionLossValue(*p0, plan), LoadUnit(plan)),
              QStringLiteral("摩擦損失量 : 30.0 kN"));
    EXPECT_EQ(FreeLengthText(*FreeLength(kExample, Tendon(0, u"200"))),
              QStringLiteral("試験結果より算出したﾃﾝﾄﾞﾝ自由長 : 4.00 ｍ"));
    EXPECT_EQ(FreeLengthText(*FreeLength(kExample, Tendon(1, u"200"))),
              QStringLiteral("試験結果より算出したﾃﾝﾄﾞﾝ自由長 : 40.00 ｍ"));
}

TEST(FrictionLoss, QuadrantTexts) {
    const StraightPart part{100, 2.5f, 300, 12};
    EXPECT_EQ(
        QuadrantStraightPartText(part, QStringLiteral("kN")),
        QStringLiteral(
            "弾性変位量が直線的に変化した荷重と変位 : 始点 P= 100kN  S= 2.5㎜   終点 P= 300kN  S= 12㎜"));
    EXPECT_EQ(QuadrantFrictionLossText(12.0, QStringLiteral("kN")), QStringLiteral("摩擦損失量 : 12 kN"));
    EXPECT_EQ(QuadrantFrictionLossText(-7.25, QStringLiteral("tf")), QStringLiteral("摩擦損失量 : -7.3 tf"));
    EXPECT_EQ(QuadrantFreeLengthText(12.3), QStringLiteral("試験結果より算出したﾃﾝﾄﾞﾝ自由長 : 12.3 ｍ"));
    EXPECT_EQ(PictureThenSigned(0.85, "####0.00"), QStringLiteral(" .85"));
    EXPECT_EQ(SignedSingleText(0.1f), QStringLiteral(" .1"));
}

TEST(FrictionLoss, NothingIsComputedThatWouldDivideByZero) {
    EXPECT_FALSE(LoadAxisIntercept({100, 2, 300, 2}));
    EXPECT_FALSE(QuadrantLoadAxisIntercept({100, 2, 300, 2}));
    EXPECT_FALSE(QuadrantLoadAxisIntercept({100, 2, 100, 5}));
    EXPECT_EQ(QuadrantLoadAxisIntercept(kExample), 60.0f);
    // P2 not above P1, or a unit system that is neither: no free length.
    EXPECT_FALSE(FreeLength({300, 2, 300, 12}, Tendon(0, u"200")));
    EXPECT_FALSE(FreeLength({300, 2, 100, 12}, Tendon(0, u"200")));
    EXPECT_FALSE(FreeLength(kExample, Tendon(2, u"200")));
}

TEST(FrictionLoss, InterceptBelowFirstLevelGivesNegativeLoss) {
    const auto plan = FirstLevel(u"80.0");
    EXPECT_EQ(FrictionLossText(FrictionLossValue(60.0f, plan), LoadUnit(plan)),
              QStringLiteral("摩擦損失量 : -20.0 kN"));
}

}  // namespace
}  // namespace graphs
