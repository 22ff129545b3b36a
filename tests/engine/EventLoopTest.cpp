/*
 * Drives an EventLoop by hand to check its scheduled calls, frame signal and wall clock. frame
 * takes the time to reach, while advance takes a span and splits it into frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/EventLoop.h"

namespace px {
namespace {

TEST(EventLoop, DueCallsRunInTimeOrderAndMayScheduleOrCancelOthers) {
    EventLoop loop;
    std::vector<int> order;
    TaskId late = 0;
    loop.callLater(30, [&] { order.push_back(30); });
    loop.callLater(10, [&] {
        order.push_back(10);
        loop.cancel(late);
        // Scheduled at 10, so due at 15: it runs ahead of the call for 30, though added after it.
        loop.callLater(5, [&] { order.push_back(15); });  // due within the same frame
    });
    late = loop.callLater(40, [&] { order.push_back(40); });
    loop.frame(35);
    EXPECT_EQ(order, (std::vector<int>{10, 15, 30}));
    // Goes past 40, when the cancelled call would have run.
    loop.frame(100);
    EXPECT_EQ(order, (std::vector<int>{10, 15, 30}));
}

TEST(EventLoop, AdvanceStepsInSixtiethsAndReportsFrameDurations) {
    EventLoop loop(1'000'000);
    int frames = 0;
    double total = 0;
    loop.onFrame().connect([&](double dt) {
        ++frames;
        total += dt;
    });
    loop.advance(1000);
    EXPECT_EQ(frames, 60);
    EXPECT_NEAR(total, 1000, 1e-6);
    EXPECT_EQ(loop.wallClockMs(), 1'001'000);
}

TEST(EventLoop, AWallClockThatFollowsTheSystemNeverFallsBehind) {
    EventLoop loop(1'000'000);
    loop.advance(500);
    std::int64_t system = 7'000;
    loop.followSystemClock([&] { return system; });
    EXPECT_EQ(loop.wallClockMs(), 1'000'500) << "the reading it had is kept";
    // Ten seconds of real time in which the loop, with capped frames, moved 250 ms.
    system += 10'000;
    loop.frame(loop.now() + 250);
    // 1'000'500 + 10'000: the wall clock takes the system's ten seconds, while now() only goes
    // from 500 to 750.
    EXPECT_EQ(loop.wallClockMs(), 1'010'500);
    EXPECT_DOUBLE_EQ(loop.now(), 750);
}

}  // namespace
}  // namespace px
