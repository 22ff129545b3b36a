// The classic puzzle screen on the shipped levels, headless at 720x1600:
// - BM_BuildQuest/<size>: loading a quest of each board shape on the open screen (board, slots,
//   title and the entrance set up), against BM_BuildQuest_Floor/<size>, reading the same
//   quest's solution string, the least any load has to do.
// - BM_PuzzleFrame: one frame (update and draw on the software renderer) of the puzzle with a
//   letter drop in flight, against BM_PuzzleFrame_Floor, an empty frame of the same size.
// - BM_PuzzleSwipeFrame: one frame of a finger tracing a word on the same board (the path, its
//   tiles and the caption change as the finger crosses tiles), against BM_PuzzleSwipeFrame_Floor.
// - BM_HeapAfterTenQuests: the heap in use after playing the ten quests of the first level,
//   reported in MB and as a share of the 20 MB above which the game asks for memory back.
// - BM_HeapLargestBoard: the most heap in use while the first quest of the largest board
//   (size 42) is played to its end, every frame drawn, beside the process's peak resident
//   memory (which counts whatever ran before in the same process: filter to run it alone).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "driver/ScriptRunner.h"
#include "engine/FrameRate.h"
#include "engine/MemoryInfo.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "game/Game.h"
#include "puzzle/BoardShape.h"
#include "puzzle/GameScreen.h"
#include "puzzle/SolutionString.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace pondrix;

testing::HarnessOptions quietPhone() {
    testing::HarnessOptions o;
    o.width = 720;
    o.height = 1600;
    o.testMode = true;  // no records or analytics leave the bench
    return o;
}

// The game started up to its main menu, in a data folder of its own.
struct Game {
    testing::GameHarness harness{quietPhone()};
    px::Runtime* runtime = &harness.runtime();
    pondrix::Game* app = &harness.game();
    std::unique_ptr<ScriptRunner> runner;

    Game() {
        harness.startUp();
        runner = std::make_unique<ScriptRunner>(*runtime, *app);
    }
    bool step(const std::string& line) {
        std::string reason;
        return runner->step(line, reason);
    }
    /// Runs ms of frames, every sixth one drawn (each picture a player would see is made,
    /// at a sixth of the cost), and returns the most heap in use after any drawn frame.
    double play(double ms) {
        double most = 0;
        for (int frame = 0; ms > 1e-9; ms -= px::kFrameMs, ++frame) {
            runtime->stepFrame(std::min(ms, px::kFrameMs));
            if (frame % 6 != 0 && ms > px::kFrameMs) continue;
            runtime->draw();
            most = std::max(most, static_cast<double>(px::MemoryInfo::heapBytesInUse()));
        }
        return most;
    }
    GameScreen& screen() { return app->screens().get<GameScreen>(ScreenId::Game); }
    /// The first level of the shape, or -1.
    int levelOfSize(int size) const {
        for (std::size_t l = 0; l < app->context().levelData().levelCount(); ++l)
            if (app->context().levelData().level(l).attribute("size").as_int() == size)
                return static_cast<int>(l);
        return -1;
    }
    /// Opens the first quest of the largest board (size 42) and returns its level, or -1 with
    /// the benchmark skipped.
    int openLargest(benchmark::State& state) {
        const int level = levelOfSize(42);
        if (level < 0 || !step("quest " + std::to_string(level) + " 0")) {
            state.SkipWithError("no level of size 42");
            return -1;
        }
        return level;
    }
    std::vector<std::string> words(int level, int quest) const {
        std::vector<std::string> out;
        pugi::xml_node game = app->context().levelData().game(level, quest);
        for (const SolutionWord& w : SolutionString::parse(game.text().get()).words)
            out.push_back(w.word);
        return out;
    }
};

void eachShape(benchmark::internal::Benchmark* b) {
    for (const BoardShape& shape : BoardShape::all()) b->Arg(shape.size());
}

void BM_BuildQuest(benchmark::State& state) {
    Game game;
    const int level = game.levelOfSize(static_cast<int>(state.range(0)));
    if (level < 0 || !game.step("quest " + std::to_string(level) + " 0")) {
        state.SkipWithError("no level of that size");
        return;
    }
    for (auto _ : state) {
        game.screen().initGame(level, 0);
        // One frame, so the last load's tweens and discarded parts are gone before the next.
        state.PauseTiming();
        game.runtime->stepFrame(px::kFrameMs);
        state.ResumeTiming();
    }
}

void BM_BuildQuest_Floor(benchmark::State& state) {
    Game game;
    const int level = game.levelOfSize(static_cast<int>(state.range(0)));
    if (level < 0) {
        state.SkipWithError("no level of that size");
        return;
    }
    const std::string text = game.app->context().levelData().game(level, 0).text().get();
    ParsedSolution parsed;
    for (auto _ : state) {
        SolutionString::parseInto(text, parsed);
        benchmark::DoNotOptimize(parsed);
    }
}

