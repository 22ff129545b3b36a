/*
 * Drives Timer on a simulated EventLoop clock and compares the moments of its ticks and
 * completions with worked-out times. Timer takes its delay in seconds while the loop counts in
 * milliseconds. The tests cover repeat counts, stopping and restarting, and callbacks that change
 * or destroy the timer that is calling them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Timer.h"

namespace px {
namespace {

class TimerTest : public ::testing::Test {
protected:
    // Takes an absolute time, while advance wants a distance, so ms must not lie before the loop's
    // present time.
    void runTo(double ms) { loop.advance(ms - loop.now()); }

    // Records when the timer ticks and completes.
    void watch(Timer& t) {
        // Replaces both callbacks of the timer and keeps a reference to it, so the timer must stay
        // in place while it can tick.
        t.onTick = [this, &t] {
            ticks.push_back(loop.now());
            // The count already includes the tick being reported: the first one records 1.
            counts.push_back(t.currentCount());
        };
        t.onComplete = [this] { completions.push_back(loop.now()); };
    }

    EventLoop loop;
    std::vector<double> ticks;
    std::vector<int> counts;
    std::vector<double> completions;
};

TEST_F(TimerTest, TicksEveryDelayUntilItsRepeatCount) {
    struct Case {
        double delay;  // ms
        int repeat;
        double runMs;
        std::vector<double> ticks;
        bool completes;
    };
    // A repeat of 0 sets no end, so that timer ticks for the whole run and never completes.
    const std::vector<Case> cases = {
        {100, 3, 1000, {100, 200, 300}, true},
        {250, 0, 1000, {250, 500, 750, 1000}, false},
        {1000, 1, 3000, {1000}, true},
        // A long frame catches up on every tick that came due in it.
        {40, 0, 130, {40, 80, 120}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "delay " << c.delay << " repeat " << c.repeat);
        ticks.clear();
        counts.clear();
        completions.clear();
        // The loop is shared by the cases and is not rewound, so times are measured from here.
        double start = loop.now();
        Timer timer(loop, c.delay / 1000, c.repeat);
        watch(timer);
        timer.start();
        if (c.delay == 40) {
            // Jumps 130 ms in a single frame. The ticks are still expected at 40, 80 and 120, so
            // the loop's time during a callback must be the tick's due time and not the frame's.
            loop.frame(start + c.runMs);  // one frame
        } else {
            runTo(start + c.runMs);
        }
        ASSERT_EQ(ticks.size(), c.ticks.size());
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_NEAR(ticks[i] - start, c.ticks[i], 1e-6);
            EXPECT_EQ(counts[i], static_cast<int>(i) + 1);
        }
        ASSERT_EQ(completions.size(), c.completes ? 1u : 0u);
        if (c.completes) {
            // Completion comes at the same moment as the last tick, not a delay later.
            EXPECT_EQ(completions[0], ticks.back());
        }
        EXPECT_EQ(timer.running(), !c.completes);
    }
}

TEST_F(TimerTest, StopKeepsTheCountAndStartWaitsAFullDelay) {
    Timer timer(loop, 1, 4);
    watch(timer);
    timer.start();
    timer.start();  // no second schedule while running
    runTo(2500);
    // Drops the half second already waited since 2000. The start at 3500 waits a full second,
    // giving 4500 and 5500 as ticks three and four.
    timer.stop();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 2);
    runTo(3500);
    timer.start();
    runTo(10000);
    EXPECT_EQ(ticks, (std::vector<double>{1000, 2000, 4500, 5500}));
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(completions, (std::vector<double>{5500}));

    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    timer.start();
    runTo(20000);
    // The reset count allows four more ticks, from 11000 to 14000, and a second completion.
    EXPECT_EQ(ticks.size(), 8u);
    EXPECT_EQ(completions.size(), 2u);
}

// The count stays at 2 after completion. The next start therefore ticks once, reaches 3, finds the
// repeat count passed and completes again.
TEST_F(TimerTest, CompletedTimerStartedWithoutResetTicksOnceMore) {
    Timer timer(loop, 0.1, 2);
    watch(timer);
    timer.start();
    runTo(1000);
    timer.start();
    runTo(2000);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(completions.size(), 2u);
}

TEST_F(TimerTest, TickMayStopResetOrRestartTheTimer) {
    // Stopped from its second tick: no more ticks and no completion.
    {
        Timer timer(loop, 0.1, 5);
        int n = 0, done = 0;
        timer.onTick = [&] {
            if (++n == 2) timer.stop();
        };
        timer.onComplete = [&] { ++done; };
        timer.start();
        runTo(loop.now() + 2000);
        EXPECT_EQ(n, 2);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(timer.currentCount(), 2);
    }
    // Reset and started again from its last tick: it goes round once more, then completes.
    {
        Timer timer(loop, 0.1, 2);
        int n = 0, done = 0;
        timer.onTick = [&] {
            if (++n == 2) {
                // The count is back at 0 when this last tick returns, so the timer must not
                // complete here. Ticks three and four bring it to 2 again, and completion follows
                // once.
                timer.reset();
                timer.start();
            }
        };
        timer.onComplete = [&] { ++done; };
        timer.start();
        runTo(loop.now() + 2000);
        EXPECT_EQ(n, 4);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(timer.running());
    }
    // Stopped and started within a tick: the next tick comes a full delay after it.
    {
        double start = loop.now();
        Timer timer(loop, 0.1, 3);
        std::vector<double> at;
        timer.onTick = [&] {
            at.push_back(loop.now() - start);
            if (at.size() == 1) {
                // Stopping keeps the count at 1, so two ticks remain, now 300 ms apart: 100 + 300
                // = 400, then 700.
                timer.stop();
                timer.setDelay(0.3);
                timer.start();
            }
        };
        timer.start();
        runTo(start + 2000);
        ASSERT_EQ(at.size(), 3u);
        EXPECT_NEAR(at[1], 400, 1e-6);
        EXPECT_NEAR(at[2], 700, 1e-6);
    }
}

TEST_F(TimerTest, TickMayDestroyTheTimer) {
    auto timer = std::make_unique<Timer>(loop, 0.1, 1);
    int ticked = 0, done = 0;
    timer->onTick = [&] {
        ++ticked;
        // This destroys the Timer inside its own callback. With a repeat of 1 the completion would
        // come next, so the timer must notice that it is gone before going on.
        timer.reset();
    };
    timer->onComplete = [&] { ++done; };
    timer->start();
    runTo(1000);
    EXPECT_EQ(ticked, 1);
    EXPECT_EQ(done, 0);
}

TEST_F(TimerTest, DestroyedTimerNeverTicks) {
    int ticked = 0;
    {
        Timer timer(loop, 0.1);
        timer.onTick = [&] { ++ticked; };
        timer.start();
        runTo(150);
    }
    runTo(1000);
    EXPECT_EQ(ticked, 1);
}

// If a tick without delay were due again at the same instant, the clock could never move on. The
// upper bound allows at most 100 ticks in 100 ms.
TEST_F(TimerTest, ZeroDelayCannotHoldTheLoop) {
    Timer timer(loop, 0);
    int ticked = 0;
    timer.onTick = [&] { ++ticked; };
    timer.start();
    runTo(100);
    EXPECT_GT(ticked, 0);
    EXPECT_LE(ticked, 100);
}

}  // namespace
}  // namespace px
