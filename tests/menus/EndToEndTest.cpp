#include <gtest/gtest.h>

#include <string>

#include "driver/ScriptRunner.h"
#include "engine/DocumentsFolder.h"
#include "menus/LevelItem.h"
#include "menus/LevelsScreen.h"
#include "puzzle/GameScreen.h"
#include "puzzle/SolutionString.h"
#include "shell/ProgressDocument.h"
#include "tests/support/GameHarness.h"

namespace pondrix {
namespace {

// A new player goes from the intro through the menu, the level list and the quest screen,
// plays the ten quests of the first level by touch, and lands on the level list with the
// second level open; the save file holds the finished level.
TEST(EndToEnd, ANewPlayerFinishesTheFirstLevelByTouch) {
    testing::GameHarness game;
    GameContext& context = game.context();
    ScreenStack& screens = game.screens();
    std::string script =
        "wait 7500\n"
        "wait 1800\n"  // the menu's entrance
        "tap mainScreen/btn_play\n"
        "wait 3500\n"
        "tap levelsScreen/levelsContainer/groupItem0/item_0\n"
        "wait 1500\n"
        "tap categoryScreen/item_0\n"
        "wait 1100\n";
    ScriptRunner runner(game.runtime(), game.game());
    ASSERT_EQ(runner.run(script, "to-the-puzzle"), 0);
    ASSERT_TRUE(screens.get<GameScreen>(ScreenId::Game).isOpen());
    // The first level is never moved by the per-player order, so its words are known here.
    script.clear();
    for (int quest = 0; quest < 10; ++quest) {
        for (const SolutionWord& w :
             SolutionString::parse(context.levelData().game(0, quest).text().get()).words)
            script += "swipe " + w.word + "\nwait 1500\n";
        // The panel, then the next quest's entrance (or, after the tenth, the level's end).
        script += "wait 8000\n";
    }
    script += "wait 8000\n";
    ASSERT_EQ(runner.run(script, "first-level"), 0);

    ASSERT_TRUE(screens.get<LevelsScreen>(ScreenId::Levels).isOpen())
        << "the finished level leads to the level list";
    game.advance(3500);  // its entrance
    const auto& items = screens.get<LevelsScreen>(ScreenId::Levels).levelsArray();
    EXPECT_EQ(items[0]->look(), LevelLook::Done);
    EXPECT_EQ(items[1]->look(), LevelLook::Current);
    for (std::size_t i = 2; i < items.size(); ++i)
        EXPECT_EQ(items[i]->look(), LevelLook::Locked) << "level " << i;

    game.advance(3500);  // past the save throttle
    ProgressDocument saved;
    std::string reason;
    ASSERT_TRUE(game.readSaveFile(saved, reason)) << reason;
    EXPECT_STREQ(saved.level(0).attribute("done").value(), "1");
    EXPECT_STREQ(saved.level(1).attribute("done").value(), "0");
    for (int quest = 0; quest < 10; ++quest)
        EXPECT_STREQ(saved.game(0, quest).attribute("done").value(), "1") << quest;
    EXPECT_GT(std::stod(saved.field("iq")), 0);
}

}  // namespace
}  // namespace pondrix
