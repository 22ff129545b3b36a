#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/ArtLibrary.h"
#include "engine/Bitmap.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/SmallStage.h"
#include "tests/engine/StagePixels.h"

namespace px {
namespace {

// A PNG is one texture while anything holds it and is loaded again, the same, once nothing
// does, so icons shown once are not kept for the rest of a run; a missing one is told once.
TEST(ArtLibrary, SharesAPngOnlyWhileItIsHeld) {
    test::SmallStage small(64, 64, PONDRIX_SOURCE_DIR "/assets");
    Runtime& runtime = small.runtime;
    ASSERT_TRUE(runtime.ok());
    ArtLibrary& art = runtime.art();
    const std::size_t before = Texture::liveCount();

    TexturePtr first = art.png("icons/01.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(art.png("icons/01.png"), first) << "shared while held";
    EXPECT_EQ(Texture::liveCount(), before + 1);
    const int w = first->pixelWidth(), h = first->pixelHeight();
    // The picture shown at its own pixels over the stage.
    auto shown = [&](TexturePtr texture) {
        Bitmap picture(std::move(texture), w, h);
        runtime.stage().addChild(picture);
        std::vector<std::uint32_t> pixels = test::stagePixels(runtime);
        picture.removeFromParent();
        return pixels;
    };
    const std::vector<std::uint32_t> pixels = shown(first);
    first.reset();
    EXPECT_EQ(Texture::liveCount(), before) << "let go once no one holds it";

    TexturePtr again = art.png("icons/01.png");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixelWidth(), w);
    EXPECT_EQ(again->pixelHeight(), h);
    EXPECT_EQ(shown(again), pixels);

    test::LogCapture log;
    EXPECT_FALSE(art.png("icons/none.png"));
    EXPECT_FALSE(art.png("icons/none.png"));
    EXPECT_EQ(log.count("icons/none.png"), 1);
}

}  // namespace
}  // namespace px
