#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "tests/engine/StagePixels.h"
#include "tests/engine/TempFolder.h"

namespace px {
namespace {

// A stage larger than the desktop, shown in a window fitted to it.
constexpr int kStageW = 1536, kStageH = 2048;

// A masked list, as the level list is: the mask covers the whole stage and a block sits in
// its lower right corner, beyond the window's own pixel size.
struct MaskedScene {
    Shape mask;  // outlives the list it masks
    DisplayObject list;
    Shape block;
    explicit MaskedScene(Stage& stage) {
        mask.fillRect({0, 0, kStageW, kStageH}, Color::hex(0xFFFFFF));
        block.fillRect({1300, 1800, 200, 200}, Color::hex(0xE0306A));
        list.addChild(block);
        list.setMask(&mask);
        stage.addChild(mask);
        stage.addChild(list);
    }
};

// In a window smaller than the stage, masked drawing still reaches every part of the stage:
// the window shows what a headless run shows, scaled down (the level list once lost its
// right column and everything below stage y 1621).
TEST(WindowBackend, MaskedDrawingFillsAWindowSmallerThanTheStage) {
    test::TempFolder folder;
    RuntimeOptions o;
    o.dataDir = folder.path();
    o.width = kStageW;
    o.height = kStageH;
    o.headless = true;
    std::uint32_t headless = 0;
    {
        Runtime runtime(o);
        MaskedScene scene(runtime.stage());
        headless = test::stagePixel(runtime, 1400, 1900);
    }
    o.headless = false;
    Runtime runtime(o);
    ASSERT_TRUE(runtime.ok());
    if (runtime.headless()) GTEST_SKIP() << "no window could be opened";
    MaskedScene scene(runtime.stage());
    runtime.draw();
    // The window's own pixels: the stage scaled to fit them.
    const int w = runtime.renderer().outputWidth(), h = runtime.renderer().outputHeight();
    ASSERT_LT(w, kStageW) << "the window was not fitted to a smaller desktop";
    const std::vector<std::uint32_t> window = runtime.renderer().readPixels(0, 0, w, h);
    const int x = 1400 * w / kStageW, y = 1900 * h / kStageH;
    const std::uint32_t at = window[static_cast<std::size_t>(y * w + x)];
    EXPECT_LE(test::colourGap(at, headless), 8)
        << std::hex << "window 0x" << at << ", headless 0x" << headless;
}

}  // namespace
}  // namespace px
