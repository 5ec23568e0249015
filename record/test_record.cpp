// The test record: comparison of the saved fields.
#include "record/test_record.h"

namespace record {

// Compares whole groups through their own operator==, but stages and readings array by array,
// because they also hold run-only fields; a saved field added to those two must be added here too.
bool TestRecord::sameSavedFields(const TestRecord& other) const {
    const LoadStageTable& a = stages;
    const LoadStageTable& b = other.stages;
    // Floats compare exactly, so a NaN makes a record differ even from itself.
    return conditions == other.conditions && theoretical == other.theoretical && plan == other.plan &&
           a.PointKind == b.PointKind && a.PointTimeStep == b.PointTimeStep &&
           a.PointElapsedTime == b.PointElapsedTime && a.PointHoldTime == b.PointHoldTime &&
           a.PointLoad == b.PointLoad && a.PointCount == b.PointCount && a.MaxLoad == b.MaxLoad &&
           a.TotalTestTime == b.TotalTestTime &&
           readings.HeadDisplacement == other.readings.HeadDisplacement &&
           readings.ReactionDisplacement == other.readings.ReactionDisplacement &&
           analysis == other.analysis && scales == other.scales && supervisor == other.supervisor;
}

}  // namespace record
