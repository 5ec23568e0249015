// The shipped sample tests "SampleData1.cmf" ... "SampleData5.cmf": each reads
// back whole, carries the plan the plan window builds from its own inputs,
// holds a reading of every gauge in use at every point, passes the main
// menu's checks for data editing, and behaves like an anchor should.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "conditions/elongation_inputs.h"
#include "conditions/theoretical_values.h"
#include "loadplan/plan_schedule.h"
#include "loadplan/plan_text.h"
#include "loadplan/stage_generator.h"
#include "record/record_file.h"

namespace {

using platform::FormatPicture;
using platform::Trimmed;

struct Expected {
    const char* file;
    int head;
    int reaction;
    int unitSystem;
    const char16_t* testKind;
    bool creepRange;
};

void PrintTo(const Expected& sample, std::ostream* os) {
    *os << sample.file;
}

constexpr Expected kSamples[] = {
    {"SampleData1.cmf", 1, 0, 0, u"品質保証試験（多サイクル確認試験）", false},
    {"SampleData2.cmf", 3, 2, 0, u"品質保証試験（多サイクル確認試験）", false},
    {"SampleData3.cmf", 2, 1, 1, u"品質保証試験（１サイクル確認試験）", false},
    {"SampleData4.cmf", 2, 2, 0, u"基本調査試験（引抜き試験）", false},
    {"SampleData5.cmf", 1, 1, 0, u"基本調査試験", true},
};

QString BuiltFile(const char* name) {
    return QDir(QStringLiteral(RILVANTO_BUILD_DATA_DIR)).filePath(QString::fromUtf8(name));
}

QString Kind(const record::LoadStageTable& table, int p) {
    return Trimmed(table.PointKind[static_cast<std::size_t>(p)]);
}

class SampleFileTest : public ::testing::TestWithParam<Expected> {
protected:
    void SetUp() override {
        ASSERT_TRUE(record::ReadTestRecord(*r, BuiltFile(GetParam().file))) << GetParam().file;
    }
    // Head gauge g at point p (reading row p + 1).
    double Head(int g, int p) const {
        return r->readings.HeadDisplacement[static_cast<std::size_t>(g)][static_cast<std::size_t>(p + 1)]
            .number();
    }

