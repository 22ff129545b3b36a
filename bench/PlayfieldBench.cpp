// Loading a quest into the playfield (board, slots, every letter's picture) on the headless
// game at 720x1600, for the smallest, a middle and the largest board. Beside each load the same
// iteration draws one frame of the stage, unmeasured; "x_frame" is the load's time divided by
// that frame's, so a load can be read as the number of frames it would hold up.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/FrameRate.h"
#include "engine/Runtime.h"
#include "game/Game.h"
#include "puzzle/QuestHintAccount.h"
#include "puzzle/QuestPlayfield.h"
#include "puzzle/ShellPlayfieldHost.h"

namespace {

using Clock = std::chrono::steady_clock;

/// One started game with a playfield on it, made once for all cases.
struct Game {
    Game() {
        px::RuntimeOptions o;
        o.headless = true;
        o.width = 720;
        o.height = 1600;
        o.dataDir = "/tmp/pondrix-bench-playfield";
        std::filesystem::remove_all(o.dataDir);
        std::filesystem::create_directories(o.dataDir);
        o.assetsDir = PONDRIX_SOURCE_DIR "/assets";
        runtime = std::make_unique<px::Runtime>(o);
        pondrix::GameOptions go;
        go.server = "http://127.0.0.1:9";
        game = std::make_unique<pondrix::Game>(*runtime, go);
        for (int i = 0; i < 200 && game->shell().state() != pondrix::ShellState::Running; ++i)
            runtime->advance(100);
        host = std::make_unique<pondrix::ShellPlayfieldHost>(game->context());
        field = std::make_unique<pondrix::QuestPlayfield>(*host, game->context().visibleWidth());
        field->setStackBounds(70, game->context().visibleHeight() - 100);
        game->shell().addChild(*field);
    }
    std::unique_ptr<px::Runtime> runtime;
    std::unique_ptr<pondrix::Game> game;
    std::unique_ptr<pondrix::ShellPlayfieldHost> host;
    std::unique_ptr<pondrix::QuestPlayfield> field;
};

Game& game() {
    static Game g;
    return g;
}

void BM_PlayfieldLoad(benchmark::State& state) {
    Game& g = game();
    const auto level = static_cast<std::size_t>(state.range(0));
    pugi::xml_node lv = g.game->context().levelData().level(level);
    pugi::xml_node quest = g.game->context().levelData().game(level, 0);
    pondrix::QuestHintAccount account(g.game->context(), static_cast<int>(level), 0);
    const pondrix::QuestSetup setup{.solution = quest.text().get(),
                                    .size = lv.attribute("size").as_int()};
    double loadNs = 0, frameNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        g.field->load(setup, account);
        auto t1 = Clock::now();
        state.PauseTiming();
        g.runtime->advance(1000);  // the entrance is over: a frame of the resting board
        auto t2 = Clock::now();
        g.runtime->stepFrame(px::kFrameMs);
        g.runtime->draw();
        auto t3 = Clock::now();
        state.ResumeTiming();
        loadNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        frameNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
    }
    state.counters["x_frame"] = frameNs > 0 ? loadNs / frameNs : 0;
    state.counters["frame_ms"] = frameNs / 1e6 / static_cast<double>(state.iterations());
    state.counters["size"] = lv.attribute("size").as_double();
}

// Level 0 has the smallest board, level 100 a middle one (size 42), level 190 the full matrix.
BENCHMARK(BM_PlayfieldLoad)->Arg(0)->Arg(100)->Arg(190)->Unit(benchmark::kMillisecond);

}  // namespace
