/*
 * Checks that replacing a drawn shape with a picture leaves both the rendered pixels and the
 * display list as they were. Colours are sampled before and after the swap and compared with a
 * small tolerance.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "puzzle/FlatPicture.h"
#include "tests/engine/StagePixels.h"
#include "tests/engine/TempFolder.h"

namespace pondrix {
namespace {

// Allows 3 steps per channel for rounding when translucent colours are blended, and ignores alpha.
// The channels are promoted to int before subtracting, so a negative difference doesn't wrap.
bool near(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

// A picture of a drawing shows what the drawing showed, see-through parts included, and takes
// its place in the display list.
TEST(FlatPicture, LooksLikeTheDrawingItReplaces) {
    px::test::TempFolder folder;
    px::RuntimeOptions o;
    o.dataDir = folder.path();
    o.width = 200;
    o.height = 100;
    px::Runtime runtime(o);
    runtime.background = px::Color::hex(0x204080);
    px::DisplayObject root;
    runtime.stage().addChild(root);
    // A sibling on each side makes a picture added at the wrong depth visible as a wrong child
    // index.
    root.make<px::DisplayObject>().name = "below";
    auto& shape = root.make<px::Shape>();
    shape.name = "bar";
    shape.x = 10;
    shape.y = 20;
    shape.scaleX = 2;
    // Translucent fills let the stage background affect the result. With scaleX 2 the bar covers x
    // 10 to 90 and y 20 to 50.
    shape.fillRect({0, 0, 40, 30}, px::Color::hex(0xFFFFFF, 96), px::Color::hex(0xFFD54A, 200));
    root.make<px::DisplayObject>().name = "above";

    // The first three points lie on the bar and {5, 5} lies outside it, where the background must
    // stay unchanged.
    const int points[][2] = {{30, 22}, {60, 35}, {80, 48}, {5, 5}};
    // Sampled before the replacement, because the drawing is gone afterwards.
    SDL_Color before[4];
    for (int i = 0; i < 4; ++i)
        before[i] = px::test::stagePixel(runtime, points[i][0], points[i][1]);

    px::DisplayObject& picture = FlatPicture::replace(shape, runtime.renderer(), 2);
    ASSERT_NE(&picture, static_cast<px::DisplayObject*>(&shape));
    EXPECT_EQ(picture.name, "bar");
    EXPECT_EQ(root.childIndex(picture), 1);
    EXPECT_EQ(root.numChildren(), 3u) << "the drawing is gone";
    EXPECT_DOUBLE_EQ(picture.x, 10);
    EXPECT_DOUBLE_EQ(picture.scaleX, 2);
    EXPECT_NEAR(picture.width(), 80, 0.5);
    for (int i = 0; i < 4; ++i) {
        SDL_Color after = px::test::stagePixel(runtime, points[i][0], points[i][1]);
        EXPECT_TRUE(near(before[i], after))
            << "at " << points[i][0] << "," << points[i][1] << ": " << int(before[i].r) << " "
            << int(before[i].g) << " " << int(before[i].b) << " became " << int(after.r) << " "
            << int(after.g) << " " << int(after.b);
    }
}

}  // namespace
}  // namespace pondrix
