// A full test record for the record file tests, the benchmark and the fuzz
// corpus: 1,001 points, 4 + 4 gauges, Japanese texts and half-width
// katakana, a double quote in a text, never-stored (NUL) fields, and reals in
// plain and exponent notation.
#pragma once

#include <memory>

#include "platform/core/text.h"
#include "record/test_record.h"

namespace record::testing {

// Builds the record from fixed texts and from formulas over the indices, without clock or random
// numbers, so each call gives the same content. The caller owns the result and may change it
// freely.
inline std::unique_ptr<TestRecord> MakeFullRecord() {
    using platform::FormatPicture;
    auto r = std::make_unique<TestRecord>();
    LoadPlanInput& plan = r->plan;
    for (int k = 0; k < kLevels; ++k) {
        // Loads rise by 50 from 12.5: 12.5, 62.5, 112.5 and so on, each with one decimal.
        plan.LevelLoads[k].store(FormatPicture(50.0 * k + 12.5, "####0.0"));
        for (int n = 0; n < kLevelReadings; ++n)
            plan.LevelReadingTimes[k][n].store(FormatPicture(n + 1, "##0"));
        // Levels 0, 3, 6 and so on are flagged with -1, so both flag values occur.
        plan.ConfirmLoadFlags[k] = k % 3 == 0 ? -1 : 0;
    }
    for (int n = 0; n < kStepReadings; ++n) {
        // Reload times are the odd numbers 1, 3, 5, unload times 1, 2, 3, so swapping the two
        // arrays would be noticed.
        plan.ReloadReadingTimes[n].store(FormatPicture(n * 2 + 1, "##0"));
        plan.UnloadReadingTimes[n].store(FormatPicture(n + 1, "##0"));
    }
    plan.LoadingSpeed.store(u"10");
    plan.UnloadingSpeed.store(u"20.5");
    plan.IntervalMode = 1;
    plan.LoadUnitText.store(u"kN");
    plan.PlanUnitOption = 1;
    plan.PlanEdited = -1;

    TestConditions& c = r->conditions;
    c.HeadGaugeCount = 4;
    c.ReactionGaugeCount = 4;
    c.ProjectName1.store(u"アンカー引張試験　第２工区");
    c.ProjectName2.store(u"北側 \"A\" 法面");  // the quote is written as '
    c.AnchorHoleNo.store(u"No.ｱﾝｶｰ-12");
    c.TestYear.store(u"2026");
    c.TestMonth.store(u"12");
    c.TestDay.store(u"21");
    c.AnchorDiameter.store(u"135");
    c.TendonFreeLength.store(u"8.5");
    c.TendonBondLength.store(u"4");
    c.AnchorBodyLength.store(u"5.5");
    c.AnchorTotalLength.store(u"14");
    c.JackExtraLength.store(u"1.2");
    // AnchorAngle is never stored: eight NULs.
    c.ElasticModulus.store(u"195");
    c.TendonArea.store(u"138.7");
    c.TendonCount.store(u"4");
    c.TendonType.store(u"ＳＥＥＥ　Ｆ７０ＴＡ");
    c.InitialTestLoad.store(u"40");
    c.MaxTestLoad.store(u"420");
    c.DesignAnchorForce.store(u"300");
    c.LockOffTension.store(u"330");
    c.TestKind.store(u"多サイクル確認試験");
    c.UnitSystem = 0;
    c.UpperLimitType = 1;
    c.NoLimitCurves = 0;
    c.NoTrTsPoints = -1;
    c.AngleKind.store(u"俯角");

    // Mixes sizes and signs: an eight-digit whole number that a float still holds exactly, a very
    // small one and a negative one.
    r->theoretical = {12.34567f, 12345678.0f, 0.00001f, 0.5f, -1.5f};

    LoadStageTable& s = r->stages;
    static constexpr const char16_t* kinds[] = {u"SJS", u"SJM", u"SJE", u"UPP",
                                                u"DWP", u"XWS", u"XWM", u"XWE"};
    for (int i = 0; i < kPoints; ++i) {
        // The eight kinds repeat, so point 8 is SJS again. This covers every kind but is no
        // realistic test sequence.
        s.PointKind[i].store(kinds[i % 8]);
        s.PointTimeStep[i].store(FormatPicture(i % 12 + 1, "####0.0"));
        s.PointElapsedTime[i].store(FormatPicture(i * 1.25, "####0.0"));
        s.PointHoldTime[i].store(FormatPicture(i % 5, "####0.0"));
        // Loads climb from 0 to 96 × 4.3 = 412.8 and start again, staying below the maximum of 420
        // set further down.
        s.PointLoad[i].store(FormatPicture((i % 97) * 4.3, "####0.0"));
    }
    s.PointCount = 1001;
    s.MaxLoad = 420;
    // Equals 1001 × 1.25, one step beyond the last point's elapsed time of 1250.0.
    s.TotalTestTime = 1251.25f;

    DisplacementReadings& d = r->readings;
    for (int row = 0; row < kReadingRows; ++row) {
        for (int g = 0; g < kGauges; ++g) {
            // The value depends on both row and gauge: row 10, gauge 1 gives 0.37 + 1.1 = 1.47
            // here and -0.13 - 0.2 = -0.33 for the reaction. Head readings are never negative,
            // while reaction readings are zero or below, so both signs get written.
            d.HeadDisplacement[g][row].store(FormatPicture(row * 0.037 + g * 1.1, "####0.00"));
            d.ReactionDisplacement[g][row].store(FormatPicture(-(row % 50) * 0.013 - g * 0.2, "####0.00"));
        }
    }

    AnalysisResults& a = r->analysis;
    a.LinearPartStartLoad = 40;
    a.LinearPartEndLoad = 380.5f;
    a.FrictionLoss = 0.0001234f;
    a.LinearPartStartDisplacement = 1.25f;
    a.LinearPartEndDisplacement = 31.75f;
    a.FrictionSpare = 3.141593f;
    // Together with FrictionLoss this supplies very small reals of either sign.
    a.LoadAxisIntercept = -2.5e-7f;
    a.ShowCalculatedFreeLength = 1;
    a.CreepCoefficient.store(u"0.123");
    a.CreepFirstPoint = 3;
    // Both creep points lie inside the 1,001 points of the plan, close to its two ends.
    a.CreepLastPoint = 998;

    r->scales.GraphScaleMode = 1;
    for (int slot = 0; slot < kScaleSlots; ++slot)
        r->scales.GraphScaleSlots[slot].store(FormatPicture(10.0 * (slot + 1), "####0"));
    r->supervisor.SupervisorName.store(u"山田　太郎");
    r->supervisor.HideSupervisorOnPrint = 1;
    return r;
}

}  // namespace record::testing
