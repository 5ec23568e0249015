// A clock for tests that advances at once, with interval timers driven by it
// and an event pump that moves the time on to the next timer tick.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QDateTime>

#include "platform/core/clock.h"

namespace platform::testing {

// A clock whose time moves only when a wait idles or events are pumped:
// pumping processes Qt's events and then moves the time on to the next tick
// of an enabled timer, which it delivers.
class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime start);
    QDateTime now() const override;
    std::int64_t monotonicMs() const override { return elapsedMs_; }
    void idle(int milliseconds) override { advance(milliseconds); }
    std::unique_ptr<IntervalTimer> createTimer() override;

    // Moves the time on, delivering every timer tick that falls due.
    void advance(std::int64_t milliseconds);
    // Moves the time on to the next due tick of any enabled timer and
    // delivers it; false when no timer is enabled.
    bool fireNextTimer();
    void setNow(const QDateTime& now);

private:
    friend class FakeTimer;
    struct Entry;
    QDateTime start_;
    std::int64_t elapsedMs_ = 0;
    std::vector<Entry*> timers_;
};

class FakeEventPump : public EventPump {
public:
    explicit FakeEventPump(FakeClock& clock) : clock_(clock) {}
    void pump() override;
    int pumps = 0;

private:
    FakeClock& clock_;
};

}  // namespace platform::testing
