/*
 * Draws each sample text twice on a small stage, closing all font faces in between, and expects
 * equal bounds and identical pixels. The shared lambda builds a fresh field each time, so the
 * second pass cannot reuse anything kept in the first field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/FontLibrary.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "tests/engine/SmallStage.h"
#include "tests/engine/StagePixels.h"

namespace px {
namespace {

// Faces closed between screens open again on first use: texts measure and draw the same,
// regular and bold, wrapped or not.
TEST(FontLibrary, ClosedFacesOpenAgainTheSame) {
    struct Case {
        const char* text;
        bool bold;
        double size;
        double wrapWidth;  // 0: one line
    };
    const Case cases[] = {
        {"Quest 3/10", true, 30, 0},
        {"A word slides through the honeycomb", false, 18, 120},
        {"Awesome!", true, 50, 0},
    };
    test::SmallStage small(240, 120);
    Runtime& runtime = small.runtime;
    ASSERT_TRUE(runtime.ok());
    // Without a font file there is nothing to compare, so the test is skipped rather than failed.
    if (!runtime.fonts().available()) GTEST_SKIP() << "no font file on this machine";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto shows = [&] {
            TextField field(runtime.fonts());
            field.format.size = c.size;
            field.format.bold = c.bold;
            // The width decides wrapping: 120 turns it on, 0 leaves one line.
            field.wordWrap = c.wrapWidth > 0;
            field.fieldWidth = c.wrapWidth;
            field.setText(c.text);
            runtime.stage().addChild(field);
            const Rect bounds = field.contentBounds();
            std::vector<std::uint32_t> pixels = test::stagePixels(runtime);
            // The field is a local that the stage refers to, so it leaves the stage before it is
            // destroyed, and the next pass draws alone.
            field.removeFromParent();
            return std::make_pair(bounds, pixels);
        };
        const auto [bounds, pixels] = shows();
        EXPECT_GT(runtime.fonts().openFaces(), 0u);
        runtime.fonts().closeFaces();
        EXPECT_EQ(runtime.fonts().openFaces(), 0u);
        const auto [boundsAgain, pixelsAgain] = shows();
        EXPECT_EQ(boundsAgain.w, bounds.w);
        EXPECT_EQ(boundsAgain.h, bounds.h);
        EXPECT_EQ(pixelsAgain, pixels);
        // Lets the next case start with no open faces too.
        runtime.fonts().closeFaces();
    }
}

}  // namespace
}  // namespace px
