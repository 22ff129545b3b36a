// One frame (update and draw) of a scene of 100 clips with texts and running tweens on the
// software renderer at 720x1600, against an empty frame of the same size.
// - BM_TilePicture/0 and /1: making the picture of one board tile at a new size, as each tile
//   does every frame while it flies to its answer slot and shrinks: the honey tile (shadow,
//   rim, face and shine), then the lit tile laid over it (rim, face, a stroked ring), against
//   an empty frame.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "driver/SampleScene.h"
#include "engine/FrameRate.h"
#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "engine/TextField.h"
#include "puzzle/TileArt.h"
#include "tests/support/GameHarness.h"

namespace {

px::RuntimeOptions options() {
    pondrix::testing::HarnessOptions phone;
    phone.width = 720;
    phone.height = 1600;
    return pondrix::testing::GameHarness::runtimeOptions(phone, "/tmp/pondrix-bench");
}

void BM_EmptyFrame(benchmark::State& state) {
    px::Runtime runtime(options());
    for (auto _ : state) {
        runtime.stepFrame(px::kFrameMs);
        // The floor clears and fills the whole screen, as every frame once did (a frame
        // where nothing changed now draws nothing at all).
        runtime.draw(true);
    }
}

void BM_HundredClipsFrame(benchmark::State& state) {
    px::Runtime runtime(options());
    px::DisplayObject root;
    root.scaleX = root.scaleY = 1.5;
    runtime.stage().addChild(root);
    for (int i = 0; i < 100; ++i) {
        auto& tile =
            pondrix::SampleScene::addTile(root, runtime.fonts(), static_cast<char>('A' + i % 26),
                                          30 + (i % 10) * 46, 40 + (i / 10) * 70, 24);
        auto& label = tile.make<px::TextField>(runtime.fonts());
        label.format.size = 10;
        label.setText("clip " + std::to_string(i));
        label.y = 18;
    }
    // Every clip keeps a tween running: each one restarts its tween when it ends.
    std::function<void(px::DisplayObject*, int)> bounce = [&](px::DisplayObject* o, int dir) {
        runtime.tweens().to(
            *o, 0.5, {.y = o->y + dir * 10, .alpha = dir > 0 ? 0.6 : 1.0},
            {.ease = px::Ease::EaseInOutQuad, .onComplete = [&, o, dir] { bounce(o, -dir); }});
    };
    for (px::DisplayObject* c : root.children()) bounce(c, 1);
    for (auto _ : state) {
        runtime.stepFrame(px::kFrameMs);
        runtime.draw();
    }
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
    BM_EmptyFrame(state);
}

}  // namespace

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HundredClipsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TilePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TilePicture_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
