// The creep coefficient: the maximum-load level and its time lists, the
// reading rows of the chosen times, the head displacement by gauge count,
// the quotient's failures and its stored and shown texts.
#include <gtest/gtest.h>

#include "analysis/creep_coefficient.h"

namespace analysis {
namespace {

// A plan whose maximum-load level (300) starts at point 4 and holds for 0, 1,
// 2, 3, 5, 10 and 15 minutes, then unloads.
struct CreepTest : ::testing::Test {
    record::TestRecord record;
    graphs::HeadAverageColumn heads;

    void SetUp() override {
        record.conditions.MaxTestLoad.store(QStringLiteral("300.0"));
        record.conditions.HeadGaugeCount = 2;
        add(u"SJS", u"30.0", u"0");
        add(u"SJE", u"30.0", u"5");
        add(u"SJS", u"150.0", u"0");
        add(u"SJE", u"150.0", u"5");
        const char16_t* times[] = {u"0", u"1", u"2", u"3", u"5", u"10", u"15"};
        const char16_t* averages[] = {u"5.00", u"5.20", u"5.22", u"5.23", u"5.25", u"5.27", u"5.30"};
        for (int i = 0; i < 7; ++i)
            add(i == 6 ? u"SJE" : (i == 0 ? u"SJS" : u"SJM"), u"300.0", times[i], averages[i]);
        add(u"DWP", u"30.0", u"0", u"9.99");
    }
    void add(const char16_t* kind, const char16_t* load, const char16_t* hold,
             const char16_t* average = u"0.00") {
        const auto p = std::size_t(record.stages.PointCount++);
        record.stages.PointKind[p].store(QString::fromUtf16(kind));
        record.stages.PointLoad[p].store(QString::fromUtf16(load));
        record.stages.PointHoldTime[p].store(QString::fromUtf16(hold));
        heads[p + 1].store(QString::fromUtf16(average));
    }
    CreepLevel level() const { return FindCreepLevel(record.stages, record.conditions.MaxTestLoad, 0); }
    std::optional<double> coefficient(double t2, double t1) const {
        const CreepLevel l = level();
        const auto end = ReadingRowOfTime(record.stages, l, t2);
        const auto start = ReadingRowOfTime(record.stages, l, t1);
        if (!end || !start) return std::nullopt;
        return CreepCoefficientOf(record, heads, *end, *start, t2, t1);
    }
};

TEST_F(CreepTest, LevelListsAndDefaults) {
    const CreepLevel l = level();
    EXPECT_EQ(l.firstPoint, 4);
    EXPECT_EQ(l.lastPoint, 10);
    EXPECT_EQ(l.endTimes, QStringLiteral("0 1 2 3 5 10 15").split(u' '));
    EXPECT_EQ(l.startTimes, QStringLiteral("0 1 2 3 5 10").split(u' '));
    EXPECT_EQ(l.defaultEndTime, QStringLiteral("15"));
    EXPECT_EQ(l.defaultStartTime, QStringLiteral("1"));
    // The default times read the "SJE" point's row and the row of the point
    // held for 1 minute: (5.30 − 5.20) / log10(15).
    const auto c = CreepCoefficientOf(record, heads, l.lastPoint + 1, l.firstPoint + 2, 15, 1);
    ASSERT_TRUE(c);
    EXPECT_EQ(CreepCoefficientText(*c), QStringLiteral("0.085027"));
}

TEST_F(CreepTest, ChosenTimesTakeTheRowsOfTheirPoints) {
    EXPECT_EQ(ReadingRowOfTime(record.stages, level(), 5), 9);
    EXPECT_NEAR(*coefficient(10, 1), 0.07, 1e-12);
    // A time the level does not hold (the fall-back to the row after the level
    // is not taken), equal times and the time 0 compute nothing.
    EXPECT_FALSE(ReadingRowOfTime(record.stages, level(), 7));
    EXPECT_FALSE(coefficient(10, 10));
    EXPECT_FALSE(coefficient(10, 0));
    EXPECT_FALSE(coefficient(0, 1));
}

TEST_F(CreepTest, NoMaximumLoadPointKeepsThePreviousLevel) {
    record.conditions.MaxTestLoad.store(QStringLiteral("400.0"));
    EXPECT_EQ(FindCreepLevel(record.stages, record.conditions.MaxTestLoad, 2).firstPoint, 2);
    EXPECT_EQ(FindCreepLevel(record.stages, record.conditions.MaxTestLoad, 2).lastPoint, 3);
}

TEST_F(CreepTest, HeadDisplacementByGaugeCount) {
    record.readings.HeadDisplacement[0][9].store(QStringLiteral("7.77"));
    EXPECT_EQ(HeadDisplacementOf(record, heads, 9), 5.25);
    record.conditions.HeadGaugeCount = 1;
    EXPECT_EQ(HeadDisplacementOf(record, heads, 9), 7.77);
    EXPECT_FALSE(HeadDisplacementOf(record, heads, 1001));
    record.conditions.HeadGaugeCount = 0;
    EXPECT_FALSE(HeadDisplacementOf(record, heads, 9));
}

TEST(CreepQuotient, StoredAndShownTexts) {
    struct Case {
        double s2, s1, t2, t1;
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {1.05, 1.00, 10, 1, "0.05", "0.050"},
        {1.05, 1.00, 15, 1.5, "0.05", "0.050"},
        {0.98, 1.00, 10, 1, "-0.02", "-0.020"},
        {1.05, 1.00, 1, 10, "-0.05", "-0.050"},
    };
    for (const auto& c : cases) {
        const auto q = CreepQuotient(c.s2, c.s1, c.t2, c.t1);
        ASSERT_TRUE(q) << c.stored;
        const QString text = CreepCoefficientText(*q);
        EXPECT_EQ(text, QLatin1String(c.stored));
        record::Text8 stored;
        stored.store(text);
        EXPECT_EQ(ShownCreepCoefficient(stored), QLatin1String(c.shown));
    }
    EXPECT_EQ(CreepCoefficientText(0.1048214123), QStringLiteral("0.104821"));
    // A quotient whose shown text is wider than the field is stored and
    // shown as the field keeps it, its last kept digit rounded.
    for (const auto& [quotient, text] :
         {std::pair{20959009.69, "20959010"}, std::pair{12345.6789, "12345.68"},
          std::pair{-1234567.6, "-1234568"}}) {
        EXPECT_EQ(CreepCoefficientText(quotient), QLatin1String(text)) << quotient;
        record::Text8 stored;
        stored.store(CreepCoefficientText(quotient));
        EXPECT_EQ(ShownCreepCoefficient(stored), QLatin1String(text)) << quotient;
    }
    EXPECT_FALSE(CreepQuotient(1, 0, -10, 1));
    // Times a hair apart: 1 / log10(1.00000001) has no place in 8 characters.
    EXPECT_FALSE(CreepQuotient(1, 0, 10.0000001, 10));
    EXPECT_TRUE(CreepQuotient(1, 0, 10.0001, 10));
    record::Text8 blank;
    blank.store(QStringLiteral(""));
    EXPECT_EQ(ShownCreepCoefficient(blank), QStringLiteral("0.000"));
}

}  // namespace
}  // namespace analysis
