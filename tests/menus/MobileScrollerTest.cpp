#include <gtest/gtest.h>

#include <cmath>

#include "engine/FrameRate.h"
#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "engine/Stage.h"
#include "menus/MobileScroller.h"
#include "menus/ScrollContent.h"

namespace pondrix {
namespace {

// A 480 x 768 stage at scale 1 holding a content of a chosen height in a mask from y = 100 to
// y = 700.
class Scroller : public ::testing::Test {
protected:
    static px::RuntimeOptions options() {
        px::RuntimeOptions o;
        o.headless = true;
        o.width = 480;
        o.height = 768;
        o.assetsDir = PONDRIX_SOURCE_DIR "/assets";
        return o;
    }

    void build(double contentHeight) {
        auto& body = content.make<px::Shape>();
        body.fillRect({0, 0, 480, contentHeight}, px::Color::hex(0x336699));
        content.y = kTop;
        mask.fillRect({0, 0, 480, kMaskHeight}, px::Color::hex(0xFFFFFF));
        mask.y = kTop;
        holder.addChild(content);
        holder.addChild(mask);
        runtime.stage().addChild(holder);
        scroller = std::make_unique<MobileScroller>(runtime.stage(), runtime.loop(),
                                                    runtime.tweens(), content, mask);
        scroller->onScrollerMove = [this] { ++moves; };
        scroller->enableScroller();
    }
    void TearDown() override { scroller.reset(); }

    void press(double y) {
        runtime.advance(px::kFrameMs);
        runtime.stage().pointerDown({240, y});
    }
    void move(double y) {
        runtime.advance(px::kFrameMs);
        runtime.stage().pointerMove({240, y});
    }
    void release(double y) { runtime.stage().pointerUp({240, y}); }
    // Lets any glide finish.
    void settle() { runtime.advance(2500); }

