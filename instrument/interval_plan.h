// What the interval measurement reads of the load-stage plan: the loads and
// times of its points, the prompts that ask for a load, and the interval to
// the next reading.
#pragma once

#include <QString>
#include <cstdint>

#include "record/test_record.h"

namespace instrument {

// The leading number of a point's load, holding time or elapsed time; 0 for
// a point outside the plan's rows.
double PointLoadOf(const record::LoadStageTable& stages, int point);
double PointHoldOf(const record::LoadStageTable& stages, int point);
double PointElapsedOf(const record::LoadStageTable& stages, int point);

enum class LoadPrompt { Start, Loading, Unloading };
// The prompt's text: the load with "#####0.0" and the unit without blanks.
QString LoadPromptText(LoadPrompt prompt, double load, const QString& unit);
// The prompt a change from one load to the next asks for; Start for no change.
LoadPrompt ChangeBetween(double from, double to);

// After an unloading, the reading of this point has the next one due at once,
// without a due time, when the point after it is a reading of an unloading
// step ("DWP") or the start of a stage at the initial load ("XWS"); its kind
// is read without blanks.
bool NextDueAtOnce(const record::LoadStageTable& stages, LoadPrompt change, int pointRead);

// Milliseconds from one plan time to a later one (minutes); 0 when the
// difference is not positive or not a number, and at most a week.
std::int64_t IntervalMs(double fromMinutes, double toMinutes);

// The countdown's seconds ("#####0") to a due time; empty when it has passed.
QString CountdownText(std::int64_t nowMs, std::int64_t dueMs);

}  // namespace instrument
