#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Runtime.h"
#include "engine/TextField.h"
#include "tests/engine/StagePixels.h"
#include "tests/engine/TempFolder.h"

namespace px {
namespace {

// Two runtimes alive at once may end in either order: the one that stays keeps drawing its
// texts and closes its fonts cleanly (benchmarks keep one runtime for their whole run).
TEST(Runtime, OneEndingLeavesAnotherDrawing) {
    test::TempFolder folder;
    RuntimeOptions o;
    o.dataDir = folder.path();
    o.width = 120;
    o.height = 40;
    auto first = std::make_unique<Runtime>(o);
    auto second = std::make_unique<Runtime>(o);
    TextField text(second->fonts());
    text.format.size = 20;
    text.format.color = Color::hex(0xFFFFFF);
    text.setText("Honey");
    second->stage().addChild(text);
    const std::vector<std::uint32_t> before = test::stagePixels(*second);
    TextField other(first->fonts());
    other.setText("Wax");
    first->stage().addChild(other);
    first->draw();
    other.removeFromParent();
    first.reset();

    text.setText("Honey ");  // drawn again with the fonts opened before
    EXPECT_EQ(test::stagePixels(*second), before);
    text.removeFromParent();
    second.reset();
}

}  // namespace
}  // namespace px
