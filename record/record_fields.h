// The 97 fields of the record file in file order, line by line. The writer
// and the reader both walk this one list, so they cannot disagree on it.
#pragma once

#include "record/test_record.h"

namespace record::detail {

// R is TestRecord or const TestRecord. The visitor takes text(field),
// integer(field), single(field), comma() and lineEnd().
template <typename R, typename V>
void VisitRecordFields(R& r, V& v) {
    // These references take on the constness of R, so the same calls give the writer fields to
    // read and the reader fields to store into. The order of the calls is the file format: moving
    // one shifts the items after it. The walk has no early exit; once an item has failed, the
    // reader's later calls return without touching their fields.
    auto& plan = r.plan;
    auto& cond = r.conditions;
    auto& theory = r.theoretical;
    auto& stages = r.stages;
    auto& analysis = r.analysis;
    auto& scales = r.scales;
    auto& readings = r.readings;

    // Lines 1-180: the plan's arrays, one element per line.
    for (int k = 0; k < kLevels; ++k) {
        v.text(plan.LevelLoads[k]);
        v.lineEnd();
    }
    for (int k = 0; k < kLevels; ++k) {
        for (int n = 0; n < kLevelReadings; ++n) {
            v.text(plan.LevelReadingTimes[k][n]);
            v.lineEnd();
        }
    }
    for (int k = 0; k < kLevels; ++k) {
        v.integer(plan.ConfirmLoadFlags[k]);
        v.lineEnd();
    }
    for (int n = 0; n < kStepReadings; ++n) {
        v.text(plan.ReloadReadingTimes[n]);
        v.lineEnd();
    }
    for (int n = 0; n < kStepReadings; ++n) {
        v.text(plan.UnloadReadingTimes[n]);
        v.lineEnd();
    }

    // Line 181: 10 items.
    v.text(plan.LoadingSpeed), v.comma();
    // The comma operator runs left to right, so the separator is put down after its field.
    v.text(plan.UnloadingSpeed), v.comma();
    v.integer(plan.IntervalMode), v.comma();
    v.text(plan.LoadUnitText), v.comma();
    v.integer(plan.PlanUnitOption), v.comma();
    v.integer(plan.PlanEdited), v.comma();
    // The file's lines do not follow the structs: the conditions start in the middle of this line
    // and go on over the next two.
    v.integer(cond.HeadGaugeCount), v.comma();
    v.integer(cond.ReactionGaugeCount), v.comma();
    v.text(cond.ProjectName1), v.comma();
    v.text(cond.ProjectName2), v.lineEnd();

    // Line 182: 27 items.
    v.text(cond.AnchorHoleNo), v.comma();
    v.text(cond.TestYear), v.comma();
    v.text(cond.TestMonth), v.comma();
    v.text(cond.TestDay), v.comma();
    v.text(cond.AnchorDiameter), v.comma();
    v.text(cond.TendonFreeLength), v.comma();
    v.text(cond.TendonBondLength), v.comma();
    v.text(cond.AnchorBodyLength), v.comma();
    v.text(cond.AnchorTotalLength), v.comma();
    v.text(cond.JackExtraLength), v.comma();
    v.text(cond.AnchorAngle), v.comma();
    v.single(theory.DeltaEt), v.comma();
    v.single(theory.DeltaEtUpper), v.comma();
    v.single(theory.DeltaEtLower), v.comma();
    v.single(theory.LoadTR), v.comma();
    v.single(theory.LoadTS), v.comma();
    v.single(analysis.LinearPartStartLoad), v.comma();
    v.single(analysis.LinearPartEndLoad), v.comma();
    v.single(analysis.FrictionLoss), v.comma();
    v.single(analysis.LinearPartStartDisplacement), v.comma();
    v.single(analysis.LinearPartEndDisplacement), v.comma();
    v.single(analysis.FrictionSpare), v.comma();
    v.single(analysis.LoadAxisIntercept), v.comma();
    // Only the mode is here; the scale slots that belong to it end the next line.
    v.integer(scales.GraphScaleMode), v.comma();
    v.integer(analysis.ShowCalculatedFreeLength), v.comma();
    v.single(stages.TotalTestTime), v.comma();
    v.single(stages.MaxLoad), v.lineEnd();

    // Line 183: 48 items, the last 28 the graph scale slots.
    v.text(cond.ElasticModulus), v.comma();
    v.text(cond.TendonArea), v.comma();
    v.text(cond.TendonCount), v.comma();
    v.text(cond.TendonType), v.comma();
    v.text(cond.InitialTestLoad), v.comma();
    v.text(cond.MaxTestLoad), v.comma();
    v.text(cond.DesignAnchorForce), v.comma();
    v.text(cond.LockOffTension), v.comma();
    v.text(cond.TestKind), v.comma();
    v.integer(cond.UnitSystem), v.comma();
    v.integer(cond.UpperLimitType), v.comma();
    v.integer(cond.NoLimitCurves), v.comma();
    v.integer(cond.NoTrTsPoints), v.comma();
    v.text(cond.AngleKind), v.comma();
    v.text(r.supervisor.SupervisorName), v.comma();
    v.integer(r.supervisor.HideSupervisorOnPrint), v.comma();
    // The count is stored as a plain value and does not shorten the loops below: all 1001 points
    // are walked, used or not, which keeps the line numbers fixed.
    v.integer(stages.PointCount), v.comma();
    v.text(analysis.CreepCoefficient), v.comma();
    v.integer(analysis.CreepFirstPoint), v.comma();
    v.integer(analysis.CreepLastPoint), v.comma();
    for (int s = 0; s < kScaleSlots; ++s) {
        v.text(scales.GraphScaleSlots[s]);
        // 28 slots take 27 commas; the line end after the loop closes the last one.
        if (s + 1 < kScaleSlots) v.comma();
    }
    v.lineEnd();

    // Lines 184-3186: the measurement points.
    for (int i = 0; i < kPoints; ++i) {
        v.text(stages.PointKind[i]);
        v.lineEnd();
    }
    for (int i = 0; i < kPoints; ++i) {
        v.text(stages.PointTimeStep[i]);
        v.lineEnd();
    }
    for (int i = 0; i < kPoints; ++i) {
        v.text(stages.PointElapsedTime[i]), v.comma();
        v.text(stages.PointHoldTime[i]), v.comma();
        v.text(stages.PointLoad[i]), v.lineEnd();
    }

    // Lines 3187-7190: reading row outer, gauge inner.
    for (int row = 0; row < kReadingRows; ++row) {
        for (int g = 0; g < kGauges; ++g) {
            v.text(readings.HeadDisplacement[g][row]), v.comma();
            v.text(readings.ReactionDisplacement[g][row]), v.lineEnd();
        }
    }
}

}  // namespace record::detail
