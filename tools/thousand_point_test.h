// The test of 1,000 points with four head and four reaction gauges that the
// drawing recordings (tests/app/every_drawing_test.cpp), the window
// benchmarks (bench/bench_windows.cpp) and the first-showing measurement
// (tools/first_showings.cpp) all load, each on the first shipped sample,
// built in one place so that what is drawn, benchmarked and measured is the
// same test.
#pragma once

#include "record/test_record.h"

namespace samples {

constexpr int kThousandPoints = 1000;
constexpr int kThousandPointHeadGauges = 4;
constexpr int kThousandPointReactionGauges = 4;

// Makes the test in `record` one of 1,000 points: ten load cycles up to ever
// higher loads (60 to 600) with holds, every gauge reading its own share of
// the movement, a largest test load of 600 and the plan marked edited point
// by point (a plan of this length is: the plan window keeps it). The rest of
// the record (the anchor, the plan inputs) stays as it is.
void MakeThousandPointTest(record::TestRecord& record);

}  // namespace samples
