#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MovieClip.h"

namespace px {
namespace {

// A 10-frame clip at 10 frames a second: one frame every 100 ms of enterFrame time.
struct Clip : ::testing::Test {
    MovieClip clip{10, 10};
    std::vector<int> shown;
    std::vector<std::string> ended;
    void SetUp() override {
        clip.onFrame = [this](int f) { shown.push_back(f); };
        clip.onSequenceEnd = [this](const std::string& label) { ended.push_back(label); };
        clip.addLabel("wave", 4, 6);
    }
    void run(double ms) {
        for (double t = 0; t < ms; t += 50) clip.enterFrame(50);
    }
};

TEST_F(Clip, GoToAndStopShowsOneFrameAndItsLayer) {
    DisplayObject& third = clip.frameLayer(3);
    clip.gotoAndStop(3);
    run(1000);
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_TRUE(third.visible);
    clip.gotoAndStop(99);  // clamped to the last frame
    EXPECT_EQ(clip.currentFrame(), 10);
    EXPECT_FALSE(third.visible);
    clip.gotoAndStop(10);  // the same frame again still tells the hook, so a look can be redrawn
    EXPECT_EQ(shown.back(), 10);
}

TEST_F(Clip, PlayingAdvancesAtTheFrameRateAndLoops) {
    clip.gotoAndPlay(8);
    run(300);  // three frames on: 9, 10, then back to 1
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_TRUE(clip.isPlaying());
    EXPECT_TRUE(ended.empty());
}

TEST_F(Clip, ALabelledSequenceStopsOnItsLastFrame) {
    clip.gotoAndPlay("wave");
    EXPECT_EQ(clip.currentFrame(), 4);
    run(1000);
    EXPECT_EQ(clip.currentFrame(), 6);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(ended, std::vector<std::string>{"wave"});
    EXPECT_EQ(shown, (std::vector<int>{4, 5, 6}));
    clip.gotoAndPlay("no such label");  // ignored
    EXPECT_EQ(clip.currentFrame(), 6);
}

}  // namespace
}  // namespace px
