// Timed waits, the test clock's timers and the system clock's timers.
#include "platform/core/clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/testing/fake_clock.h"

namespace {

using platform::testing::FakeClock;
using platform::testing::FakeEventPump;

// A moment on one fixed day, so the cases differ in time of day alone. A wait from 23:59:58 runs
// into the next date.
QDateTime At(int h, int m, int s, int ms = 0) {
    return QDateTime(QDate(2024, 3, 31), QTime(h, m, s, ms));
}

// Runs each case with and without a pump, since WaitSeconds must end at the same time on both
// paths. Zero, negative and NaN seconds all count as no wait.
TEST(WaitSeconds, EndsOnTimeFromItsStartAlsoAcrossMidnight) {
    struct Case {
        double seconds;
        QDateTime start;
        std::int64_t expectedMs;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {3.4, At(23, 59, 58), 3400},  // crosses midnight
        {3.4, At(23, 59, 59, 999), 3400},
        {0.1, At(12, 0, 0), 100},
        {1.25, At(0, 0, 0), 1250},
        {0, At(12, 0, 0), 0},
        {-1, At(12, 0, 0), 0},
        {nan, At(12, 0, 0), 0},
    };
    for (const Case& c : cases) {
        for (bool pumped : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.seconds << " s from " << c.start.toString().toStdString()
                                            << (pumped ? " pumped" : ""));
            FakeClock clock(c.start);
            FakeEventPump pump(clock);
            // Leaves the monotonic count at 5000 while the next line puts the time of day back to
            // the start. A wait that took the count itself as its elapsed time would already be
            // past 3400 and return at once.
            clock.advance(5000);  // the wait counts from its own start
            clock.setNow(c.start);
            platform::WaitSeconds(clock, c.seconds, pumped ? &pump : nullptr);
            const std::int64_t waited = clock.monotonicMs() - 5000;
            EXPECT_GE(waited, c.expectedMs);
            // The wait may run over by less than 10 ms, but by the check above it may not end
            // early.
            EXPECT_LT(waited, c.expectedMs + 10);
            EXPECT_EQ(clock.now(), c.start.addMSecs(waited));
            // A wait of no length returns without pumping even once, also when it is given a pump.
            EXPECT_EQ(pump.pumps > 0, pumped && c.expectedMs > 0);
        }
    }
}

TEST(WaitSeconds, RunsPostedEventsAndTimersOnlyWhenPumping) {
    for (bool pumped : {false, true}) {
        FakeClock clock(At(10, 0, 0));
        FakeEventPump pump(clock);
        bool posted = false;
        QObject context;
        // A zero-delay shot needs Qt's event loop, which the test clock doesn't run. It therefore
        // shows whether the wait really handled events.
        QTimer::singleShot(0, &context, [&] { posted = true; });
        int ticks = 0;
        auto timer = clock.createTimer();
        timer->onTimer = [&] { ++ticks; };
        timer->setInterval(1000);
        timer->setEnabled(true);

        platform::WaitSeconds(clock, 3.4, pumped ? &pump : nullptr);
        EXPECT_EQ(posted, pumped);
        // Ticks fall at 1000, 2000 and 3000 ms; the fourth would need 4000, beyond the 3.4 s.
        EXPECT_EQ(ticks, 3);  // the test clock's time passes the ticks either way
        EXPECT_GE(clock.monotonicMs(), 3400);
        EXPECT_LT(clock.monotonicMs(), 3410);
        // Delivers the shot left pending by the round without a pump, while the variables it
        // refers to still exist.
        QCoreApplication::processEvents();
    }
}

