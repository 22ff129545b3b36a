/*
 * Checks what a Shape leaves on a small headless stage by reading the drawn pixels back. Both
 * tests walk a table of cases: a case's function draws into a fresh Shape, the shape goes onto the
 * stage, the pixels are read and the shape comes off again, so one runtime serves the whole table.
 * The first test compares the pixels of one fill with each other, the second compares the stage
 * with its bare background and asks whether the shape holds a texture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "tests/engine/SmallStage.h"
#include "tests/engine/StagePixels.h"

namespace px {
namespace {

// One row of the evenness table. The draw function may set properties such as alpha as well as
// fill. The fields of the area are whole numbers because they are cut to int for the pixel read,
// and the area must stay off the soft rim, where coverage changes the colour.
struct FillCase {
    std::string name;
    std::function<void(Shape&)> draw;
    Rect inside;  // device pixels well inside the fill
};

// A see-through fill is blended once over its whole inside: no darker lines where the pieces
// it is drawn from meet (the word caption's pill and a half-faded button once showed them).
TEST(Shape, ASeeThroughFillIsEvenInside) {
    const std::vector<FillCase> cases = {
        {"rounded rectangle",
         [](Shape& s) {
             // The pill spans x 10.3 to 190.3 with a corner radius of 25, so its straight middle
             // runs from 35.3 to 165.3; the area read, 36 to 164, stays within it.
             s.fillRoundRect({10.3, 8.6, 180, 50}, 25, Color::hex(0x0B1633, 150));
         },
         {36, 12, 128, 42}},
        {"ellipse",
         [](Shape& s) {
             s.fillEllipse({100, 40}, 60, 28, Color::hex(0xFFFFFF, 90));
         },
         {70, 28, 60, 24}},
        {"hexagon",
         [](Shape& s) {
             s.fillPolygon(Shape::hexagonPoints({100.5, 40.2}, 34), Color::hex(0xFFD54A, 120));
         },
         {88, 20, 25, 40}},
        {"shape faded as a whole",
         [](Shape& s) {
             s.fillRoundRect({10, 10, 180, 60}, 30, Color::hex(0xFFAA22));
             s.alpha = 0.5;
         },
         {20, 18, 160, 44}},
    };
    test::SmallStage small(200, 80);
    Runtime& runtime = small.runtime;
    ASSERT_TRUE(runtime.ok());
    runtime.background = Color::hex(0x3A66B5);
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Shape shape;
        c.draw(shape);
        runtime.stage().addChild(shape);
        const std::vector<std::uint32_t> px =
            test::stagePixels(runtime, static_cast<int>(c.inside.x), static_cast<int>(c.inside.y),
                              static_cast<int>(c.inside.w), static_cast<int>(c.inside.h));
        // The shape lives only for this turn of the loop, so it leaves the stage first, and the
        // next case starts over the plain background.
        shape.removeFromParent();
        ASSERT_FALSE(px.empty());
        int worst = 0;
        std::size_t at = 0;
        // The first pixel is the reference, and the index of the one furthest from it is kept for
        // the message.
        for (std::size_t i = 0; i < px.size(); ++i) {
            const int gap = test::colourGap(px[i], px[0]);
            if (gap > worst) worst = gap, at = i;
        }
        // The index is turned back into a stage position for the message: with the first area, 128
        // wide from (36, 12), index 300 is column 44 of row 2, reported as 80,14.
        EXPECT_LE(worst, 1) << "at "
                            << c.inside.x +
                                   static_cast<double>(at % static_cast<std::size_t>(c.inside.w))
                            << ","
                            << c.inside.y +
                                   static_cast<double>(at / static_cast<std::size_t>(c.inside.w));
    }
}

// A shape drawn only in wholly clear colours (a box that gives its parent bounds) holds no
// picture and leaves the pixels beneath as they were; any ink at all gets its picture.
TEST(Shape, OnlyShapesWithInkHoldAPicture) {
    struct Case {
        std::string name;
        std::function<void(Shape&)> draw;
        bool pictured;
    };
    // White with an alpha of 0, so it is the alpha alone, not a zero colour value, that makes it
    // clear.
    const Color clear = Color::hex(0xFFFFFF, 0);
    const std::vector<Case> cases = {
        {"clear box",
         [&](Shape& s) {
             s.fillRect({0, 0, 1, 1}, clear);
         },
         false},
        {"clear box scaled over the stage",
         [&](Shape& s) {
             // Scaled by 200 and 80, the 1 x 1 box covers the whole stage, so ink of any strength
             // would show.
             s.fillRect({0, 0, 1, 1}, clear);
             s.scaleX = 200;
             s.scaleY = 80;
         },
         false},
        {"clear rounded box and outline",
         [&](Shape& s) {
             s.fillRoundRect({10, 10, 100, 40}, 20, Color::hex(0x0B1A3A, 0));
             s.strokePolygon(Shape::hexagonPoints({60, 40}, 30), 2, clear);
         },
         false},
        {"gradient that ends in ink",
         [&](Shape& s) {
             s.fillRect({0, 0, 120, 60}, clear, Color::hex(0x23438E, 200));
         },
         true},
        {"clear box under an inked dot",
         [&](Shape& s) {
             s.fillRect({0, 0, 200, 80}, clear);
             s.fillEllipse({100, 40}, 6, 6, Color::hex(0xFFD54A));
         },
         true},
        {"inked, then cleared and drawn clear",
         [&](Shape& s) {
             s.fillRect({0, 0, 200, 80}, Color::hex(0xFFD54A));
             s.clear();
             s.fillRect({0, 0, 200, 80}, clear);
         },
         false},
    };
    test::SmallStage small(200, 80);
    Runtime& runtime = small.runtime;
    ASSERT_TRUE(runtime.ok());
    runtime.background = Color::hex(0x3A66B5);
    // Taken before any shape is added, as the picture of an untouched stage.
    const std::vector<std::uint32_t> bare = test::stagePixels(runtime);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape shape;
        c.draw(shape);
        runtime.stage().addChild(shape);
        const std::vector<std::uint32_t> shown = test::stagePixels(runtime);
        // Asked only after the stage has been read with the shape on it, so that a texture made
        // while drawing is counted.
        EXPECT_EQ(shape.drawnTexture() != nullptr, c.pictured);
        EXPECT_EQ(shown != bare, c.pictured) << "the stage changes only where there is ink";
        shape.removeFromParent();
    }
}

}  // namespace
}  // namespace px
