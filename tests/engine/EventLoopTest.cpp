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
        loop.callLater(5, [&] { order.push_back(15); });  // due within the same frame
    });
    late = loop.callLater(40, [&] { order.push_back(40); });
    loop.frame(35);
    EXPECT_EQ(order, (std::vector<int>{10, 15, 30}));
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

}  // namespace
}  // namespace px
