/*
 * Pins down how display objects measure, place and hit-test themselves in a tree, and how pointer
 * events travel up it. The Scene tests use one small tree, rebuilt for each test, where a stage
 * coordinate is twice the holder's: a stage point is checked by halving it and then taking off the
 * box's offset. The last test builds its own stage for a child that its parent does not own.
 */
#include <gtest/gtest.h>

#include "engine/DisplayObject.h"
#include "engine/Shape.h"
#include "engine/Stage.h"

namespace px {
namespace {

// A stage with a 100x50 box at (10, 20) inside a container scaled by 2.
struct Scene : ::testing::Test {
    Stage stage;
    // Both references point into the tree that stage keeps, so stage has to be declared before
    // them.
    DisplayObject& holder = stage.make<DisplayObject>();
    Shape& box = holder.make<Shape>();
    void SetUp() override {
        stage.resize(480, 800);
        holder.scaleX = holder.scaleY = 2;
        box.fillRect({0, 0, 100, 50}, Color::hex(0xff0000));
        box.x = 10;
        box.y = 20;
        box.name = "box";
    }
};

TEST_F(Scene, WidthAndHeightGoThroughTheScale) {
    EXPECT_DOUBLE_EQ(box.width(), 100);
    box.setWidth(1);
    box.setHeight(1);
    // The setters change the scale, not the drawing: 1 / 100 is 0.01 across and 1 / 50 is 0.02
    // down.
    EXPECT_DOUBLE_EQ(box.scaleX, 0.01);
    EXPECT_DOUBLE_EQ(box.scaleY, 0.02);
    EXPECT_DOUBLE_EQ(box.width(), 1);
    // The parent's width is its children's bounds in its own space, times its own scale.
    EXPECT_DOUBLE_EQ(holder.width(), 2);
    box.scaleX = -2;  // a mirrored object still has a positive width
    EXPECT_DOUBLE_EQ(box.width(), 200);
}

TEST_F(Scene, GlobalBoundsAndCoordinates) {
    // Null asks for stage space: the corner is (10 * 2, 20 * 2) and the size doubles too.
    Rect g = box.getBounds(nullptr);
    EXPECT_DOUBLE_EQ(g.x, 20);
    EXPECT_DOUBLE_EQ(g.y, 40);
    EXPECT_DOUBLE_EQ(g.w, 200);
    EXPECT_DOUBLE_EQ(g.h, 100);
    // 120 / 2 - 10 is 50, and 90 / 2 - 20 is 25.
    Point local = box.globalToLocal({120, 90});
    EXPECT_DOUBLE_EQ(local.x, 50);
    EXPECT_DOUBLE_EQ(local.y, 25);
    Rect inHolder = box.getBounds(&holder);
    EXPECT_DOUBLE_EQ(inHolder.x, 10);
    EXPECT_DOUBLE_EQ(inHolder.w, 100);
}

TEST_F(Scene, HitTestHonoursTouchFlagsAndMasks) {
    Shape& cover = holder.make<Shape>();
    cover.fillRect({0, 0, 40, 40}, Color::hex(0x00ff00));
    cover.x = 10;
    cover.y = 20;  // over the box's top-left corner
    // In the holder's space (15, 25) lies on both shapes, (100, 60) is past the cover's 10..50 by
    // 20..60 but on the box, and (235, 395) is clear of both.
    const Point onBoth{30, 50}, onBoxOnly{200, 120}, nowhere{470, 790};

    struct Case {
        const char* what;
        bool coverEnabled, holderEnabled, holderChildren;
        Point at;
        DisplayObject* expected;
    };
    const Case cases[] = {
        {"topmost wins", true, true, true, onBoth, &cover},
        {"a refusing object lets touches through", false, true, true, onBoth, &box},
        {"children refused: the holder answers", true, true, false, onBoxOnly, &holder},
        {"holder refuses itself but its children still take touches", true, false, true, onBoxOnly,
         &box},
        {"holder refuses itself and its children", true, false, false, onBoxOnly, nullptr},
        {"empty space", true, true, true, nowhere, nullptr},
    };
    for (const Case& c : cases) {
        cover.mouseEnabled = c.coverEnabled;
        holder.mouseEnabled = c.holderEnabled;
        holder.mouseChildren = c.holderChildren;
        EXPECT_EQ(stage.hitTest(c.at), c.expected) << c.what;
    }
}

TEST_F(Scene, MaskClipsTouches) {
    Shape& maskShape = holder.make<Shape>();
    maskShape.fillRect({0, 0, 30, 30}, Color::hex(0));
    maskShape.x = 10;
    maskShape.y = 20;  // stage rect 20..80 x 40..100
    box.setMask(&maskShape);
    // The mask shape was added after the box and covers this point too, yet the box is hit: a
    // shape in use as a mask does not take the touch.
    EXPECT_EQ(stage.hitTest({30, 50}), &box);
    EXPECT_EQ(stage.hitTest({150, 120}), nullptr);  // on the box but outside its mask
}

TEST_F(Scene, TapGoesToTheObjectUnderPressAndRelease) {
    int boxTaps = 0, holderTaps = 0, presses = 0;
    box.onPointer().connect([&](const PointerEvent& e) {
        if (e.phase == PointerPhase::Tap) ++boxTaps;
        if (e.phase == PointerPhase::Press) ++presses;
    });
    holder.onPointer().connect([&](const PointerEvent& e) {
        if (e.phase == PointerPhase::Tap) ++holderTaps;  // taps bubble
    });
    stage.pointerDown({30, 50});
    stage.pointerUp({40, 60});
    stage.pointerDown({30, 50});
    stage.pointerUp({470, 790});  // released elsewhere: no tap
    stage.tap(box);               // a simulated press reaches the same handlers
    // The two pointerDown calls make both presses; stage.tap adds a tap to each tap counter but no
    // press.
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(boxTaps, 2);
    EXPECT_EQ(holderTaps, 2);
}

TEST_F(Scene, ListenerMayDestroyTheObjectWhileTheEventBubbles) {
    int holderPresses = 0;
    // Covers stage points 0..20 both ways, clear of the box, so the press at (1, 1) starts here
    // and must still reach the holder once this shape is gone.
    Shape* doomed = &holder.make<Shape>();
    doomed->fillRect({0, 0, 10, 10}, Color::hex(0));
    doomed->onPointer().connect([&](const PointerEvent&) { holder.destroyOwned(*doomed); });
    holder.onPointer().connect([&](const PointerEvent&) { ++holderPresses; });
    stage.pointerDown({1, 1});
    EXPECT_EQ(holder.numChildren(), 1u);
    EXPECT_EQ(holderPresses, 1);
}

TEST(DisplayList, DestroyingAParentReleasesBorrowedChildren) {
    Stage stage;
    // Declared after stage, so it is destroyed first, while still the stage's child.
    Shape borrowed;
    {
        DisplayObject parent;
        parent.addChild(borrowed);
        EXPECT_EQ(borrowed.parent(), &parent);
    }
    EXPECT_EQ(borrowed.parent(), nullptr);
    stage.addChild(borrowed);
    EXPECT_EQ(borrowed.stage(), &stage);
    EXPECT_EQ(stage.findPath(""), &stage);
}

}  // namespace
}  // namespace px
