// The system clock on Qt's event loop, its interval timers, the event pump
// and the timed wait that every window uses.
#include "platform/core/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace platform {

namespace {

// The longest single turn of a wait, so that the pump runs often enough.
constexpr int kWaitTurnMs = 10;
// The longest sleep of one idle call of the system clock.
constexpr int kIdleSliceMs = 2;

// A timer that ticks on Qt's event loop. Like the timers of the windows, it
// ticks only while it is enabled with an interval above zero; setting the
// interval of a running timer starts its count again.
class QtIntervalTimer : public IntervalTimer {
public:
    QtIntervalTimer() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // A copy, because the handler may destroy this timer.
            if (auto handler = onTimer) handler();
        });
    }
    void setInterval(int milliseconds) override {
        interval_ = milliseconds;
        update();
    }
    int interval() const override { return interval_; }
    void setEnabled(bool enabled) override {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        update();
    }
    bool isEnabled() const override { return enabled_; }

private:
    void update() {
        if (enabled_ && interval_ > 0) {
            timer_.start(interval_);
        } else {
            timer_.stop();
        }
    }

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

class QtClock : public Clock {
public:
    QtClock() { started_.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    std::int64_t monotonicMs() const override { return started_.elapsed(); }
    void idle(int milliseconds) override {
        if (milliseconds <= 0) {
            std::this_thread::yield();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(milliseconds, kIdleSliceMs)));
    }
    std::unique_ptr<IntervalTimer> createTimer() override { return std::make_unique<QtIntervalTimer>(); }

private:
    QElapsedTimer started_;
};

class QtPump : public EventPump {
public:
    void pump() override { QCoreApplication::processEvents(); }
};

}  // namespace

void WaitSeconds(Clock& clock, double seconds, EventPump* pump) {
    if (!(seconds > 0)) return;  // also NaN
    const double limitMs = seconds * 1000.0;
    const std::int64_t start = clock.monotonicMs();
    auto remainingMs = [&] { return limitMs - double(clock.monotonicMs() - start); };
    while (remainingMs() > 0) {
        if (pump) pump->pump();
        const double remaining = remainingMs();
        if (remaining <= 0) break;
        clock.idle(int(std::min(std::ceil(remaining), double(kWaitTurnMs))));
    }
}

Clock& SystemClock() {
    static QtClock clock;
    return clock;
}

EventPump& QtEventPump() {
    static QtPump pump;
    return pump;
}

}  // namespace platform