void BM_PuzzleFrame(benchmark::State& state) {
    Game game;
    // A large board of many words, so each drop flies several tiles over a full screen.
    const int level = game.openLargest(state);
    if (level < 0) return;
    const std::vector<std::string> words = game.words(level, 0);
    std::size_t next = 0;
    auto startDrop = [&] {
        // A fresh board whenever the words run out or the last drop ended the quest.
        for (int tries = 0; tries < 2; ++tries) {
            if (next + 1 >= words.size() || game.screen().phase() != GameScreen::Phase::Playing) {
                game.screen().initGame(level, 0);
                game.runtime->advance(1100);
                // The fresh board's first picture is the quest's opening, not a drop's frame.
                game.runtime->draw();
                next = 0;
            }
            if (game.step("swipe " + words[next++]) && game.app->screens().animating()) return true;
        }
        return false;
    };
    if (!startDrop()) {
        state.SkipWithError("no drop could be started");
        return;
    }
    for (auto _ : state) {
        if (!game.app->screens().animating()) {
            state.PauseTiming();
            startDrop();
            state.ResumeTiming();
        }
        game.runtime->stepFrame(px::kFrameMs);
        game.runtime->draw();
    }
}

// The largest board at rest: nothing moves, so a frame should draw (nearly) nothing.
void BM_PuzzleRestFrame(benchmark::State& state) {
    Game game;
    const int level = game.openLargest(state);
    if (level < 0) return;
    game.runtime->advance(3000);
    for (auto _ : state) {
        game.runtime->stepFrame(px::kFrameMs);
        game.runtime->draw();
    }
}

// A finger goes along the tiles of the longest word and back, never lifting, so the path grows
// and shrinks tile by tile; four moves take it from one tile to the next.
void BM_PuzzleSwipeFrame(benchmark::State& state) {
    Game game;
    const int level = game.openLargest(state);
    if (level < 0) return;
    game.runtime->advance(3000);
    std::string longest;
    for (const std::string& w : game.words(level, 0))
        if (w.size() > longest.size()) longest = w;
    const std::vector<px::Point> tiles = game.screen().swipePath(longest);
    if (tiles.size() < 2) {
        state.SkipWithError("no path for the longest word");
        return;
    }
    constexpr int kMovesPerTile = 4;
    std::vector<px::Point> finger;
    for (std::size_t i = 1; i < tiles.size(); ++i)
        for (int m = 1; m <= kMovesPerTile; ++m) {
            const double k = double(m) / kMovesPerTile;
            finger.push_back({tiles[i - 1].x + (tiles[i].x - tiles[i - 1].x) * k,
                              tiles[i - 1].y + (tiles[i].y - tiles[i - 1].y) * k});
        }
    for (std::size_t i = finger.size() - 1; i-- > 0;) finger.push_back(finger[i]);
    px::Stage& stage = game.runtime->stage();
    stage.pointerDown(tiles.front());
    std::size_t at = 0;
    for (auto _ : state) {
        stage.pointerMove(finger[at]);
        at = (at + 1) % finger.size();
        game.runtime->stepFrame(px::kFrameMs);
        game.runtime->draw();
    }
    stage.pointerUp(finger[at]);
}

void BM_PuzzleFrame_Floor(benchmark::State& state) {
    px::Runtime runtime(testing::GameHarness::runtimeOptions(quietPhone(), "/tmp/pondrix-bench"));
    for (auto _ : state) {
        runtime.stepFrame(px::kFrameMs);
        // The floor clears and fills the whole screen, as every frame once did (a frame
        // where nothing changed now draws nothing at all).
        runtime.draw(true);
    }
}

void BM_PuzzleSwipeFrame_Floor(benchmark::State& state) {
    BM_PuzzleFrame_Floor(state);
}

constexpr double kMb = 1024.0 * 1024.0;

void BM_HeapAfterTenQuests(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        game.play(px::kFrameMs);
        const auto before = static_cast<double>(px::MemoryInfo::heapBytesInUse());
        int solved = 0;
        if (!game.step("quest 0 0")) {
            state.SkipWithError("cannot open the first quest");
            return;
        }
        game.play(1100);
        for (int quest = 0; quest < 10; ++quest) {
            for (const std::string& w : game.words(0, quest)) {
                game.step("swipe " + w);
                game.play(1500);
            }
            // The panel, its wait and the next quest's entrance.
            game.play(8000);
            if (std::string(
                    game.app->context().progress().game(0, quest).attribute("done").value()) == "1")
                ++solved;
        }
        const auto after = static_cast<double>(px::MemoryInfo::heapBytesInUse());
        state.counters["quests_solved"] = solved;
        state.counters["heap_start_MB"] = before / kMb;
        state.counters["heap_MB"] = after / kMb;
        state.counters["x_threshold"] = after / kMb / 20.0;
    }
}

void BM_HeapLargestBoard(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        const int level = game.openLargest(state);
        if (level < 0) return;
        double most = game.play(1100);
        for (const std::string& w : game.words(level, 0)) {
            game.step("swipe " + w);
            most = std::max(most, game.play(1500));
        }
        // The completion panel and its wait.
        most = std::max(most, game.play(8000));
        state.counters["heap_MB"] = most / kMb;
        state.counters["x_threshold"] = most / kMb / 20.0;
        state.counters["peak_RSS_MB"] =
            static_cast<double>(px::MemoryInfo::peakResidentBytes()) / kMb;
    }
}

}  // namespace

BENCHMARK(BM_BuildQuest)->Apply(eachShape)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildQuest_Floor)->Apply(eachShape)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PuzzleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PuzzleRestFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PuzzleFrame_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PuzzleSwipeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PuzzleSwipeFrame_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeapAfterTenQuests)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeapLargestBoard)->Iterations(1)->Unit(benchmark::kMillisecond);
