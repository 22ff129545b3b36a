#pragma once
// A whole game for tests of the competition screens, headless at 720 x 1600, with the player
// signed in as "Ann" and the competition initialised; the puzzle opens on a drawn game.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "competition/Competition.h"
#include "competition/CompetitionGameScreen.h"
#include "competition/CompetitionScreen.h"
#include "driver/ScriptRunner.h"
#include "engine/FrameRate.h"
#include "engine/TextField.h"
#include "puzzle/QuestPlayfield.h"
#include "puzzle/SolutionString.h"
#include "shell/GameServicesBackend.h"
#include "shell/ScreenStack.h"
#include "tests/support/GameHarness.h"

namespace pondrix::testing {

/// Game services that sign the player in at once as "Ann".
class InstantSignIn : public GameServicesBackend {
public:
    bool isSupported() const override { return true; }
    void signIn() override { signedIn_.emit("g-ann", "Ann"); }
    void submitScore(const std::string&, std::int64_t) override {}
    void unlockAchievement(const std::string&) override {}
    void showLeaderboard(const std::string&) override {}
};

/// The running game and the steps the tests take on the competition screens.
class CompetitionGame {
public:
    explicit CompetitionGame(HarnessOptions options = {}) {
        options.width = 720;
        options.height = 1600;
        game_ = std::make_unique<GameHarness>(options);
        game_->startUp();
        runner_ = std::make_unique<ScriptRunner>(game_->runtime(), game_->game());
    }

    GameHarness& game() { return *game_; }
    GameContext& context() { return game_->context(); }
    ScreenStack& screens() { return game_->screens(); }
    CompetitionGameScreen& puzzle() {
        return screens().get<CompetitionGameScreen>(ScreenId::CompetitionGame);
    }
    CompetitionScreen& lobby() { return screens().get<CompetitionScreen>(ScreenId::Competition); }
    Competition& competition() { return puzzle().competition(); }
    double now() { return game_->runtime().loop().now(); }
    void advance(double ms) { game_->advance(ms); }

    /// Draws a game and opens the puzzle on it, as the lobby's play button does.
    void openPuzzle(bool waitForEntrance = true) {
        competition().initialise("Ann");
        ASSERT_TRUE(competition().drawGame());
        screens().handle([&] { screens().replace(ScreenId::CompetitionGame); });
        if (waitForEntrance) advanceUntil([&] { return !screens().animating(); }, 3000);
    }
    /// Runs script lines; a failing line fails the test.
    void run(const std::string& line) {
        std::string reason;
        if (!runner_->step(line, reason)) ADD_FAILURE() << line << ": " << reason;
    }
    /// The words of the drawn game, in slot order.
    std::vector<std::string> words() {
        std::vector<std::string> out;
        for (const SolutionWord& w :
             SolutionString::parse(competition().drawn().game.text().get()).words)
            out.push_back(w.word);
        return out;
    }
    /// Swipes every word not found yet but the last `leave`; with none left out, returns when
    /// the panel comes up.
    void solve(std::size_t leave = 0) {
        std::vector<std::string> all;
        const auto& found = puzzle().playfield()->wordsFound();
        for (const std::string& w : words())
            if (std::find(found.begin(), found.end(), w) == found.end()) all.push_back(w);
        for (std::size_t i = 0; i + leave < all.size(); ++i) {
            run("swipe " + all[i]);
            if (i + 1 < all.size()) advanceUntil([&] { return !screens().animating(); }, 3000);
        }
        if (leave > 0) {
            advance(2000);  // the drops land
            return;
        }
        advanceUntil([&] { return puzzle().phase() == CompetitionGameScreen::Phase::Completed; },
                     3000);
    }
    // Replies of the loopback servers come from other threads: each frame also lets a
    // millisecond of real time pass, so they arrive within limitMs of game time however fast
    // frames are drawn.
    template <class F>
    bool advanceUntil(F done, double limitMs) {
        const double end = now() + limitMs;
        while (!done()) {
            if (now() >= end) return false;
            advance(px::kFrameMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// The plain text of a part whose child "txt" is a text field.
    static std::string text(px::DisplayObject& part) {
        auto* field = dynamic_cast<px::TextField*>(part.getChildByName("txt"));
        return field ? field->text() : std::string();
    }

private:
    std::unique_ptr<GameHarness> game_;
    std::unique_ptr<ScriptRunner> runner_;
};

}  // namespace pondrix::testing