    static constexpr double kTop = 100;
    static constexpr double kMaskHeight = 600;
    px::Runtime runtime{options()};
    px::DisplayObject holder;
    ScrollContent content;
    px::Shape mask;
    std::unique_ptr<MobileScroller> scroller;
    int moves = 0;
};

// The content follows the finger only once it is more than 10 units from the point it holds,
// so it moves in steps of just over 10 units.
TEST_F(Scroller, FollowsTheFingerInStepsOfJustOverTenUnits) {
    build(2000);
    content.y = -300;
    const struct {
        double finger;
        double contentY;
    } steps[] = {{405, -300},   {410, -300}, {389.5, -310.5},
                 {382, -310.5}, {378, -322}, {420, -280}};
    press(400);
    for (const auto& s : steps) {
        move(s.finger);
        EXPECT_DOUBLE_EQ(content.y, s.contentY) << "finger at " << s.finger;
    }
    EXPECT_TRUE(content.isMoving);
    EXPECT_TRUE(scroller->isMoving());
    EXPECT_EQ(moves, 3);
}

// Past either end the content moves half as far as the finger, and glides back on release.
TEST_F(Scroller, ResistsPastItsEndsAndGlidesBack) {
    const struct {
        const char* what;
        double contentHeight;
        double startY;
        double drag;
        double draggedY;
        double restY;
    } cases[] = {
        {"down past the start", 2000, kTop, 60, kTop + 30, kTop},
        {"up past the end", 2000, kTop - 1400, -60, kTop - 1400 - 30, kTop - 1400},
        {"short content pulled down", 300, kTop, 40, kTop + 20, kTop},
        {"short content pushed up", 300, kTop, -40, kTop - 20, kTop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scroller.reset();
        content.destroyAllOwned();
        build(c.contentHeight);
        content.y = c.startY;
        press(400);
        move(400 + c.drag / 2);
        move(400 + c.drag);
        EXPECT_DOUBLE_EQ(content.y, c.draggedY);
        release(400 + c.drag);
        settle();
        EXPECT_NEAR(content.y, c.restY, 1e-9);
        EXPECT_FALSE(content.isMoving);
        EXPECT_FALSE(scroller->isMoving());
    }
}

// A flick keeps going after the release, slowing down, in the direction of the finger.
TEST_F(Scroller, GlidesOnAtTheReleaseSpeed) {
    build(4000);
    content.y = -1500;
    press(600);
    for (int i = 1; i <= 12; ++i) move(600 - 10 * i);  // 600 units a second upwards
    const double released = content.y;
    release(480);
    runtime.advance(px::kFrameMs * 3);
    EXPECT_LT(content.y, released);
    EXPECT_TRUE(scroller->gliding());
    EXPECT_TRUE(content.isMoving);
    settle();
    // 600 units a second against a resistance of 300 would take 2 s to stop: the glide is held
    // to 1 s, and its quintic ease-out covers a fifth of speed times duration.
    EXPECT_NEAR(content.y, released - 600 * 1.0 / 5, 15);
    EXPECT_FALSE(content.isMoving);
    EXPECT_GT(moves, 20) << "the holder hears of every glide update";
}

// A drag that leaves the mask's area ends there, as if the finger had been lifted.
TEST_F(Scroller, LeavingTheMaskEndsTheDrag) {
    build(3000);
    content.y = -1000;
    press(600);
    for (int i = 1; i <= 6; ++i) move(600 + 20 * i);  // out through the bottom at 700
    EXPECT_TRUE(scroller->gliding()) << "the glide started when the finger left";
    const double at = content.y;
    runtime.stage().pointerMove({240, 760});
    EXPECT_DOUBLE_EQ(content.y, at) << "further moves no longer drag";
    release(760);
    settle();
    EXPECT_GT(content.y, at) << "it glides on the way the finger went";
    EXPECT_FALSE(content.isMoving);
}

TEST_F(Scroller, IgnoresPressesWhileDisabled) {
    build(2000);
    scroller->disableScroller();
    content.y = -200;
    press(400);
    move(300);
    release(300);
    settle();
    EXPECT_DOUBLE_EQ(content.y, -200);
    EXPECT_FALSE(content.isMoving);
    EXPECT_EQ(moves, 0);
}

// A press on a gliding list stops it; the content stays marked as moving until the short
// glide of that touch's release has ended, at least 0.3 s later.
TEST_F(Scroller, ATapOnAGlideStopsItAndKeepsTheMovingMarkAWhile) {
    build(4000);
    content.y = -1500;
    press(600);
    for (int i = 1; i <= 6; ++i) move(600 - 30 * i);
    release(420);
    runtime.advance(100);
    ASSERT_TRUE(scroller->gliding());
    press(500);
    EXPECT_FALSE(scroller->isMoving()) << "the press clears the scroller's own flag";
    EXPECT_TRUE(content.isMoving) << "but not the content's";
    const double stopped = content.y;
    release(500);
    runtime.advance(250);
    EXPECT_DOUBLE_EQ(content.y, stopped);
    EXPECT_TRUE(content.isMoving);
    runtime.advance(100);
    EXPECT_FALSE(content.isMoving);
}

// A press and a release in the same millisecond have no speed: the content rests where it is.
TEST_F(Scroller, PressAndReleaseAtOnceRestsInPlace) {
    build(2000);
    content.y = -500;
    runtime.stage().pointerDown({240, 400});
    runtime.stage().pointerUp({240, 400});
    settle();
    EXPECT_DOUBLE_EQ(content.y, -500);
}

// Disabling during a drag still lets its glide clear the moving mark.
TEST_F(Scroller, DisablingDuringADragLetsTheGlideFinish) {
    build(2000);
    content.y = -500;
    press(400);
    move(350);
    ASSERT_TRUE(content.isMoving);
    scroller->disableScroller();
    settle();
    EXPECT_FALSE(content.isMoving);
    release(350);
    EXPECT_FALSE(scroller->gliding());
}

}  // namespace
}  // namespace pondrix
