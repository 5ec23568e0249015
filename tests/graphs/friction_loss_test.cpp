// The straight part's intercept, friction loss and free length, and the
// signed forms in which the four-quadrant graph prints numbers.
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
    // The leading blank is deliberate input: LoadUnit has to return the unit trimmed.
    plan.LoadUnitText.store(QStringLiteral(" kN"));
    return plan;
}

const StraightPart kExample{100, 2, 300, 12};

TEST(FrictionLoss, StraightFrom100kNAt2mmTo300kNAt12mm) {
    const auto p0 = LoadAxisIntercept(kExample);
    ASSERT_TRUE(p0);
    // The line through both points meets displacement 0 at 100 - 2 * 200 / 10 = 60.
    EXPECT_EQ(*p0, 60.0f);
    const auto plan = FirstLevel(u"30.0");
    EXPECT_EQ(LoadUnit(plan), QStringLiteral("kN"));
    // The loss is the intercept less the first level load, 60 - 30.
    EXPECT_DOUBLE_EQ(FrictionLossValue(*p0, plan), 30.0);
    // 200 * 100 * 4 * 10 / 200 = 4000, which unit system 0 turns into 4 and unit system 1 into 40.
    EXPECT_DOUBLE_EQ(*FreeLength(kExample, Tendon(0, u"200")), 4.0);
    EXPECT_DOUBLE_EQ(*FreeLength(kExample, Tendon(1, u"200")), 40.0);
}

TEST(FrictionLoss, QuadrantNumberForms) {
    EXPECT_EQ(SignedSingleText(100), QStringLiteral(" 100"));
    EXPECT_EQ(SignedSingleText(2.5f), QStringLiteral(" 2.5"));
    // The zero before the decimal point is dropped, and a blank stands where a minus sign would.
    EXPECT_EQ(SignedSingleText(0.1f), QStringLiteral(" .1"));
    EXPECT_EQ(PictureThenSigned(12.0, "#####0.0"), QStringLiteral(" 12"));
    // The picture rounds first, a half away from zero, and the rounded value is then printed as a
    // plain number, so 12.0 above loses its decimal.
    EXPECT_EQ(PictureThenSigned(-7.25, "#####0.0"), QStringLiteral("-7.3"));
    EXPECT_EQ(PictureThenSigned(12.3, "####0.00"), QStringLiteral(" 12.3"));
    EXPECT_EQ(PictureThenSigned(0.85, "####0.00"), QStringLiteral(" .85"));
}

TEST(FrictionLoss, NothingIsComputedThatWouldDivideByZero) {
    EXPECT_FALSE(LoadAxisIntercept({100, 2, 300, 2}));
    EXPECT_FALSE(QuadrantLoadAxisIntercept({100, 2, 300, 2}));
    // Equal loads still give a slope, but the quadrant's form refuses them as well as equal
    // displacements.
    EXPECT_FALSE(QuadrantLoadAxisIntercept({100, 2, 100, 5}));
    EXPECT_EQ(QuadrantLoadAxisIntercept(kExample), 60.0f);
    // P2 not above P1, or a unit system that is neither: no free length.
    EXPECT_FALSE(FreeLength({300, 2, 300, 12}, Tendon(0, u"200")));
    EXPECT_FALSE(FreeLength({300, 2, 100, 12}, Tendon(0, u"200")));
    EXPECT_FALSE(FreeLength(kExample, Tendon(2, u"200")));
}

TEST(FrictionLoss, InterceptBelowFirstLevelGivesNegativeLoss) {
    const auto plan = FirstLevel(u"80.0");
    // 60 - 80 = -20: the loss is not held at zero.
    EXPECT_DOUBLE_EQ(FrictionLossValue(60.0f, plan), -20.0);
}

}  // namespace
}  // namespace graphs
