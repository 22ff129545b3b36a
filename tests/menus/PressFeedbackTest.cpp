/*
 * Presses buttons with bare pointer events on a headless 480 by 768 stage and checks their look
 * while held and after the release. Each test builds its control from plain shapes, adds it to the
 * stage and sends pointerDown, then pointerUp, often far from the control. No game is started and
 * no time is advanced, so every change has to happen within the pointer call itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/MovieClip.h"
#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "engine/Stage.h"
#include "menus/MainButton.h"
#include "menus/MainButtonCenter.h"
#include "menus/MainButtonTint.h"

namespace pondrix {
namespace {

class Feedback : public ::testing::Test {
protected:
    // Static, because it runs in the initialiser of runtime, before the fixture is complete.
    static px::RuntimeOptions options() {
        px::RuntimeOptions o;
        o.headless = true;
        o.width = 480;
        o.height = 768;
        o.assetsDir = PONDRIX_SOURCE_DIR "/assets";
        return o;
    }
    px::Runtime runtime{options()};
    // Must stay below runtime: members are initialised in the order they are declared, and this
    // reference is taken from it.
    px::Stage& stage = runtime.stage();
};

// The main menu's buttons shrink by 5 units of width about their centre, whichever point
// they are drawn from, and come back on the release even when the finger slid off.
TEST_F(Feedback, MainButtonShrinksAboutItsCentre) {
    const struct {
        const char* what;
        px::Rect drawing;
    } cases[] = {{"drawn from its corner", {0, 0, 100, 40}},
                 {"drawn about its centre", {-50, -20, 100, 40}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MainButton button;
        auto& face = button.make<px::Shape>();
        face.fillRect(c.drawing, px::Color::hex(0x22AA44));
        button.x = 200;
        button.y = 300;
        stage.addChild(button);
        const px::Rect before = button.getBounds(nullptr);
        // Taken from the bounds, not from x and y, so the point lies 10 units inside the drawing
        // in both cases.
        stage.pointerDown({before.x + 10, before.y + 10});
        const px::Rect pressed = button.getBounds(nullptr);
        // 5 units off a width of 100 give a scale of 0.95, and 40 * 0.95 = 38. Drawn from its
        // corner, the button must also move by 2.5 and 1 to keep its centre; drawn about its
        // centre, it need not move.
        EXPECT_NEAR(pressed.w, 95, 1e-9);
        EXPECT_NEAR(pressed.h, 38, 1e-9);
        EXPECT_NEAR(pressed.x + pressed.w / 2, before.x + before.w / 2, 1e-9);
        EXPECT_NEAR(pressed.y + pressed.h / 2, before.y + before.h / 2, 1e-9);
        stage.pointerMove({5, 5});
        stage.pointerUp({5, 5});  // far off the button
        EXPECT_DOUBLE_EQ(button.scaleX, 1);
        EXPECT_DOUBLE_EQ(button.scaleY, 1);
        EXPECT_DOUBLE_EQ(button.x, 200);
        EXPECT_DOUBLE_EQ(button.y, 300);
    }
}

TEST_F(Feedback, CenterItemsDropTheirCreationScaleByFiveHundredths) {
    for (double rest : {1.0, 0.8}) {
        MainButtonCenter item(rest);
        auto& cell = item.make<px::Shape>();
        cell.fillPolygon(px::Shape::hexagonPoints({0, 0}, 40), px::Color::hex(0xFFCC33));
        item.x = item.y = 200;
        stage.addChild(item);
        stage.pointerDown({200, 200});
        // The step is subtracted, not multiplied: a rest of 0.8 goes to 0.75, where a factor of
        // 0.95 would give 0.76.
        EXPECT_DOUBLE_EQ(item.scaleX, rest - 0.05);
        EXPECT_DOUBLE_EQ(item.scaleY, rest - 0.05);
        stage.pointerUp({400, 700});
        EXPECT_DOUBLE_EQ(item.scaleX, rest);
        EXPECT_DOUBLE_EQ(item.scaleY, rest);
    }
}

TEST_F(Feedback, TintRowsShowTheSecondFrameWhilePressed) {
    MainButtonTint row;
    auto& bg = row.make<px::MovieClip>(2, 0);
    bg.name = "BG";
    bg.frameLayer(1).make<px::Shape>().fillRect({0, 0, 300, 60}, px::Color::hex(0xFFFFFF));
    bg.frameLayer(2).make<px::Shape>().fillRect({0, 0, 300, 60}, px::Color::hex(0xDDDDDD));
    stage.addChild(row);
    stage.pointerDown({20, 20});
    // Frames count from 1, so the pressed look is frame 2 and the resting one frame 1.
    EXPECT_EQ(bg.currentFrame(), 2);
    stage.pointerUp({20, 400});
    EXPECT_EQ(bg.currentFrame(), 1);
}

// Only a press on the control itself changes it, and a second press before the release does
// not make it forget its resting place.
TEST_F(Feedback, OnlyItsOwnPressCountsAndTheRestingPlaceHolds) {
    MainButton button;
    button.make<px::Shape>().fillRect({0, 0, 100, 40}, px::Color::hex(0x22AA44));
    button.x = 50;
    stage.addChild(button);
    stage.pointerDown({300, 300});  // elsewhere
    EXPECT_DOUBLE_EQ(button.scaleX, 1);
    stage.pointerUp({300, 300});
    stage.pointerDown({60, 10});
    // Were the resting place recorded again here, the pressed state would be taken for it: x would
    // end at 52.5 and the scale at 0.95.
    stage.pointerDown({60, 10});
    stage.pointerUp({60, 10});
    EXPECT_DOUBLE_EQ(button.x, 50);
    EXPECT_DOUBLE_EQ(button.scaleX, 1);
    EXPECT_FALSE(button.isPressed());
}

TEST_F(Feedback, AButtonDestroyedWhilePressedLeavesTheStageSound) {
    auto button = std::make_unique<MainButton>();
    button->make<px::Shape>().fillRect({0, 0, 100, 40}, px::Color::hex(0x22AA44));
    stage.addChild(*button);
    stage.pointerDown({10, 10});
    ASSERT_TRUE(button->isPressed());
    // Destroying the button has to take its listener off the stage; otherwise the release below
    // would call into a dead object. The empty signal at the end shows that nothing stayed
    // connected.
    button.reset();
    stage.pointerUp({10, 10});
    EXPECT_TRUE(stage.onStagePointer().empty());
}

}  // namespace
}  // namespace pondrix
