// The test clock: time moves only when asked, and its timers tick in time
// order as the time passes their due moments.
#include "platform/testing/fake_clock.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace platform::testing {

// The state of one timer, shared by the timer and, while it delivers a tick,
// by the clock, so that a handler may destroy its own timer.
struct FakeClock::Entry : std::enable_shared_from_this<FakeClock::Entry> {
    FakeClock* clock = nullptr;
    IntervalTimer* owner = nullptr;
    int interval = 0;
    bool enabled = false;
    bool busy = false;  // inside its own handler
    std::int64_t due = 0;
    std::uint64_t serial = 0;

    bool ticking() const { return clock && enabled && interval > 0; }
    void restart() {
        if (clock) due = clock->elapsedMs_ + interval;
    }
};

class FakeTimer : public IntervalTimer {
public:
    explicit FakeTimer(FakeClock& clock) : entry_(std::make_shared<FakeClock::Entry>()) {
        entry_->clock = &clock;
        entry_->owner = this;
        entry_->serial = clock.serial_++;
        clock.timers_.push_back(entry_.get());
    }
    ~FakeTimer() override {
        entry_->owner = nullptr;
        if (FakeClock* clock = std::exchange(entry_->clock, nullptr))
            std::erase(clock->timers_, entry_.get());
    }
    void setInterval(int milliseconds) override {
        entry_->interval = milliseconds;
        entry_->restart();
    }
    int interval() const override { return entry_->interval; }
    void setEnabled(bool enabled) override {
        if (enabled == entry_->enabled) return;
        entry_->enabled = enabled;
        entry_->restart();
    }
    bool isEnabled() const override { return entry_->enabled; }

private:
    std::shared_ptr<FakeClock::Entry> entry_;
};

FakeClock::FakeClock(QDateTime start) : start_(std::move(start)) {}

FakeClock::~FakeClock() {
    for (Entry* entry : timers_) entry->clock = nullptr;
}

QDateTime FakeClock::now() const {
    return start_.addMSecs(elapsedMs_);
}

std::unique_ptr<IntervalTimer> FakeClock::createTimer() {
    return std::make_unique<FakeTimer>(*this);
}

FakeClock::Entry* FakeClock::nextDue() const {
    Entry* next = nullptr;
    for (Entry* entry : timers_) {
        if (!entry->ticking() || entry->busy) continue;
        if (!next || entry->due < next->due || (entry->due == next->due && entry->serial < next->serial))
            next = entry;
    }
    return next;
}

void FakeClock::deliver(Entry* entry) {
    // A tick that fell due while the timer was busy comes now, and the count
    // starts again from here.
    elapsedMs_ = std::max(elapsedMs_, entry->due);
    entry->due = elapsedMs_ + entry->interval;
    const std::shared_ptr<Entry> keep = entry->shared_from_this();
    auto handler = keep->owner->onTimer;
    keep->busy = true;
    if (handler) handler();
    keep->busy = false;
}

void FakeClock::advance(std::int64_t milliseconds) {
    const std::int64_t target = elapsedMs_ + std::max<std::int64_t>(milliseconds, 0);
    while (Entry* entry = nextDue()) {
        if (entry->due > target) break;
        deliver(entry);
    }
    elapsedMs_ = std::max(elapsedMs_, target);
}

bool FakeClock::fireNextTimer() {
    Entry* entry = nextDue();
    if (!entry) return false;
    deliver(entry);
    return true;
}

bool FakeClock::advanceTowardNextTimer(std::int64_t maxMs) {
    Entry* entry = nextDue();
    if (!entry) return false;
    advance(std::clamp<std::int64_t>(entry->due - elapsedMs_, 0, std::max<std::int64_t>(maxMs, 0)));
    return true;
}

void FakeClock::setNow(const QDateTime& now) {
    start_ = now.addMSecs(-elapsedMs_);
}

void FakeEventPump::pump() {
    ++pumps;
    QCoreApplication::processEvents();
    clock_.advanceTowardNextTimer(FakeEventPump::kStepMs);
}

}  // namespace platform::testing