// Records every tick with its time, then checks each against the multiple of its own interval, so
// a late, lost or doubled tick shows up as a wrong product.
TEST(FakeClock, DeliversTicksInTimeOrder) {
    FakeClock clock(At(8, 0, 0));
    std::vector<std::pair<char, std::int64_t>> ticks;
    auto make = [&](char name, int interval) {
        auto t = clock.createTimer();
        t->onTimer = [&, name] { ticks.emplace_back(name, clock.monotonicMs()); };
        t->setInterval(interval);
        t->setEnabled(true);
        return t;
    };
    auto fast = make('f', 67);
    auto slow = make('s', 800);
    auto tie = make('t', 67);  // same moments as 'f', after it
    auto off = make('o', 10);
    // Disabled before any time passes, so its first tick at 10 ms must not come.
    off->setEnabled(false);
    clock.advance(1700);
    EXPECT_EQ(clock.monotonicMs(), 1700);

    int f = 0, s = 0, t = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const char name = ticks[i].first;
        const std::int64_t at = ticks[i].second;
        if (i > 0) {
            EXPECT_LE(ticks[i - 1].second, at);
        }
        if (name == 'f') {
            EXPECT_EQ(at, 67 * ++f);
        }
        if (name == 's') {
            EXPECT_EQ(at, 800 * ++s);
        }
        if (name == 't') {
            EXPECT_EQ(at, 67 * ++t);
            // The entry just before must be the 'f' of the same moment. No 's' can come between
            // them, as neither 800 nor 1600 is a multiple of 67.
            EXPECT_EQ(ticks[i - 1].first, 'f');
        }
        EXPECT_NE(name, 'o');
    }
    // 25 * 67 = 1675 lies within the 1700 ms and 26 * 67 = 1742 does not; for 800 the last tick is
    // at 1600.
    EXPECT_EQ(f, 25);
    EXPECT_EQ(t, 25);
    EXPECT_EQ(s, 2);

    // Changing the interval of a running timer starts its count again.
    ticks.clear();
    // Set at 1700, the new interval makes the next tick due at 2000, and the advance stops at
    // 1999. Counted from the last tick at 1600 it would have been due at 1900 and been seen here.
    slow->setInterval(300);
    clock.advance(299);
    EXPECT_TRUE(std::none_of(ticks.begin(), ticks.end(), [](auto& e) { return e.first == 's'; }));
}

// With nothing due, fireNextTimer returns false and leaves the time alone. Otherwise it moves the
// clock to the earliest due tick and no further.
TEST(FakeClock, FireNextTimerJumpsToTheNextTick) {
    FakeClock clock(At(8, 0, 0));
    EXPECT_FALSE(clock.fireNextTimer());
    EXPECT_EQ(clock.monotonicMs(), 0);

    int a = 0, b = 0;
    auto ta = clock.createTimer();
    auto tb = clock.createTimer();
    ta->onTimer = [&] { ++a; };
    tb->onTimer = [&] { ++b; };
    ta->setInterval(500);
    tb->setInterval(200);
    EXPECT_FALSE(clock.fireNextTimer());  // none enabled
    ta->setEnabled(true);
    tb->setEnabled(true);
    ASSERT_TRUE(clock.fireNextTimer());
    EXPECT_EQ(clock.monotonicMs(), 200);
    EXPECT_EQ(b, 1);
    ASSERT_TRUE(clock.fireNextTimer());
    // The 200 ms timer is due again at 400, before the 500 ms timer's first tick. The next jump is
    // then only 100 ms, to 500.
    EXPECT_EQ(clock.monotonicMs(), 400);
    ASSERT_TRUE(clock.fireNextTimer());
    EXPECT_EQ(clock.monotonicMs(), 500);
    EXPECT_EQ(a, 1);
    tb->setEnabled(false);
    ta->setInterval(0);  // an interval of zero does not tick
    EXPECT_FALSE(clock.fireNextTimer());
}

// Three timers share the moments 10, 20, 30 and so on, and tick in the order self, stopper, other.
// The clock must therefore cope with its set of timers changing in the middle of a delivery. It is
// held by pointer so that it can be destroyed before a timer.
TEST(FakeClock, HandlersMayDisableOrDestroyTimers) {
    auto clock = std::make_unique<FakeClock>(At(8, 0, 0));
    std::unique_ptr<platform::IntervalTimer> self = clock->createTimer();
    std::unique_ptr<platform::IntervalTimer> stopper = clock->createTimer();
    std::unique_ptr<platform::IntervalTimer> other = clock->createTimer();
    int selfTicks = 0, otherTicks = 0, stopperTicks = 0;
    self->onTimer = [&] {
        // The handler belongs to the timer it destroys, so it touches nothing after the reset.
        if (++selfTicks == 2) self.reset();  // destroys its own timer
    };
    other->onTimer = [&] { ++otherTicks; };
    stopper->onTimer = [&] {
        if (++stopperTicks == 3) {
            stopper->setEnabled(false);
            other.reset();  // destroys another timer, due at the same moment
        }
    };
    for (auto* t : {self.get(), stopper.get(), other.get()}) {
        t->setInterval(10);
        t->setEnabled(true);
    }
    clock->advance(100);
    EXPECT_EQ(selfTicks, 2);
    EXPECT_EQ(stopperTicks, 3);
    // Ticks at 10 and 20. At 30 the stopper runs first and destroys this timer, whose tick of that
    // moment must then be dropped.
    EXPECT_EQ(otherTicks, 2);
    EXPECT_FALSE(self);
    EXPECT_FALSE(other);
    EXPECT_FALSE(stopper->isEnabled());

    // A timer that outlives its clock is harmless.
    stopper->setEnabled(true);
    // The clock goes while the stopper is enabled. Setting the interval and destroying the timer
    // afterwards must both work without the clock.
    clock.reset();
    stopper->setInterval(5);
    stopper.reset();
}

