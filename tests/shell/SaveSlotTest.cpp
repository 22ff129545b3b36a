/*
 * Checks that a slot holds at most one delayed call: scheduling replaces the pending one, cancel()
 * or destroying the slot drops it, and a call that runs leaves the slot empty unless it schedules
 * another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/SaveSlot.h"

namespace pondrix {
namespace {

TEST(SaveSlot, ANewCallReplacesThePendingOneAndCancelDropsIt) {
    px::EventLoop loop;
    SaveSlot slot(loop);
    std::vector<int> ran;
    slot.schedule([&] { ran.push_back(1); }, 0.1);
    // Delays are in seconds and advance() takes milliseconds: the first call was due at 100, the
    // second, made at 50, is due at 150, so the checks fall at 110 and 160.
    loop.advance(50);
    slot.schedule([&] { ran.push_back(2); }, 0.1);
    EXPECT_TRUE(slot.pending());
    loop.advance(60);
    EXPECT_TRUE(ran.empty()) << "the first call was replaced";
    loop.advance(50);
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_FALSE(slot.pending());

    slot.schedule([&] { ran.push_back(3); }, 0.01);
    slot.cancel();
    EXPECT_FALSE(slot.pending());
    loop.advance(100);
    EXPECT_EQ(ran, std::vector<int>{2});
}

TEST(SaveSlot, ACallMayScheduleTheNextOneIntoTheSlot) {
    px::EventLoop loop;
    SaveSlot slot(loop);
    int runs = 0;
    std::function<void()> again = [&] {
        if (++runs < 3) slot.schedule(again, 0.1);
    };
    slot.schedule(again, 0.1);
    loop.advance(1000);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(slot.pending());
}

TEST(SaveSlot, DestroyingTheSlotCancelsItsCall) {
    px::EventLoop loop;
    bool ran = false;
    {
        SaveSlot slot(loop);
        slot.schedule([&] { ran = true; }, 0.01);
    }
    loop.advance(100);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace pondrix
