// Costs of the menus: building the level list once at start-up for the shipped 225 levels and
// for 10,000 (the cost per level must stay flat: the build grows linearly; the heap the list
// holds is reported per level), one frame (update and draw at 720x1600) of the open list while
// it glides, against an empty frame of the same size, the most heap in use while it glides
// beside the process's peak resident memory (which counts whatever ran before in the same
// process: filter to run it alone), and one frame of the main menu's entrance (its buttons
// flying in), against its own empty frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/FrameRate.h"
#include "engine/MemoryInfo.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "menus/LevelGroup.h"
#include "menus/LevelsScreen.h"
#include "menus/MainScreen.h"
#include "menus/MobileScroller.h"
#include "shell/ScreenStack.h"
#include "tests/support/GameHarness.h"

namespace {

pondrix::testing::HarnessOptions phoneScreen() {
    pondrix::testing::HarnessOptions o;
    o.width = 720;
    o.height = 1600;
    return o;
}

/// A started game (main menu open) in a temporary folder, removed afterwards.
class StartedGame : public pondrix::testing::GameHarness {
public:
    StartedGame() : GameHarness(phoneScreen()) { startUp(); }

    /// Replaces the level data by n levels (the shipped ones over and over) and gives the
    /// progress as many.
    void useLevels(std::size_t n) {
        const pondrix::LevelData& shipped = context().levelData();
        std::string text = "<levels>";
        for (std::size_t i = 0; i < n; ++i) {
            pugi::xml_node level = shipped.level(i % shipped.levelCount());
            text += "<level name=\"Level#" + std::to_string(i + 1) + "\" size=\"" +
                    level.attribute("size").value() + "\">";
            for (pugi::xml_node game : level.children("game"))
                text += std::string("<game name=\"") + game.attribute("name").value() + "\">" +
                        game.text().get() + "</game>";
            text += "</level>";
        }
        text += "</levels>";
        std::string reason;
        if (!context().levelData().parse(text, reason)) std::abort();
        context().progress().addNewLevels(n);
    }
};

double heapBytes() {
    return static_cast<double>(px::MemoryInfo::heapBytesInUse());
}

void BM_BuildLevelList(benchmark::State& state) {
    StartedGame game;
    const auto levels = static_cast<std::size_t>(state.range(0));
    pondrix::LevelsScreen& list =
        game.screens().get<pondrix::LevelsScreen>(pondrix::ScreenId::Levels);
    // A list of one group first, so the heap measured afterwards is the new list's alone.
    game.useLevels(pondrix::LevelGroup::kItems);
    list.init();
    game.useLevels(levels);
    const double before = heapBytes();
    for (auto _ : state) {
        list.init();
        benchmark::DoNotOptimize(list.levelsArray().data());
    }
    state.counters["list_KB_per_level"] =
        (heapBytes() - before) / 1024.0 / static_cast<double>(levels);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * levels));
    state.SetComplexityN(static_cast<std::int64_t>(levels));
}

// Throws the list the other way whenever it has come to rest.
void flick(StartedGame& game, bool up) {
    px::Stage& stage = game.runtime().stage();
    const double s = game.context().scale();
    const double from = up ? 800 : 300, step = up ? -30 : 30;
    stage.pointerDown({240 * s, from * s});
    for (int i = 1; i <= 5; ++i) {
        game.runtime().stepFrame(px::kFrameMs);
        stage.pointerMove({240 * s, (from + step * i) * s});
    }
    stage.pointerUp({240 * s, (from + step * 5) * s});
}

void BM_LevelListGlideFrame(benchmark::State& state) {
    StartedGame game;
    game.context().progress().level(0).attribute("done").set_value("1");
    game.runtime().advance(1800);
    game.screens().open(pondrix::ScreenId::Levels);
    game.runtime().advance(3500);
    bool up = true;
    for (auto _ : state) {
        if (!game.screens()
                 .get<pondrix::LevelsScreen>(pondrix::ScreenId::Levels)
                 .scroller()
                 ->gliding()) {
            state.PauseTiming();
            flick(game, up);
            up = !up;
            state.ResumeTiming();
        }
        game.runtime().stepFrame(px::kFrameMs);
        game.runtime().draw();
    }
}

void BM_HeapLevelListGlide(benchmark::State& state) {
    for (auto _ : state) {
        StartedGame game;
        game.context().progress().level(0).attribute("done").set_value("1");
        game.runtime().advance(1800);
        game.screens().open(pondrix::ScreenId::Levels);
        double most = 0;
        bool up = true;
        // Ten seconds of the entrance and then throws to and fro, every frame drawn.
        for (int frame = 0; frame < 600; ++frame) {
            if (frame > 210 && !game.screens()
                                    .get<pondrix::LevelsScreen>(pondrix::ScreenId::Levels)
                                    .scroller()
                                    ->gliding()) {
                flick(game, up);
                up = !up;
            }
            game.runtime().stepFrame(px::kFrameMs);
            game.runtime().draw();
            most = std::max(most, heapBytes());
        }
        constexpr double kMb = 1024.0 * 1024.0;
        state.counters["heap_MB"] = most / kMb;
        state.counters["x_threshold"] = most / kMb / 20.0;
        state.counters["peak_RSS_MB"] =
            static_cast<double>(px::MemoryInfo::peakResidentBytes()) / kMb;
    }
}

void BM_MenuEntranceFrame(benchmark::State& state) {
    StartedGame game;
    game.runtime().advance(1800);
    pondrix::ScreenStack& screens = game.screens();
    for (auto _ : state) {
        if (!screens.animating()) {
            // The menu comes back from the level list, as after the back button.
            state.PauseTiming();
            screens.open(pondrix::ScreenId::Levels);
            game.runtime().advance(3500);
            screens.open(pondrix::ScreenId::Main);
            state.ResumeTiming();
        }
        game.runtime().stepFrame(px::kFrameMs);
        game.runtime().draw();
    }
}

void BM_LevelListGlideFrame_Floor(benchmark::State& state) {
    const std::string dir = pondrix::testing::GameHarness::makeTempDir();
    {
        px::Runtime runtime(pondrix::testing::GameHarness::runtimeOptions(phoneScreen(), dir));
        for (auto _ : state) {
            runtime.stepFrame(px::kFrameMs);
            // The floor clears and fills the whole screen, as every frame once did (a frame
            // where nothing changed now draws nothing at all).
            runtime.draw(true);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void BM_MenuEntranceFrame_Floor(benchmark::State& state) {
    BM_LevelListGlideFrame_Floor(state);
}

}  // namespace

BENCHMARK(BM_BuildLevelList)
    ->Arg(225)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_LevelListGlideFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelListGlideFrame_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeapLevelListGlide)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuEntranceFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuEntranceFrame_Floor)->Unit(benchmark::kMicrosecond);
