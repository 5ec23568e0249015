// A clock for tests that advances at once, with interval timers driven by it
// and an event pump that moves the time on towards the next timer tick.
#pragma once

#include <QDateTime>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/clock.h"

namespace platform::testing {

// A clock whose time moves only when a wait idles or events are pumped:
// pumping processes Qt's events and then moves the time on towards the next
// tick of an enabled timer, which it delivers when it falls due.
class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime start);
    // Timers that outlive the clock stay safe to use and no longer tick.
    ~FakeClock() override;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    QDateTime now() const override;
    std::int64_t monotonicMs() const override { return elapsedMs_; }
    void idle(int milliseconds) override { advance(milliseconds); }
    std::unique_ptr<IntervalTimer> createTimer() override;

    // Moves the time on, delivering every timer tick that falls due, in
    // time order. As on the real event loop, a timer does not tick again
    // while its own handler runs; a tick that falls due meanwhile comes
    // once, when the handler has returned.
    void advance(std::int64_t milliseconds);
    // Moves the time on to the next due tick of any enabled timer and
    // delivers it; false when no timer is enabled (or every enabled timer
    // is inside its own handler).
    bool fireNextTimer();
    // Moves the time on towards the next due tick of any enabled timer, by
    // at most maxMs, delivering what falls due; false when no timer is
    // enabled (or every enabled timer is inside its own handler).
    bool advanceTowardNextTimer(std::int64_t maxMs);
    // Sets the date and time of day; the monotonic count is left as it is.
    void setNow(const QDateTime& now);

private:
    friend class FakeTimer;
    struct Entry;
    Entry* nextDue() const;
    void deliver(Entry* entry);

    QDateTime start_;
    std::int64_t elapsedMs_ = 0;
    std::uint64_t serial_ = 0;
    std::vector<Entry*> timers_;
};

// Each pump processes Qt's events, then lets the time pass up to the next
// timer tick but by at most kStepMs: a loop of pumps that waits for ticks
// runs at once, the ticks of all timers still come in their time order
// (also when a tick handler pumps), and a pumped wait ends on time.
class FakeEventPump : public EventPump {
public:
    static constexpr int kStepMs = 10;

    explicit FakeEventPump(FakeClock& clock) : clock_(clock) {}
    void pump() override;
    int pumps = 0;

private:
    FakeClock& clock_;
};

}  // namespace platform::testing