// A tick handler that pumps, as the start-up window's do, does not receive
// its own timer's ticks while it runs, so the nesting stays shallow.
TEST(FakeEventPump, HandlersThatPumpDoNotNestIntoThemselves) {
    // Two handlers pump while they run, so each can be interrupted by the other's tick. The depth
    // counter, raised on entry and lowered on exit, records how far they nest.
    FakeClock clock(At(8, 0, 0));
    FakeEventPump pump(clock);
    auto frames = clock.createTimer();
    auto blink = clock.createTimer();
    int count = 0, blinks = 0, depth = 0, maxDepth = 0;
    bool ended = false;
    auto enter = [&] { maxDepth = std::max(maxDepth, ++depth); };
    frames->onTimer = [&] {
        enter();
        // Tested before counting, so 31 ticks count and the 32nd ends the run, at 32 * 67 = 2144
        // ms.
        if (count == 31) {
            frames->setEnabled(false);
            ended = true;
        } else {
            ++count;
            pump.pump();
        }
        --depth;
    };
    blink->onTimer = [&] {
        enter();
        ++blinks;
        pump.pump();
        pump.pump();
        --depth;
    };
    frames->setInterval(67);
    blink->setInterval(800);
    frames->setEnabled(true);
    blink->setEnabled(true);
    while (!ended) pump.pump();
    EXPECT_EQ(count, 31);
    // Two levels are one handler inside the other; a third would mean that one of them had entered
    // itself.
    EXPECT_LE(maxDepth, 2);
    // At 800 and 1600 ms; the next blink, at 2400, comes after the end.
    EXPECT_EQ(blinks, 2);
    EXPECT_GE(clock.monotonicMs(), 32 * 67);
    EXPECT_LT(clock.monotonicMs(), 32 * 67 + FakeEventPump::kStepMs);
}

// A handler that takes longer than its interval is not entered again; the
// tick missed meanwhile comes once, when it has returned.
TEST(FakeClock, BusyHandlerIsNotReenteredAndMissedTicksComeOnce) {
    FakeClock clock(At(8, 0, 0));
    auto timer = clock.createTimer();
    std::vector<std::int64_t> starts;
    int depth = 0, maxDepth = 0;
    timer->onTimer = [&] {
        starts.push_back(clock.monotonicMs());
        maxDepth = std::max(maxDepth, ++depth);
        // Moves the same clock on by 300 ms from inside the handler, so three more ticks of the
        // 100 ms timer fall due before it returns.
        platform::WaitSeconds(clock, 0.3, nullptr);
        --depth;
    };
    timer->setInterval(100);
    timer->setEnabled(true);
    clock.advance(1000);
    EXPECT_EQ(maxDepth, 1);
    // The handler entered at 100 returns at 400. The ticks of 200, 300 and 400 come as a single
    // one at 400, and the same happens at 700 and 1000. The last call returns at 1300, past the
    // end of the advance, so no further start follows.
    EXPECT_EQ(starts, (std::vector<std::int64_t>{100, 400, 700, 1000}));
}

// Uses real time, so the checks leave wide margins above and tight ones only below, where a wait
// must not end early.
TEST(SystemClock, TimersTickWhileEventsArePumpedAndMayDestroyThemselves) {
    platform::Clock& clock = platform::SystemClock();
    std::unique_ptr<platform::IntervalTimer> timer = clock.createTimer();
    int ticks = 0;
    timer->onTimer = [&] {
        if (++ticks == 3) timer.reset();
    };
    timer->setInterval(1);
    timer->setEnabled(true);
    // Bounds the loop to 5 seconds, so timers that never tick fail the checks below and don't hang
    // the test.
    QElapsedTimer guard;
    guard.start();
    while (timer && guard.elapsed() < 5000) platform::QtEventPump().pump();
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer);

    const std::int64_t before = clock.monotonicMs();
    guard.restart();
    platform::WaitSeconds(clock, 0.05, &platform::QtEventPump());
    EXPECT_GE(clock.monotonicMs() - before, 50);
    EXPECT_LT(guard.elapsed(), 1000);
    EXPECT_LE(std::abs(clock.now().msecsTo(QDateTime::currentDateTime())), 1000);
}

}  // namespace
