// Making the picture of one board tile at a new size, as each tile does every frame while it
// flies to its answer slot and shrinks (software renderer):
// - BM_TilePicture/0: the honey tile (shadow, rim, face and shine);
// - BM_TilePicture/1: the lit tile laid over it while it fades (rim, face, a stroked ring);
// against BM_TilePicture_Floor, an empty frame of the phone's 720x1600.

#include <benchmark/benchmark.h>

#include "engine/FrameRate.h"
#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "puzzle/TileArt.h"
#include "tests/support/GameHarness.h"

namespace {

px::RuntimeOptions options() {
    pondrix::testing::HarnessOptions phone;
    phone.width = 720;
    phone.height = 1600;
    return pondrix::testing::GameHarness::runtimeOptions(phone, "/tmp/pondrix-bench");
}

void BM_TilePicture(benchmark::State& state) {
    px::Runtime runtime(options());
    px::Shape tile;
    if (state.range(0) == 0)
        pondrix::TileArt::drawTile(tile, pondrix::TileArt::honey());
    else
        pondrix::TileArt::drawLit(tile);
    int step = 0;
    for (auto _ : state) {
        // A flying tile's sizes on the largest board: from a board tile's to an answer slot's.
        const double scale = 0.45 - 0.25 * (step++ % 40) / 40.0;
        tile.prepareContent(runtime.renderer(), {scale, scale, 360.3, 800.6, 1});
        benchmark::DoNotOptimize(tile.drawnTexture());
    }
}

// The same empty frame for either tile.
void BM_TilePicture_Floor(benchmark::State& state) {
    px::Runtime runtime(options());
    for (auto _ : state) {
        runtime.stepFrame(px::kFrameMs);
        runtime.draw(true);
    }
}

}  // namespace

BENCHMARK(BM_TilePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TilePicture_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
