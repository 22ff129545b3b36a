#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventLoop.h"
#include "engine/Tweener.h"
#include "puzzle/IqCounter.h"

namespace pondrix {
namespace {

TEST(IqCounter, PlanCutsTheCountIntoHundredths) {
    struct Case {
        long from, to;
        int steps;
        double tickMs;
    };
    const std::vector<Case> cases = {
        {150, 173, 23, 65.22}, {0, 1, 1, 1500},  {0, 7, 7, 214.29},
        {990, 1040, 50, 30},   {100, 100, 0, 0}, {200, 150, -50, 0},
    };
    for (const Case& c : cases) {
        IqCounter::Plan p = IqCounter::plan(c.from, c.to);
        EXPECT_EQ(p.steps, c.steps) << c.from << " to " << c.to;
        EXPECT_DOUBLE_EQ(p.tickMs, c.tickMs) << c.from << " to " << c.to;
    }
}

// A 23-letter quest after an IQ of 1.5: the old score at once, the first step a second and one
// tick later, the new score about 2.5 s after the start, and nothing after that.
TEST(IqCounter, CountsUpOneHundredthATickAfterASecond) {
    px::EventLoop loop;
    std::vector<std::string> shown;
    px::Tweener tweens(loop);
    IqCounter counter(loop, tweens, [&](const std::string& s) { shown.push_back(s); });
    counter.start(150, 173);
    EXPECT_EQ(shown, std::vector<std::string>{"1.50"});
    loop.frame(1065);
    EXPECT_EQ(shown.size(), 1u) << "the first step comes 1000 + 65.22 ms after the start";
    loop.frame(1066);
    EXPECT_EQ(shown.back(), "1.51");
    loop.frame(2000);
    EXPECT_EQ(shown.back(), "1.65");  // 15 ticks in the first 1000 ms
    EXPECT_TRUE(counter.running());
    loop.frame(2500.1);
    EXPECT_EQ(shown.back(), "1.73");
    EXPECT_EQ(shown.size(), 24u);
    EXPECT_FALSE(counter.running());
    loop.frame(6000);
    EXPECT_EQ(shown.size(), 24u);
}

TEST(IqCounter, RestartOrStopLeavesNoStrayTicks) {
    px::EventLoop loop;
    std::vector<std::string> shown;
    px::Tweener tweens(loop);
    IqCounter counter(loop, tweens, [&](const std::string& s) { shown.push_back(s); });
    counter.start(0, 50);
    loop.frame(1300);  // ten ticks of 30 ms
    EXPECT_EQ(counter.shown(), "0.10");
    counter.start(200, 204);  // a new count while the first runs
    EXPECT_EQ(counter.shown(), "2.00");
    loop.frame(2299);
    EXPECT_EQ(counter.shown(), "2.00") << "the new count waits its own second";
    loop.frame(2300 + 375 * 4 + 1);
    EXPECT_EQ(counter.shown(), "2.04");
    const std::size_t seen = shown.size();
    counter.start(300, 310);
    counter.stop();
    loop.frame(9000);
    EXPECT_EQ(shown.size(), seen + 1) << "only the start value of the stopped count";
    EXPECT_FALSE(counter.running());
}

TEST(IqCounter, NothingToCountShowsTheEndAtOnce) {
    px::EventLoop loop;
    px::Tweener tweens(loop);
    IqCounter counter(loop, tweens, nullptr);
    counter.start(173, 173);
    EXPECT_EQ(counter.shown(), "1.73");
    EXPECT_FALSE(counter.running());
}

}  // namespace
}  // namespace pondrix
