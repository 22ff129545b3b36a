// One frame (update and draw at 720x1600) of the competition lobby while its ranking list
// enters, and one of the timed puzzle while a found word's letters fly into their slot, each
// against an empty frame of the same size.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "competition/Competition.h"
#include "competition/CompetitionGameScreen.h"
#include "competition/CompetitionScreen.h"
#include "driver/ScriptRunner.h"
#include "engine/FrameRate.h"
#include "engine/Runtime.h"
#include "engine/Tweener.h"
#include "puzzle/LetterDrop.h"
#include "puzzle/QuestPlayfield.h"
#include "puzzle/SolutionString.h"
#include "shell/ScreenStack.h"
#include "tests/support/GameHarness.h"

namespace {

pondrix::testing::HarnessOptions testBuild() {
    pondrix::testing::HarnessOptions o;
    o.width = 720;
    o.height = 1600;
    o.testMode = true;  // the lobby knows the player as "VBK"
    return o;
}

class StartedGame : public pondrix::testing::GameHarness {
public:
    StartedGame() : GameHarness(testBuild()) { startUp(); }
    pondrix::ScreenStack& stack() { return screens(); }
};

// A rankings reply of twelve players, as the ranking server sends it.
pondrix::RankingReply twelvePlayers() {
    std::string text = "action=receive_current_date|date=2017-01-31-12-00-00|data=";
    for (int i = 0; i < 12; ++i)
        text += "id" + std::to_string(i) + ":&&:Player " + std::to_string(i) +
                ":&&:" + std::to_string(4000 - 100 * i) + ":&&&:";
    return *pondrix::RankingReply::parseRankings(text);
}

void BM_LobbyListEntranceFrame(benchmark::State& state) {
    StartedGame game;
    auto& lobby = game.stack().get<pondrix::CompetitionScreen>(pondrix::ScreenId::Competition);
    game.stack().handle([&] { game.stack().replace(pondrix::ScreenId::Competition); });
    game.runtime().advance(1500);
    pondrix::CompetitionSession& session = lobby.competition().session();
    session.onGetDateReceived(
        *pondrix::RankingReply::parse("action=get_date|date=2017-01-31-12-00-00"));
    const pondrix::RankingReply reply = twelvePlayers();
    for (auto _ : state) {
        if (!game.runtime().tweens().isTweening(lobby.mc_rankings())) {
            state.PauseTiming();
            session.onGetRankings(reply);  // shows the list and starts its entrance again
            state.ResumeTiming();
        }
        game.runtime().stepFrame(px::kFrameMs);
        game.runtime().draw();
    }
}

void BM_LobbyListEntranceFrame_Floor(benchmark::State& state) {
    const std::string dir = pondrix::testing::GameHarness::makeTempDir();
    {
        px::Runtime runtime(pondrix::testing::GameHarness::runtimeOptions(testBuild(), dir));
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

void BM_TimedPuzzleDropFrame(benchmark::State& state) {
    StartedGame game;
    pondrix::ScriptRunner runner(game.runtime(), game.game());
    auto& puzzle =
        game.stack().get<pondrix::CompetitionGameScreen>(pondrix::ScreenId::CompetitionGame);
    pondrix::Competition& competition = puzzle.competition();
    competition.initialise("VBK");
    if (!competition.drawGame()) std::abort();
    game.stack().handle([&] { game.stack().replace(pondrix::ScreenId::CompetitionGame); });
    game.runtime().advance(1500);
    const std::string word =
        pondrix::SolutionString::parse(competition.drawn().game.text().get()).words.front().word;
    std::string reason;
    for (auto _ : state) {
        if (!puzzle.playfield()->drop().running()) {
            state.PauseTiming();
            // Puts the tiles back and traces the word again; its drop starts at once.
            if (!runner.step("tap competitionGameScreen/restartBtn", reason) ||
                !runner.step("swipe " + word, reason))
                std::abort();
            state.ResumeTiming();
        }
        game.runtime().stepFrame(px::kFrameMs);
        game.runtime().draw();
    }
}

void BM_TimedPuzzleDropFrame_Floor(benchmark::State& state) {
    BM_LobbyListEntranceFrame_Floor(state);
}

}  // namespace

BENCHMARK(BM_LobbyListEntranceFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LobbyListEntranceFrame_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimedPuzzleDropFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimedPuzzleDropFrame_Floor)->Unit(benchmark::kMicrosecond);
