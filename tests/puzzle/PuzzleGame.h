#pragma once
// A whole game for tests of the puzzle screen, headless at 720 x 1600, on the shipped levels or
// on a copy of them in which one quest of the first 4 x 7 level has 23 letters.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "driver/ScriptRunner.h"
#include "engine/FrameRate.h"
#include "engine/TextField.h"
#include "puzzle/GameScreen.h"
#include "puzzle/QuestPlayfield.h"
#include "puzzle/SolutionString.h"
#include "shell/ProgressStore.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/GameHarness.h"

namespace pondrix::testing {

/// A quest of the 4 x 7 board with 23 letters: GARDENS and PLANETS along rows 0 and 1, MOTH
/// and CRANE below; the cell at row 3, column 1 stays empty.
inline constexpr const char* kQuest23 =
    "GARDENS:0x0;0x1;0x2;0x3;0x4;0x5;0x6|PLANETS:1x0;1x1;1x2;1x3;1x4;1x5;1x6|"
    "MOTH:2x0;2x1;2x2;2x3|CRANE:3x3;2x4;2x5;3x5;2x6";

/// An assets folder of links to the shipped assets, with a level data document in which quest
/// 4 of the first level of size 24 is kQuest23. Removed at the end.
class PuzzleAssets {
public:
    PuzzleAssets() {
        namespace fs = std::filesystem;
        const fs::path shipped = PONDRIX_SOURCE_DIR "/assets";
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "wordsCompleteInversed.xml")
                fs::create_symlink(entry.path(),
                                   fs::path(folder_.path()) / entry.path().filename());
        pugi::xml_document doc;
        doc.load_file((shipped / "wordsCompleteInversed.xml").c_str());
        for (pugi::xml_node level : doc.document_element().children("level")) {
            if (level.attribute("size").as_int() != 24) continue;
            pugi::xml_node game = level.child("game");
            for (int q = 0; q < 4; ++q) game = game.next_sibling("game");
            game.text().set(kQuest23);
            break;
        }
        doc.save_file((folder_ / "wordsCompleteInversed.xml").c_str());
    }
    const std::string& path() const { return folder_.path(); }

private:
    px::test::TempFolder folder_;
};

/// The running game and the steps the tests take on the puzzle screen.
class PuzzleGame {
public:
    /// With quest23, the level data holds kQuest23 (see PuzzleAssets).
    explicit PuzzleGame(HarnessOptions options = {}, bool quest23 = false) {
        if (quest23) {
            assets_ = std::make_unique<PuzzleAssets>();
            options.assetsDir = assets_->path();
        }
        options.width = 720;
        options.height = 1600;
        game_ = std::make_unique<GameHarness>(options);
        game_->startUp();
        runner_ = std::make_unique<ScriptRunner>(game_->runtime(), game_->game());
    }

    GameHarness& game() { return *game_; }
    GameContext& context() { return game_->context(); }
    ScreenStack& screens() { return game_->screens(); }
    Main& shell() { return game_->shell(); }
    GameScreen& screen() { return game_->screens().get<GameScreen>(ScreenId::Game); }
    ProgressDocument& progress() { return game_->context().progress(); }
    double now() { return game_->runtime().loop().now(); }
    void advance(double ms) { game_->advance(ms); }

    /// Runs script lines; a failing line fails the test.
    void run(const std::string& lines) {
        std::string reason;
        std::size_t at = 0;
        while (at < lines.size()) {
            std::size_t end = lines.find('\n', at);
            if (end == std::string::npos) end = lines.size();
            std::string line = lines.substr(at, end - at);
            at = end + 1;
            if (line.empty()) continue;
            if (!runner_->step(line, reason)) ADD_FAILURE() << line << ": " << reason;
        }
    }
    /// Opens a quest as the script's `quest L Q` does and waits for its entrance to end.
    void openQuest(int level, int quest, bool waitForEntrance = true) {
        run("quest " + std::to_string(level) + " " + std::to_string(quest));
        if (waitForEntrance) advance(1100);
    }
    /// Where the level order put the quest whose solution string is text; {-1, -1} if nowhere.
    std::pair<int, int> findQuest(const std::string& text) {
        const LevelData& levels = context().levelData();
        for (std::size_t l = 0; l < levels.levelCount(); ++l)
            for (std::size_t q = 0; q < LevelData::kGamesPerLevel; ++q)
                if (text == levels.game(l, q).text().get())
                    return {static_cast<int>(l), static_cast<int>(q)};
        return {-1, -1};
    }
    /// The words of the open quest, in slot order.
    std::vector<std::string> words() {
        pugi::xml_node game =
            context().levelData().game(screen().levelIndex(), screen().questIndex());
        std::vector<std::string> out;
        for (const SolutionWord& w : SolutionString::parse(game.text().get()).words)
            out.push_back(w.word);
        return out;
    }
    /// Swipes one word and lets its drop land.
    void find(const std::string& word) {
        run("swipe " + word);
        advanceUntil([&] { return !screens().animating(); }, 3000);
    }
    /// Swipes every word of the open quest not found yet; returns when the completion panel
    /// comes up.
    void solve() {
        std::vector<std::string> all;
        const auto& found = screen().playfield()->wordsFound();
        for (const std::string& w : words())
            if (std::find(found.begin(), found.end(), w) == found.end()) all.push_back(w);
        if (all.empty()) return;
        for (std::size_t i = 0; i + 1 < all.size(); ++i) find(all[i]);
        run("swipe " + all.back());
        advanceUntil([&] { return screen().phase() == GameScreen::Phase::Completed; }, 3000);
    }
    /// Moves on frame by frame until done() holds or limitMs has passed; false on the limit.
    template <class F>
    bool advanceUntil(F done, double limitMs) {
        const double end = now() + limitMs;
        while (!done()) {
            if (now() >= end) return false;
            advance(px::kFrameMs);
        }
        return true;
    }
    /// The plain text of a part whose child "txt" is a text field.
    static std::string text(px::DisplayObject& part) {
        auto* field = dynamic_cast<px::TextField*>(part.getChildByName("txt"));
        return field ? field->text() : std::string();
    }

private:
    std::unique_ptr<PuzzleAssets> assets_;
    std::unique_ptr<GameHarness> game_;
    std::unique_ptr<ScriptRunner> runner_;
};

}  // namespace pondrix::testing
