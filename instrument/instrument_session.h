// What the instrument windows share for the run: the confirmed link
// settings, the abort request of the memory read, and the waits' limits.
// Their serial ports come from the shell's services.
#pragma once

#include <cstdint>
#include <memory>

#include "instrument/link_settings.h"

namespace instrument {

// The waits for the logger are bounded by time on the monotonic clock: a wait
// gives up when nothing has arrived for its silence limit, the first byte
// included.
constexpr int kRangeSilenceMs = 3000;    // a record of the memory read
constexpr int kScanSilenceMs = 3000;     // the control panels' scan
constexpr int kMonitorSilenceMs = 2000;  // one exchange of the live monitor
// How long one poll of a wait gives the processor away.
constexpr int kPollIdleMs = 5;

struct InstrumentSession {
    LinkSettings link;
    std::int16_t AbortRequest = 0;  // 1 asks the running memory read to stop
};

}  // namespace instrument
