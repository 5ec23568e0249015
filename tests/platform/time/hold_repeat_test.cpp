// The press-and-hold repeat on the test clock: one step per click, repeats
// after the delay at the rate given, the end at the release or when the hold
// is no longer held.
#include "platform/core/hold_repeat.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/fake_clock.h"

namespace {

using platform::HoldRepeat;
using platform::kFastHoldRate;
using platform::kSlowHoldRate;
using platform::testing::FakeClock;

class HoldRepeatTest : public ::testing::Test {
protected:
    FakeClock clock{QDateTime(QDate(2026, 12, 27), QTime(6, 0))};
    HoldRepeat hold{clock};
    std::vector<std::int64_t> steps;  // the times of the steps
    bool held = true;

    void press(const platform::HoldRate& rate) {
        hold.press(
            rate, [this] { steps.push_back(clock.monotonicMs()); }, [this] { return held; });
    }
};

TEST_F(HoldRepeatTest, AClickStepsOnceWhateverTheRate) {
    for (const auto& rate : {kFastHoldRate, kSlowHoldRate}) {
        steps.clear();
        press(rate);
        clock.advance(80);  // an 80 ms click
        hold.stop();
        clock.advance(5000);
        EXPECT_EQ(steps.size(), 1u);
    }
}

TEST_F(HoldRepeatTest, AHoldRepeatsAfterTheDelayAtItsRateUntilTheRelease) {
    struct Case {
        platform::HoldRate rate;
        std::int64_t holdMs;
        std::vector<std::int64_t> times;
    } cases[] = {
        {kFastHoldRate, 399, {0}},
        {kFastHoldRate, 400, {0, 400}},
        {kFastHoldRate, 560, {0, 400, 450, 500, 550}},
        {kSlowHoldRate, 1000, {0, 400, 650, 900}},
    };
    for (const auto& c : cases) {
        steps.clear();
        const std::int64_t start = clock.monotonicMs();
        press(c.rate);
        clock.advance(c.holdMs);
        hold.stop();
        clock.advance(2000);
        std::vector<std::int64_t> times;
        for (auto t : steps) times.push_back(t - start);
        EXPECT_EQ(times, c.times) << c.holdMs;
    }
    // One second held: 20 steps a second fast, 4 slow, after the first.
    EXPECT_EQ(1000 / kFastHoldRate.intervalMs, 20);
    EXPECT_EQ(1000 / kSlowHoldRate.intervalMs, 4);
}

TEST_F(HoldRepeatTest, ARepeatEndsWhenTheHoldIsNoLongerHeldOrAStepReleasesIt) {
    press(kFastHoldRate);
    clock.advance(480);
    held = false;  // another window released the shared flag
    clock.advance(1000);
    EXPECT_EQ(steps.size(), 3u);  // 0, 400, 450
    EXPECT_FALSE(hold.holding());

    // A release that comes inside a step (its event pump) ends the hold
    // before any repeat, also for the step of the press itself.
    steps.clear();
    held = true;
    hold.press(
        kFastHoldRate,
        [&] {
            hold.stop();
            steps.push_back(clock.monotonicMs());
        },
        [] { return true; });
    clock.advance(2000);
    EXPECT_EQ(steps.size(), 1u);
}

}  // namespace
