#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "driver/Demo.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/GameHarness.h"

namespace pondrix {
namespace {

struct ScreenSize {
    int width, height;
};

class RetainedDrawing : public ::testing::TestWithParam<ScreenSize> {};

// Every frame of the demo's tour (menus, level list, puzzle, swipes, drops, completion) is
// drawn the way the headless game draws, redrawing only what changed; every few frames that
// picture is checked pixel for pixel against the whole stage drawn afresh. At a scale of one
// design unit to one pixel, and at one and a half, where pictures stand at half pixels and
// text pictures are scaled down, so redrawn parts must hold them whole.
TEST_P(RetainedDrawing, EveryFrameOfTheDemoMatchesAWholeRedraw) {
    testing::HarnessOptions o;
    o.width = GetParam().width;
    o.height = GetParam().height;
    testing::GameHarness harness(o);
    px::Runtime& runtime = harness.runtime();
    px::test::TempFolder shots;
    int frame = 0, compared = 0, mismatched = 0;
    std::string first;
    runtime.loop().onFrame().connect([&](double) {
        runtime.draw();
        if (++frame % 7 != 0) return;
        const std::vector<std::uint32_t> retained =
            runtime.renderer().readPixels(0, 0, o.width, o.height);
        runtime.draw(true);
        const std::vector<std::uint32_t> whole =
            runtime.renderer().readPixels(0, 0, o.width, o.height);
        ++compared;
        if (retained == whole) return;
        if (++mismatched > 1) return;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (retained[i] == whole[i]) continue;
            first = "frame " + std::to_string(frame) + " at " +
                    std::to_string(i % static_cast<std::size_t>(o.width)) + "," +
                    std::to_string(i / static_cast<std::size_t>(o.width));
            break;
        }
    });
    EXPECT_EQ(Demo(runtime, harness.game()).run(shots.path()), 0);
    EXPECT_GT(compared, 300);
    EXPECT_EQ(mismatched, 0) << "first at " << first;
}

INSTANTIATE_TEST_SUITE_P(Sizes, RetainedDrawing,
                         ::testing::Values(ScreenSize{480, 800}, ScreenSize{720, 1280}),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) {
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });

}  // namespace
}  // namespace pondrix
