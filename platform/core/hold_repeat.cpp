// The press-and-hold repeat on the clock's timers.
#include "platform/core/hold_repeat.h"

#include <utility>

namespace platform {

HoldRepeat::HoldRepeat(Clock& clock) : timer_(clock.createTimer()) {
    timer_->onTimer = [this] { tick(); };
}

HoldRepeat::~HoldRepeat() {
    timer_->onTimer = nullptr;
}

void HoldRepeat::press(const HoldRate& rate, std::function<void()> step, std::function<bool()> held) {
    stop();
    const unsigned press = ++presses_;
    rate_ = rate;
    step_ = std::move(step);
    held_ = std::move(held);
    holding_ = true;
    // The step may pump events, and so meet the release (or a new press).
    if (step_) step_();
    if (press != presses_ || !holding_) return;
    repeating_ = false;
    timer_->setInterval(rate_.delayMs);
    timer_->setEnabled(true);
}

void HoldRepeat::stop() {
    holding_ = false;
    repeating_ = false;
    timer_->setEnabled(false);
}

void HoldRepeat::tick() {
    if (!holding_ || (held_ && !held_())) {
        stop();
        return;
    }
    if (!repeating_) {
        // The delay is over: from here on the interval.
        repeating_ = true;
        timer_->setInterval(rate_.intervalMs);
    }
    const unsigned press = presses_;
    const auto step = step_;  // the step may start a new press
    if (step) step();
    if (press == presses_ && holding_ && held_ && !held_()) stop();
}

}  // namespace platform
