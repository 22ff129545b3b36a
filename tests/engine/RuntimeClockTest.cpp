#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Runtime.h"
#include "tests/engine/TempFolder.h"

namespace px {
namespace {

// In a window the time of day runs with the system from the starting time it was given;
// headless it moves only with the virtual clock.
TEST(RuntimeClock, AWindowsWallClockRunsInRealTimeAHeadlessOneDoesNot) {
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        test::TempFolder data;
        RuntimeOptions options;
        options.headless = headless;
        options.dataDir = data.path();
        options.assetsDir = PONDRIX_SOURCE_DIR "/assets";
        options.clockStartMs = 1781524800000;
        Runtime runtime(options);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        runtime.stepFrame(16);
        const std::int64_t moved = runtime.loop().wallClockMs() - options.clockStartMs;
        if (headless) {
            EXPECT_EQ(moved, 16);
        } else {
            EXPECT_GE(moved, 300);
            EXPECT_LT(moved, 60'000);
        }
    }
}

}  // namespace
}  // namespace px
