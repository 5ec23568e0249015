// The repeat of a step button held down. The press makes one step; held past
// a short delay, the button steps again at a fixed rate until it is let go.
// The times come from the clock's timers, so the rate is the same on every
// machine and a test clock drives it.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/clock.h"

namespace platform {

struct HoldRate {
    int delayMs;     // from the press to the first repeated step
    int intervalMs;  // between repeated steps
};

// The two rates of the step buttons: fast 20 steps a second, slow 4.
inline constexpr HoldRate kFastHoldRate{400, 50};
inline constexpr HoldRate kSlowHoldRate{400, 250};

class HoldRepeat {
public:
    explicit HoldRepeat(Clock& clock);
    ~HoldRepeat();
    HoldRepeat(const HoldRepeat&) = delete;
    HoldRepeat& operator=(const HoldRepeat&) = delete;

    // A press: runs `step` at once, then, from rate.delayMs on, once every
    // rate.intervalMs for as long as `held` answers true before the step
    // and stop() has not been called. A press while another is held ends
    // the other.
    void press(const HoldRate& rate, std::function<void()> step, std::function<bool()> held);
    // The release: no further step.
    void stop();
    bool holding() const { return holding_; }

private:
    void tick();

    std::unique_ptr<IntervalTimer> timer_;
    HoldRate rate_{0, 0};
    std::function<void()> step_;
    std::function<bool()> held_;
    bool holding_ = false;
    bool repeating_ = false;
    unsigned presses_ = 0;
};

}  // namespace platform