    std::unique_ptr<record::TestRecord> r = std::make_unique<record::TestRecord>();
};

TEST_P(SampleFileTest, IsTheTestItDescribes) {
    const auto& c = r->conditions;
    EXPECT_EQ(c.HeadGaugeCount, GetParam().head);
    EXPECT_EQ(c.ReactionGaugeCount, GetParam().reaction);
    EXPECT_EQ(c.UnitSystem, GetParam().unitSystem);
    EXPECT_EQ(Trimmed(c.TestKind), QString::fromUtf16(GetParam().testKind));
    // The plan's unit agrees with the conditions, so the plan window opens
    // without its unit notice.
    EXPECT_EQ(Trimmed(r->plan.LoadUnitText), c.UnitSystem == 0 ? QStringLiteral("kN") : QStringLiteral("tf"));
    EXPECT_EQ(r->plan.PlanUnitOption, c.UnitSystem);
    // The plan runs from the initial to the maximum test load.
    EXPECT_EQ(r->plan.LevelLoads[0].number(), c.InitialTestLoad.number());
    EXPECT_EQ(static_cast<double>(r->stages.MaxLoad), c.MaxTestLoad.number());
}

TEST_P(SampleFileTest, PlanIsWhatThePlanWindowBuildsFromItsInputs) {
    const auto& plan = r->plan;
    EXPECT_EQ(plan.PlanEdited, 0);
    const loadplan::PlanBoxes boxes = loadplan::BoxesFromRecord(plan);
    // Opening the plan window changes none of the stored inputs.
    for (std::size_t k = 0; k < record::kLevels; ++k)
        for (std::size_t n = 0; n < record::kLevelReadings; ++n)
            EXPECT_EQ(boxes.readings[k][n], Trimmed(plan.LevelReadingTimes[k][n])) << k << ", " << n;

    // The window opens with the automatic speeds; the stored speeds are those.
    loadplan::LoadPlanState state;
    state.AutoSpeeds = -1;
    auto table = std::make_unique<record::LoadStageTable>();
    const auto result = loadplan::Kakunou(boxes, 0, state, *table);
    table->PointCount = loadplan::CountPoints(*table);
    EXPECT_EQ(result.speeds[0], Trimmed(plan.LoadingSpeed));
    EXPECT_EQ(result.speeds[1], Trimmed(plan.UnloadingSpeed));

    const auto& stored = r->stages;
    EXPECT_EQ(stored.PointCount, table->PointCount);
    EXPECT_GE(stored.PointCount, 1);
    EXPECT_LE(stored.PointCount, 1000);
    EXPECT_EQ(stored.MaxLoad, table->MaxLoad);
    EXPECT_EQ(stored.TotalTestTime, table->TotalTestTime);
    EXPECT_TRUE(stored.PointLoad == table->PointLoad);
    EXPECT_TRUE(stored.PointElapsedTime == table->PointElapsedTime);
    EXPECT_TRUE(stored.PointKind == table->PointKind);
    EXPECT_TRUE(stored.PointTimeStep == table->PointTimeStep);
    EXPECT_TRUE(stored.PointHoldTime == table->PointHoldTime);
}

TEST_P(SampleFileTest, EveryGaugeInUseHasAReadingAtEveryPointAndNothingBeyond) {
    const auto& readings = r->readings;
    const int points = r->stages.PointCount;
    const auto check = [&](const auto& gauges, int inUse, const char* side) {
        for (int g = 0; g < record::kGauges; ++g)
            for (int row = 0; row < record::kReadingRows; ++row) {
                const auto& field = gauges[static_cast<std::size_t>(g)][static_cast<std::size_t>(row)];
                if (g < inUse && row >= 1 && row <= points) {
                    // A grid text that fits its field whole.
                    EXPECT_EQ(Trimmed(field), FormatPicture(field.number(), "####0.00"))
                        << side << " gauge " << g << " row " << row;
                } else {
                    EXPECT_TRUE(loadplan::IsBlank(field)) << side << " gauge " << g << " row " << row;
                }
            }
    };
    check(readings.HeadDisplacement, r->conditions.HeadGaugeCount, "head");
    check(readings.ReactionDisplacement, r->conditions.ReactionGaugeCount, "reaction");
}

TEST_P(SampleFileTest, MainMenuOpensDataEditing) {
    const auto& c = r->conditions;
    const auto set = [](const auto& field) { return field.number() != 0; };
    EXPECT_TRUE(set(c.TendonFreeLength) && set(c.AnchorBodyLength) && set(c.ElasticModulus) &&
                set(c.TendonArea) && set(c.TendonCount) && set(c.InitialTestLoad) && set(c.MaxTestLoad));
    EXPECT_TRUE(set(r->plan.LoadingSpeed) && set(r->plan.UnloadingSpeed));
    EXPECT_NE(c.HeadGaugeCount, 0);
    EXPECT_TRUE(set(r->plan.LevelLoads[0]) || set(r->plan.LevelLoads[1]));
}

TEST_P(SampleFileTest, BehavesLikeTheAnchorItsConditionsDescribe) {
    const auto& c = r->conditions;
    record::TheoreticalValues expected;
    ASSERT_TRUE(conditions::Nobikeisan(conditions::ElongationInputsFrom(c), expected));
    // As the file holds them: seven significant digits.
    const auto written = [](const record::TheoreticalValues& v) {
        return std::vector<std::string>{
            platform::SingleNotation(v.DeltaEt), platform::SingleNotation(v.DeltaEtUpper),
            platform::SingleNotation(v.DeltaEtLower), platform::SingleNotation(v.LoadTR),
            platform::SingleNotation(v.LoadTS)};
    };
    EXPECT_EQ(written(r->theoretical), written(expected));

    // The last cycle: the end of the maximum level, then the final stage at
    // the initial load. Head gauge 1 unloads by about δet and keeps a
    // plastic part of a few millimetres.
    const auto& table = r->stages;
    int maxEnd = -1;
    for (int p = 0; p < table.PointCount; ++p)
        if (Kind(table, p) == u"SJE") maxEnd = p;
    int finalStart = table.PointCount;
    while (finalStart > 0 && Kind(table, finalStart - 1).startsWith(u"XW")) --finalStart;
    ASSERT_GE(maxEnd, 0);
    ASSERT_LT(finalStart, table.PointCount);
    EXPECT_EQ(table.PointLoad[static_cast<std::size_t>(maxEnd)].number(), c.MaxTestLoad.number());
    const double elastic = Head(0, maxEnd) - Head(0, finalStart);
    const double plastic = Head(0, finalStart);
    EXPECT_GE(elastic, static_cast<double>(r->theoretical.DeltaEtLower));
    EXPECT_LE(elastic, static_cast<double>(r->theoretical.DeltaEtUpper));
    EXPECT_GT(plastic, 0.5);
    EXPECT_LT(plastic, 20.0);
    // The reaction side settles by well under a millimetre.
    for (int g = 0; g < c.ReactionGaugeCount; ++g)
        for (int p = 0; p < table.PointCount; ++p)
            EXPECT_LT(
                r->readings.ReactionDisplacement[static_cast<std::size_t>(g)][static_cast<std::size_t>(p + 1)]
                    .number(),
                1.0);
}

TEST_P(SampleFileTest, CreepRangeIsTheMaximumLevelsAndItsCoefficientFitsTheReadings) {
    const auto& analysis = r->analysis;
    const double coefficient = analysis.CreepCoefficient.number();
    if (!GetParam().creepRange) {
        EXPECT_EQ(coefficient, 0);
        return;
    }
    const auto& table = r->stages;
    const int first = analysis.CreepFirstPoint;
    const int last = analysis.CreepLastPoint;
    ASSERT_GT(first, 0);
    ASSERT_LT(last, table.PointCount);
    EXPECT_NE(table.PointLoad[static_cast<std::size_t>(first - 1)].number(),
              r->conditions.MaxTestLoad.number());
    EXPECT_EQ(table.PointLoad[static_cast<std::size_t>(first)].number(), r->conditions.MaxTestLoad.number());
    EXPECT_EQ(Kind(table, first), u"SJS");
    EXPECT_EQ(Kind(table, last), u"SJE");
    // The creep-coefficient window's default times: the second and the last
    // reading of the level; a hold of at least 10 minutes.
    const auto hold = [&](int p) { return table.PointHoldTime[static_cast<std::size_t>(p)].number(); };
    EXPECT_GE(hold(last), 10);
    const double slope = (Head(0, last) - Head(0, first + 1)) / std::log10(hold(last) / hold(first + 1));
    EXPECT_NEAR(coefficient, slope, 0.0006);
    EXPECT_GT(coefficient, 0.2);
    EXPECT_LT(coefficient, 2.0);
    EXPECT_EQ(Trimmed(analysis.CreepCoefficient), FormatPicture(coefficient, "#####0.000"));
}

INSTANTIATE_TEST_SUITE_P(Shipped, SampleFileTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.file).substr(0, 11); });

TEST(SampleFiles, AreTheSameBytesEveryTimeTheyAreMade) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(QProcess::execute(QStringLiteral(RILVANTO_MAKE_SAMPLES), {folder.path()}), 0);
    for (const Expected& sample : kSamples) {
        QFile built(BuiltFile(sample.file));
        QFile again(QDir(folder.path()).filePath(QString::fromUtf8(sample.file)));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly) && again.open(QIODevice::ReadOnly)) << sample.file;
        EXPECT_TRUE(built.readAll() == again.readAll()) << sample.file;
    }
}

}  // namespace
