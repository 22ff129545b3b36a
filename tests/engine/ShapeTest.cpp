#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "tests/engine/StagePixels.h"
#include "tests/engine/TempFolder.h"

namespace px {
namespace {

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
    test::TempFolder folder;
    RuntimeOptions o;
    o.dataDir = folder.path();
    o.width = 200;
    o.height = 80;
    Runtime runtime(o);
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
        shape.removeFromParent();
        ASSERT_FALSE(px.empty());
        int worst = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < px.size(); ++i) {
            const int gap = test::colourGap(px[i], px[0]);
            if (gap > worst) worst = gap, at = i;
        }
        EXPECT_LE(worst, 1) << "at "
                            << c.inside.x +
                                   static_cast<double>(at % static_cast<std::size_t>(c.inside.w))
                            << ","
                            << c.inside.y +
                                   static_cast<double>(at / static_cast<std::size_t>(c.inside.w));
    }
}

}  // namespace
}  // namespace px
