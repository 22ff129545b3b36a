/*
 * Starts a headless game from a chosen progress and lets the menu tests press it and count what it
 * did. The constructor writes the progress into the key-value store and hooks a sound counter
 * before it starts the game. From then on tests drive it by simulated time and taps, and counts of
 * views and events are read back from the analytics log.
 */
#include "tests/menus/MenuGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/KeyValueStore.h"
#include "engine/Stage.h"
#include "menus/LevelsScreen.h"
#include "menus/MainScreen.h"
#include "shell/ProgressDocument.h"
#include "tests/support/AnalyticsLog.h"

namespace pondrix::testing {

namespace {

std::string progressText(const PlayerProgress& progress, std::size_t levels) {
    std::ifstream in(PONDRIX_SOURCE_DIR "/assets/progress.xml");
    std::stringstream text;
    text << in.rdbuf();
    ProgressDocument doc;
    std::string reason;
    EXPECT_TRUE(doc.parse(text.str(), reason)) << reason;
    doc.addNewLevels(levels);
    doc.setField("uniqueID", std::string("PC#PC#") + kPlayerId);
    doc.setField("iq", progress.iq);
    for (std::size_t level = 0; level < levels; ++level) {
        // With levelsDone at 12, levels 0 to 11 are solved and 12 onwards are not; 0 solves none.
        const bool solved = static_cast<int>(level) < progress.levelsDone;
        doc.level(level).attribute("done").set_value(solved ? "1" : "0");
        for (std::size_t q = 0; q < ProgressDocument::kGamesPerLevel; ++q)
            doc.game(level, q).attribute("done").set_value(solved ? "1" : "0");
    }
    // Runs after the loop above, which writes "0" to the quests of unsolved levels and would wipe
    // these marks. The level's own mark stays as it was.
    for (auto [level, quest] : progress.quests)
        doc.game(static_cast<std::size_t>(level), static_cast<std::size_t>(quest))
            .attribute("done")
            .set_value("1");
    return doc.serialize();
}

}  // namespace

MenuGame::MenuGame(PlayerProgress progress, HarnessOptions options)
    : game_(std::make_unique<GameHarness>(std::move(options))) {
    GameContext& context = game_->context();
    // The store is read when the level data has loaded, 1.7 s after start.
    context.store().set("dataXML", progressText(progress, 225));
    // The handler holds its own share of the counter, since sounds_ is declared after game_ and so
    // is destroyed before it.
    context.soundPlayer().onPlay().connect([counter = sounds_](const px::SoundPlay& p) {
        if (p.name == "ButtonSound") ++*counter;
    });
    game_->startUp();
}

int MenuGame::screenViews(const std::string& screenName) const {
    // The quotes keep a name from matching a longer one that contains it.
    const std::string fields = "\"screen\":\"" + screenName + "\",\"extra\":\"" + kPlayerId + "\"";
    int n = 0;
    for (const std::string& line : analyticsLines(game_->dataDir()))
        if (line.find(fields) != std::string::npos) ++n;
    return n;
}

int MenuGame::events(const char* category, const char* action) const {
    return countEvents(analyticsLines(game_->dataDir()), category, action, kPlayerId);
}

void MenuGame::openLevels() {
    advance(1800);  // the menu's entrance
    // A failed ASSERT returns from this function only, so the calling test runs on.
    ASSERT_TRUE(game_->tap("mainScreen/btn_play"));
    ASSERT_TRUE(screens().get<LevelsScreen>(ScreenId::Levels).isOpen());
    advance(3200);  // the list's entrance, the last group included
}

void MenuGame::tapAt(px::Point p) {
    px::Stage& stage = game_->runtime().stage();
    stage.pointerDown(p);
    stage.pointerUp(p);
}

std::string MenuGame::textOf(const px::DisplayObject& part) {
    const px::DisplayObject* field = part.getChildByName("txt");
    return field ? field->plainText() : "";
}

px::Point MenuGame::centreOf(const px::DisplayObject& obj) {
    px::Rect b = obj.getBounds(nullptr);
    return {b.x + b.w / 2, b.y + b.h / 2};
}

}  // namespace pondrix::testing
