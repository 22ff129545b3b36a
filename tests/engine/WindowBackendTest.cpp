#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/FrameRate.h"
#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "tests/engine/StagePixels.h"
#include "tests/engine/TempFolder.h"

namespace px {
namespace {

// A runtime of a stage of w x h, in a window unless headless.
RuntimeOptions stageOptions(const test::TempFolder& folder, int w, int h, bool headless) {
    RuntimeOptions o;
    o.dataDir = folder.path();
    o.width = w;
    o.height = h;
    o.headless = headless;
    return o;
}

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
    RuntimeOptions o = stageOptions(folder, kStageW, kStageH, true);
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

// A window's screen may lose its pixels once shown, yet frames redraw only what changed: after
// frames that moved one block and then changed nothing, the window still shows exactly what
// drawing the whole stage shows, with no trace of the block's old place.
TEST(WindowBackend, FramesDrawingOnlyWhatChangedShowTheWholeStage) {
    test::TempFolder folder;
    Runtime runtime(stageOptions(folder, 360, 640, false));
    ASSERT_TRUE(runtime.ok());
    if (runtime.headless()) GTEST_SKIP() << "no window could be opened";
    Shape stripe, block;
    stripe.fillRect({0, 300, 360, 40}, Color::hex(0x30A0E0));
    block.fillRect({0, 0, 60, 60}, Color::hex(0xE0306A));
    block.x = 20;
    block.y = 100;
    runtime.stage().addChild(stripe);
    runtime.stage().addChild(block);
    for (double x : {20.0, 140.0, 260.0}) {
        block.x = x;
        runtime.advance(kFrameMs);  // drawn and shown
    }
    runtime.advance(kFrameMs);  // nothing changed: nothing is drawn again
    const int w = runtime.renderer().outputWidth(), h = runtime.renderer().outputHeight();
    runtime.draw();
    const std::vector<std::uint32_t> kept = runtime.renderer().readPixels(0, 0, w, h);
    runtime.draw(true);
    const std::vector<std::uint32_t> whole = runtime.renderer().readPixels(0, 0, w, h);
    ASSERT_EQ(kept.size(), whole.size());
    int worst = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (const int gap = test::colourGap(kept[i], whole[i]); gap > worst) {
            worst = gap;
            at = i;
        }
    EXPECT_LE(worst, 2) << "at window pixel " << at % static_cast<std::size_t>(w) << ", "
                        << at / static_cast<std::size_t>(w);
}

// A window that opens a while after the program started counts the game's time from that
// start: its clock makes the wait up at most half a frame's length a frame, so calls that fell
// due meanwhile still come in frames of their own, and then keeps to the time since the start.
// A headless run keeps its virtual clock whatever the start.
TEST(WindowBackend, ClockCountsFromTheProgramsStartAndMakesTheWaitUpGradually) {
    using Clock = std::chrono::steady_clock;
    constexpr double kWaitMs = 200;
    test::TempFolder folder;
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        RuntimeOptions o = stageOptions(folder, 120, 200, headless);
        o.startedAt = Clock::now() - std::chrono::milliseconds(static_cast<int>(kWaitMs));
        const auto sinceStart = [&o] {
            return std::chrono::duration<double, std::milli>(Clock::now() - *o.startedAt).count();
        };
        Runtime runtime(o);
        ASSERT_TRUE(runtime.ok());
        if (!headless && runtime.headless()) GTEST_SKIP() << "no window could be opened";
        struct Frame {
            double step, real, now, since;
        };
        std::vector<Frame> frames;
        auto last = Clock::now();
        runtime.loop().onFrame().connect([&](double step) {
            const auto at = Clock::now();
            frames.push_back({step, std::chrono::duration<double, std::milli>(at - last).count(),
                              runtime.loop().now(), sinceStart()});
            last = at;
        });
        std::vector<std::size_t> callFrames;
        for (double at = 20; at < kWaitMs; at += 40)
            runtime.loop().callLater(at, [&] { callFrames.push_back(frames.size()); });
        // A frame makes up at most half its own length: three times what is owed, and some,
        // catches up on frames of ordinary length; a loaded machine's longer frames make up
        // less of it each, so the clock runs on, within a bound, until it has caught up.
        const double owed = headless ? 0 : sinceStart();
        runtime.advance(3 * owed + 300);
        for (int more = 0; !headless && more < 40 && !frames.empty() &&
                           frames.back().since - frames.back().now > kFrameMs;
             ++more)
            runtime.advance(250);
        ASSERT_FALSE(frames.empty());
        ASSERT_EQ(callFrames.size(), 5u);
        for (std::size_t i = 1; i < callFrames.size(); ++i) {
            // A frame stalled for longer than the calls lie apart holds both whatever the clock.
            bool stalled = false;
            for (std::size_t at : {callFrames[i] - 1, callFrames[i]})
                stalled = stalled || (at < frames.size() && frames[at].real > 20);
            if (callFrames[i - 1] == callFrames[i] && stalled) continue;
            EXPECT_LT(callFrames[i - 1], callFrames[i]) << "two calls of the wait in one frame";
        }
        if (headless) {
            EXPECT_DOUBLE_EQ(runtime.loop().now(), 300);
            for (const Frame& f : frames) EXPECT_LE(f.step, kFrameMs + 1e-9);
            continue;
        }
        // Each frame makes up at most half a frame's length. The test reads the time a little
        // after each frame starts, later when the machine is loaded, so a reading may come
        // short by what an earlier one came late: the make-up is summed over a few frames,
        // where that lateness counts once and a frame's length of it is allowed. Making up a
        // whole frame's length a frame, or the wait at once, still shows.
        constexpr std::size_t kSpan = 4;
        for (std::size_t i = kSpan; i < frames.size(); ++i) {
            double madeUp = 0;
            for (std::size_t j = i - kSpan + 1; j <= i; ++j)
                madeUp += frames[j].step - frames[j].real;
            EXPECT_LE(madeUp, kSpan * kFrameMs / 2 + kFrameMs) << "frames up to " << i;
        }
        EXPECT_LT(frames.front().now, kWaitMs) << "the wait made up at once in the first frame";
        EXPECT_NEAR(frames.back().now, frames.back().since, kFrameMs)
            << "the clock did not catch up with the time since the start";
    }
}

}  // namespace
}  // namespace px
