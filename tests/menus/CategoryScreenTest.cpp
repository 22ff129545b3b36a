/*
 * Drives the quest screen inside a running game: a MenuGame is built from a PlayerProgress, the
 * level list is opened and a level tapped, and the ten quest items are then judged by their
 * visible parts, by the screens a tap opens and by the count of button sounds. Opening the screen
 * starts an entrance that shuts the gate read through ScreenStack::animating, so a test that
 * expects a press to work first lets the clock run. The last two tests cut into that entrance on
 * purpose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Stage.h"
#include "engine/TextField.h"
#include "menus/CategoryScreen.h"
#include "menus/HexGlow.h"
#include "menus/LevelItem.h"
#include "menus/LevelsScreen.h"
#include "menus/QuestItem.h"
#include "menus/ThemeIcon.h"
#include "puzzle/GameScreen.h"
#include "shell/ThemeNames.h"
#include "tests/menus/MenuGame.h"

namespace pondrix {
namespace {

using testing::MenuGame;
using testing::PlayerProgress;

// What a quest item shows, read from its parts.
std::string shows(QuestItem& item) {
    // The words are joined in a fixed order, each with a trailing space, so expected values must
    // be written the same way: a locked and darkened quest reads "lock dark ". An item with none
    // of the four parts visible gives an empty string.
    std::string out;
    if (item.tick().visible) out += "tick ";
    if (item.lock().visible) out += "lock ";
    if (item.cover().visible) out += "dark ";
    if (item.glow().visible) out += "glow ";
    return out;
}

// Opens the quest screen of level 0 from the level list and waits for its entrance.
CategoryScreen& openQuests(MenuGame& game, int level) {
    // The level is an index from 0 into levelsArray; the tests pass 0 and 3. The list has to be
    // open before the tap, which goes to the item's centre.
    game.openLevels();
    game.tapAt(MenuGame::centreOf(*game.screens()
                                       .get<LevelsScreen>(ScreenId::Levels)
                                       .levelsArray()[static_cast<std::size_t>(level)]));
    CategoryScreen& quests = game.screens().get<CategoryScreen>(ScreenId::Category);
    // An ASSERT cannot stand here, because it returns void and this function returns a reference.
    // A failure is recorded and the test runs on.
    EXPECT_TRUE(quests.isOpen());
    // The entrance ends by 1.25 s, so after 1500 ms the quests stand at full size and the gate is
    // open.
    game.advance(1500);
    return quests;
}

// Solved quests carry the tick, the current one glows, and the rest show the lock under a dark
// cover.
TEST(QuestScreen, LooksFollowTheSolvedQuests) {
    struct Case {
        const char* what;
        // Pairs of level and quest, both counted from 0.
        std::vector<std::pair<int, int>> solved;
        const char* looks[10];
    };
    // In the second case quests 0, 1 and 4 are solved. The count is three, so quest 3 glows, quest
    // 4 keeps its tick and the skipped quest 2 stays locked.
    const Case cases[] = {
        {"three in order",
         {{0, 0}, {0, 1}, {0, 2}},
         {"tick ", "tick ", "tick ", "glow ", "lock dark ", "lock dark ", "lock dark ",
          "lock dark ", "lock dark ", "lock dark "}},
        // Possible only in a test build: the count of solved quests names the current one.
        {"out of order",
         {{0, 0}, {0, 1}, {0, 4}},
         {"tick ", "tick ", "lock dark ", "glow ", "tick ", "lock dark ", "lock dark ",
          "lock dark ", "lock dark ", "lock dark "}},
        {"none",
         {},
         {"glow ", "lock dark ", "lock dark ", "lock dark ", "lock dark ", "lock dark ",
          "lock dark ", "lock dark ", "lock dark ", "lock dark "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuGame game(PlayerProgress{.quests = c.solved});
        CategoryScreen& quests = openQuests(game, 0);
        EXPECT_EQ(quests.levelIndex(), 0);
        EXPECT_EQ(quests.questIndex(), -1) << "the level list passes no quest";
        for (int i = 0; i < CategoryScreen::kQuests; ++i)
            EXPECT_EQ(shows(quests.item(i)), c.looks[i]) << "quest " << i;
    }
}

TEST(QuestScreen, PressesOpenSolvedAndCurrentQuestsOnly) {
    struct Case {
        int quest;
        bool opens;
    };
    // With quests 0 to 2 solved, quest 5 is locked, quest 1 is solved and can be played again, and
    // quest 3 is the current one.
    for (const Case& c : {Case{5, false}, Case{1, true}, Case{3, true}}) {
        SCOPED_TRACE(c.quest);
        MenuGame game(PlayerProgress{.quests = {{0, 0}, {0, 1}, {0, 2}}});
        CategoryScreen& quests = openQuests(game, 0);
        // The count is read after the quest screen has opened, so sounds made on the way there do
        // not enter the comparison.
        const int sounds = game.buttonSounds();
        game.tapAt(MenuGame::centreOf(quests.item(c.quest)));
        EXPECT_EQ(game.screens().get<GameScreen>(ScreenId::Game).isOpen(), c.opens);
        EXPECT_EQ(quests.isOpen(), !c.opens);
        EXPECT_EQ(game.buttonSounds(), sounds + (c.opens ? 1 : 0)) << "a locked quest is silent";
    }
}

TEST(QuestScreen, LockedQuestsOpenInATestBuild) {
    testing::HarnessOptions options;
    options.testMode = true;
    MenuGame game(PlayerProgress{}, options);
    CategoryScreen& quests = openQuests(game, 0);
    // The quest must still look locked: the test build changes what a press does, not what the
    // item shows.
    ASSERT_TRUE(quests.item(7).lock().visible);
    game.tapAt(MenuGame::centreOf(quests.item(7)));
    EXPECT_TRUE(game.screens().get<GameScreen>(ScreenId::Game).isOpen());
}

TEST(QuestScreen, TitleIconsAndHoneycomb) {
    // Three solved levels make index 3 the current level, which a tap may open and whose title
    // reads "Level 4".
    MenuGame game(PlayerProgress{.levelsDone = 3});
    // A theme that is not in the list shows a question mark, not some other theme's icon.
    game.context().levelData().game(3, 7).attribute("name").set_value("Nonsense");
    CategoryScreen& quests = openQuests(game, 3);

    EXPECT_EQ(game.screenViews("LevelsScreen"), 1);
    EXPECT_EQ(game.screenViews("CategoryScreen"), 1);
    const auto& title = static_cast<const px::TextField&>(*quests.findPath("mc_txt_title/txt"));
    EXPECT_EQ(title.text(), "Level 4");
    // text() gives the title without its markup, so the colour of the number has to be looked for
    // in the HTML text.
    EXPECT_NE(title.htmlText().find("<font color=\"#fbdb05\">4</font>"), std::string::npos);
    const px::DisplayObject& titleBox = *quests.findPath("mc_txt_title");
    // The title is centred on a whole unit: on a width of 500, a box 201 wide would stand at 149,
    // not 149.5.
    EXPECT_EQ(titleBox.x, std::floor((quests.visibleWidth() - titleBox.width()) / 2));

    for (int i = 0; i < CategoryScreen::kQuests; ++i) {
        ThemeIcon& icon = quests.item(i).icon();
        const std::string theme = game.context()
                                      .levelData()
                                      .game(3, static_cast<std::size_t>(i))
                                      .attribute("name")
                                      .value();
        if (i == 7) {
            EXPECT_TRUE(icon.unknown());
        } else {
            EXPECT_FALSE(icon.unknown()) << theme;
            EXPECT_EQ(icon.currentFrame(), ThemeNames::iconFrame(theme)) << theme;
        }
    }

    // Three columns 120 units apart; places counted from quest 2, 66 units above the middle,
    // in steps of 68 units.
    const struct {
        // The middle column uses even rows and the side columns odd ones, which makes the
        // honeycomb. Quest 0 at {0, -2} stands 66 + 136 = 202 units above the middle, and quest 9
        // at {1, 3} stands 138 below it.
        int column, row;
    } places[] = {{0, -2}, {-1, -1}, {0, 0},  {1, -1}, {1, 1},
                  {0, 2},  {-1, 1},  {-1, 3}, {0, 4},  {1, 3}};
    const double midX = quests.visibleWidth() / 2.0;
    const double quest2Y = quests.visibleHeight() / 2.0 - 66;
    for (int i = 0; i < CategoryScreen::kQuests; ++i) {
        EXPECT_DOUBLE_EQ(quests.item(i).x, midX + 120 * places[i].column) << "quest " << i;
        EXPECT_DOUBLE_EQ(quests.item(i).y, quest2Y + 68 * places[i].row) << "quest " << i;
    }
}

TEST(QuestScreen, EntranceGrowsTheQuestsInTurnAndHoldsPressesUntilTheBackButtonIsIn) {
    MenuGame game(PlayerProgress{.quests = {{0, 0}}});
    // The steps of openQuests are repeated here without its wait, since the entrance itself is
    // under test.
    game.openLevels();
    game.tapAt(
        MenuGame::centreOf(*game.screens().get<LevelsScreen>(ScreenId::Levels).levelsArray()[0]));
    CategoryScreen& quests = game.screens().get<CategoryScreen>(ScreenId::Category);
    ASSERT_TRUE(quests.isOpen());
    EXPECT_TRUE(game.screens().animating());
    for (int i = 0; i < CategoryScreen::kQuests; ++i) EXPECT_EQ(quests.item(i).alpha, 0);
    game.advance(850);  // quest 0 is in (0.3 s + 0.5 s); quest 9 has not started (1.2 s)
    EXPECT_DOUBLE_EQ(quests.item(0).scaleX, 1);
    EXPECT_EQ(quests.item(9).alpha, 0);
    // Quest 0 is already at full size and is the solved one, so only the shut gate can hold this
    // press back.
    game.tapAt(MenuGame::centreOf(quests.item(0)));
    EXPECT_FALSE(game.screens().get<GameScreen>(ScreenId::Game).isOpen())
        << "the gate is shut during the entrance";
    game.advance(400);  // 1.25 s: the back button has arrived
    EXPECT_FALSE(game.screens().animating());
    // The back key presses the back button: the level list comes back.
    game.harness().runtime().stage().backKey();
    EXPECT_FALSE(quests.isOpen());
    EXPECT_TRUE(game.screens().get<LevelsScreen>(ScreenId::Levels).isOpen());
}

TEST(QuestScreen, ClosingDuringTheEntranceLeavesTheGateToTheNextScreen) {
    MenuGame game;
    game.openLevels();
    game.tapAt(
        MenuGame::centreOf(*game.screens().get<LevelsScreen>(ScreenId::Levels).levelsArray()[0]));
    ASSERT_TRUE(game.screens().animating());
    game.screens().close(ScreenId::Category);
    // Closing the screen must open the gate itself, as the entrance that would have done it is cut
    // short.
    EXPECT_FALSE(game.screens().animating());
    // Nor does its cut-short entrance open the gate of the screen that came next.
    game.screens().setAnimating(true);
    // This runs past the 1.25 s at which the cancelled entrance would have ended, so a step left
    // over from it would show by opening the gate.
    game.advance(1500);
    EXPECT_TRUE(game.screens().animating());
}

}  // namespace
}  // namespace pondrix
