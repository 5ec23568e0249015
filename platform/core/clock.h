// The clock, timed waits, interval timers and event pumping. Every window
// reaches time through these interfaces, so that tests can run a 3.4 s wait
// at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QDateTime>

namespace platform {

// Lets the user interface and other handlers run between the steps of a long
// loop.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void pump() = 0;
};

// An interval timer. Ticks are delivered only while events are pumped or the
// message loop runs.
class IntervalTimer {
public:
    virtual ~IntervalTimer() = default;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    std::function<void()> onTimer;
};

class Clock {
public:
    virtual ~Clock() = default;
    // The current date and time of day.
    virtual QDateTime now() const = 0;
    // A monotonic count of milliseconds for waits.
    virtual std::int64_t monotonicMs() const = 0;
    // Gives up the processor for a moment inside a wait loop; a test clock
    // advances its time by the given amount instead.
    virtual void idle(int milliseconds) = 0;
    virtual std::unique_ptr<IntervalTimer> createTimer() = 0;
};

// Waits the given number of seconds, measured from its start on the
// monotonic clock (so midnight within the wait changes nothing); pumps events
// between readings of the clock when pump is given.
void WaitSeconds(Clock& clock, double seconds, EventPump* pump);

// The real clock and pump, on Qt's event loop.
Clock& SystemClock();
EventPump& QtEventPump();

}  // namespace platform
