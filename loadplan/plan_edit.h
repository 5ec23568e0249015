// Edits of a plan point by point: the re-timing pass that lays the elapsed
// times out again from the loads, holding times and speeds, and the
// deletion of the current point.
#pragma once

#include <cstdint>

#include "loadplan/plan_state.h"
#include "record/test_record.h"

namespace loadplan {

enum class RetimePass {
    Standard,      // RetimeSchedule
    SjeInclusive,  // the pass of the point deletion: "SJE" points start a load as "SJS" points do
};

// RetimeSchedule: one forward pass over rows 1 to PointCount - 1 that
// rewrites PointElapsedTime only. A point that starts a new load is placed
// after its predecessor by the load change at the loading or unloading
// speed (to two decimals, deviations within 0.01 minute kept); a point with
// a holding time sits at its stage start plus that time; points that fell
// before their predecessor are moved forward again. A speed of 0 skips the
// transition test of the points that use it and counts as no transition
// time in the re-layout.
void RetimeSchedule(record::LoadStageTable& table, double loadingSpeed, double unloadingSpeed,
                    RetimePass pass = RetimePass::Standard);
// RetimePlanTable: the pass of the point and table editors, the one above
// with the rule for "SJE" points.
inline void RetimePlanTable(record::LoadStageTable& table, double loadingSpeed, double unloadingSpeed) {
    RetimeSchedule(table, loadingSpeed, unloadingSpeed, RetimePass::SjeInclusive);
}

enum class DeleteOutcome {
    NotAPoint,     // no current point, or one past the plan: nothing changed
    KeptOnePoint,  // a plan of one point keeps it; only PlanEdited is set
    Deleted,       // deleted and re-timed; the window refreshes and steps back
};

// Removes point `row` (0-based): marks the plan edited, repairs the stage
// code of a virgin reading that follows a removed "SJS" point, closes the
// gap moving the later points earlier by the time the removed point took
// (a full table's row 1000 moves up and is emptied), counts it off and
// suppresses the rebuild. Nothing is re-timed.
DeleteOutcome RemovePoint(record::LoadStageTable& table, int row, std::int16_t& planEdited,
                          LoadPlanState& state);

// Deletes the current point (CurrentPoint) as RemovePoint does and re-times
// the plan (the SJE-inclusive pass, then RetimeSchedule).
DeleteOutcome DeletePoint(record::LoadStageTable& table, std::int16_t& planEdited, LoadPlanState& state,
                          double loadingSpeed, double unloadingSpeed);

}  // namespace loadplan
