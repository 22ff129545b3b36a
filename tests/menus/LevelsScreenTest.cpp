/*
 * Checks the level list by using it: the tests set how many levels are solved, open the list from
 * the menu, and then read the looks, the places of the groups and the scroll position, or send
 * taps, drags and flicks to the stage. The list holds 225 levels in 45 groups of five, and the
 * current level decides where it comes to rest and which groups its entrance animates. Both the
 * entrance gate and a gliding list hold presses back, so each has to end before a tap can open a
 * level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/FrameRate.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "menus/CategoryScreen.h"
#include "menus/LevelGroup.h"
#include "menus/LevelItem.h"
#include "menus/LevelsScreen.h"
#include "menus/MainScreen.h"
#include "menus/MobileScroller.h"
#include "menus/ScrollContent.h"
#include "tests/menus/MenuGame.h"

namespace pondrix {
namespace {

using testing::MenuGame;
using testing::PlayerProgress;

// Gives a look as a word, so that a failed comparison prints something readable. Any value other
// than Locked and Done reads as "current".
const char* lookName(LevelLook look) {
    switch (look) {
        case LevelLook::Locked:
            return "locked";
        case LevelLook::Done:
            return "done";
        default:
            return "current";
    }
}

// Every item's look, and the parts of those made so far agree with it; the items on screen
// have their parts and show their level's name (the others make them when first shown).
void expectLooks(const LevelsScreen& list, int current, int done) {
    // The caller passes the current level's index, or -1 when none is current, which matches no
    // item.
    for (LevelItem* item : list.levelsArray()) {
        // The current level is tested before the solved ones. With current 12 and done 12, items 0
        // to 11 are done, item 12 is current and the rest are locked.
        LevelLook want = item->i == current ? LevelLook::Current
                         : item->i < done   ? LevelLook::Done
                                            : LevelLook::Locked;
        // One side is made a std::string so that the texts are compared and not two pointers. A
        // failure leaves this helper only; the calling test goes on.
        ASSERT_EQ(lookName(item->look()), std::string(lookName(want))) << "level " << item->i;
        // An item without parts cannot be asked for its title or lock, since findPath would have
        // nothing to find. It is accepted only while it is off the stage.
        if (!item->built()) {
            EXPECT_FALSE(item->onStage()) << "level " << item->i << " is shown without its parts";
            continue;
        }
        EXPECT_EQ(static_cast<const px::TextField&>(*item->findPath("title/txt")).text(),
                  std::to_string(item->i + 1));
        EXPECT_EQ(item->findPath("mc_lock")->visible, want == LevelLook::Locked) << item->i;
        EXPECT_EQ(item->findPath("mc_check")->visible, want == LevelLook::Done) << item->i;
        EXPECT_EQ(item->findPath("mc_hexa_glow")->visible, want == LevelLook::Current) << item->i;
        EXPECT_EQ(item->canOpen(), want != LevelLook::Locked) << item->i;
    }
}

// The level list as it opens for players at three points of the game.
TEST(LevelList, LooksAndScrollFollowTheProgress) {
    struct Case {
        const char* what;
        int done;
        int current;  // -1: none
        int lastGroup;
    };
    // The last group is the one with the current level, 12 / 5 = 2 in the second case. With every
    // level done there is no current one, and the list ends at group 44.
    const Case cases[] = {
        {"fresh", 0, 0, 0},
        {"twelve done", 12, 12, 2},
        {"every level done", 225, -1, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuGame game(PlayerProgress{.levelsDone = c.done});
        LevelsScreen& list = game.screens().get<LevelsScreen>(ScreenId::Levels);
        // The expected numbers in these tests, such as group 44 and level 224, hold only for these
        // two sizes.
        ASSERT_EQ(list.levelsArray().size(), 225u);
        ASSERT_EQ(list.groupsArray().size(), 45u);
        game.openLevels();
        expectLooks(list, c.current, c.done);
        EXPECT_EQ(list.lastGroup(), c.lastGroup);
        const ScrollContent& content = list.levelsContainer();
        const double maskBottom = list.levelsMask().y + list.levelsMask().height();
        // The three cases meet three resting rules: the top of the list, a fixed distance below
        // the top bar, and the end of the list flush with the mask's lower edge.
        if (c.done == 0) {
            EXPECT_DOUBLE_EQ(content.y, 58) << "the list rests at its top";
        } else if (c.done == 12) {
            EXPECT_DOUBLE_EQ(content.y + list.groupY(2), LevelsScreen::kTopBarHeight + 180)
                << "the current level's group stands 180 units below the top bar";
        } else {
            EXPECT_DOUBLE_EQ(content.y + content.height(), maskBottom)
                << "no empty space shows below the last group";
        }
        // The items shown show the levels' names.
        const LevelItem& shown =
            *list.levelsArray()[static_cast<std::size_t>(c.lastGroup * LevelGroup::kItems + 2)];
        // The index picks the middle item of the group at rest: 2 * 5 + 2 = 12 for twelve solved
        // levels, and 222 when all are solved.
        ASSERT_TRUE(shown.built());
        EXPECT_EQ(static_cast<const px::TextField&>(*shown.findPath("title/txt")).text(),
                  std::to_string(shown.i + 1));
    }
}

TEST(LevelList, GroupsAreStackedEvenlyWhateverTheirItemsShow) {
    // Seven solved levels give a mix: group 0 is all done, group 1 holds done, current and locked
    // items, and group 2 is all locked. Spacing that depended on the items' looks would differ
    // between them.
    MenuGame game(PlayerProgress{.levelsDone = 7});
    LevelsScreen& list = game.screens().get<LevelsScreen>(ScreenId::Levels);
    game.openLevels();
    // The first distance serves as the measure for all the others, so the test fixes the evenness
    // and a gap of at least 40 units, not the exact step.
    double step = list.groupY(1) - list.groupY(0);
    EXPECT_DOUBLE_EQ(list.groupY(0), 14);
    EXPECT_GE(step, LevelGroup::kHeight + 40);
    for (std::size_t g = 1; g < list.groupsArray().size(); ++g)
        EXPECT_DOUBLE_EQ(list.groupY(g) - list.groupY(g - 1), step) << "group " << g;
    const ScrollContent& content = list.levelsContainer();
    // The content ends 20 units below the last group, rounded down to a whole unit. The scroll
    // limit for a finished game rests on this height.
    EXPECT_DOUBLE_EQ(content.height(),
                     std::floor(list.groupY(44) + list.groupsArray()[44]->height() + 20));
}

// The entrance brings in the groups from two before the current one to ten after it, one
// after the other; the rest stay where they are.
TEST(LevelList, EntranceAnimatesThirteenGroupsInOrder) {
    struct Case {
        int done;
        int first, last;  // the groups animated
    };
    // The current groups are 12 / 5 = 2, 100 / 5 = 20 and 224 / 5 = 44. Two before to ten after
    // gives 0 to 12, 18 to 30, and 42 to 54, which is cut off at the last group, 44.
    for (const Case& c : {Case{12, 0, 12}, Case{100, 18, 30}, Case{224, 42, 44}}) {
        SCOPED_TRACE(c.done);
        MenuGame game(PlayerProgress{.levelsDone = c.done});
        // The menu's own entrance has to end first, or the tap on its play button would be held
        // back.
        game.advance(1800);
        ASSERT_TRUE(game.harness().tap("mainScreen/btn_play"));
        LevelsScreen& list = game.screens().get<LevelsScreen>(ScreenId::Levels);
        // A value of -1 marks a group not yet seen at its place.
        std::vector<double> arrived(list.groupsArray().size(), -1);
        // The groups are looked at before the clock moves, so time 0 shows the list as the tap
        // left it. Groups outside the animated range already stand at their places then and are
        // noted with 0.
        for (double t = 0; t <= 3500; t += px::kFrameMs) {
            for (std::size_t g = 0; g < arrived.size(); ++g) {
                const LevelGroup& group = *list.groupsArray()[g];
                if (arrived[g] < 0 && group.alpha == 1 && group.y == list.groupY(g)) arrived[g] = t;
            }
            game.advance(px::kFrameMs);
        }
        for (int g = 0; g < 45; ++g) {
            // The first animated group is left out of the comparison, because the group before it
            // does not take part in the entrance.
            if (g < c.first || g > c.last) {
                EXPECT_EQ(arrived[static_cast<std::size_t>(g)], 0) << "group " << g << " waits";
            } else if (g > c.first) {
                // Arrivals are noted in whole frames, so a delay of 200 ms can measure a little
                // less; 150 ms leaves room for that.
                EXPECT_GT(arrived[static_cast<std::size_t>(g)],
                          arrived[static_cast<std::size_t>(g - 1)] + 150)
                    << "group " << g << " comes 0.2 s after the one before";
            }
        }
        EXPECT_FALSE(game.screens().animating()) << "the gate opens with the back button's arrival";
    }
}

TEST(LevelList, FarGroupsAreHiddenAsTheListMoves) {
    // With 100 levels solved the list rests at group 20, far from both ends, so it can be dragged
    // down and has many groups out of view.
    MenuGame game(PlayerProgress{.levelsDone = 100});
    LevelsScreen& list = game.screens().get<LevelsScreen>(ScreenId::Levels);
    game.openLevels();
    auto check = [&] {
        const double top = list.levelsMask().y, bottom = top + list.levelsMask().height();
        int hidden = 0;
        for (std::size_t g = 0; g < list.groupsArray().size(); ++g) {
            const LevelGroup& group = *list.groupsArray()[g];
            const double p = list.levelsContainer().y + group.y;
            // A group that overlaps the mask at all must be visible. In the band of up to 100
            // units beyond the edges neither state is demanded.
            if (p + group.height() > top && p < bottom) {
                EXPECT_TRUE(group.visible) << "group " << g << " is in view";
            }
            // Both limits are measured from the group's top edge.
            if (p < top - 100 || p > bottom + 100) {
                EXPECT_FALSE(group.visible) << "group " << g << " is far out";
                ++hidden;
            }
        }
        // More than 30 of the 45 groups must be hidden, so the check cannot pass just because no
        // group was far enough out.
        EXPECT_GT(hidden, 30);
    };
    // Drag the list down by 300 units and let it glide to rest.
    px::Stage& stage = game.harness().runtime().stage();
    // Pointer positions are in stage pixels while the list counts in its own units, so each
    // position is multiplied by the scale.
    const double s = game.context().scale();
    stage.pointerDown({240 * s, 400 * s});
    // Thirty moves of 10 units, one per frame, carry the finger from 400 to 700.
    for (int i = 1; i <= 30; ++i) {
        game.advance(px::kFrameMs);
        stage.pointerMove({240 * s, (400 + 10 * i) * s});
    }
    stage.pointerUp({240 * s, 700 * s});
    // The rule is checked twice, at the moment of release and again when the glide has run out,
    // since groups enter and leave the view in between.
    check();
    game.advance(2500);
    check();
}

// A press on a locked level is silent and opens nothing; in a test build it opens.
TEST(LevelList, LockedLevelsOpenOnlyInATestBuild) {
    for (bool testBuild : {false, true}) {
        SCOPED_TRACE(testBuild ? "test build" : "normal build");
        testing::HarnessOptions options;
        options.testMode = testBuild;
        MenuGame game(PlayerProgress{.levelsDone = 3}, options);
        game.openLevels();
        // With three levels solved index 3 is the current one, so index 6 is locked.
        LevelItem& locked = *game.screens().get<LevelsScreen>(ScreenId::Levels).levelsArray()[6];
        ASSERT_EQ(locked.look(), LevelLook::Locked);
        const int sounds = game.buttonSounds();
        game.tapAt(MenuGame::centreOf(locked));
        EXPECT_EQ(game.screens().get<CategoryScreen>(ScreenId::Category).isOpen(), testBuild);
        EXPECT_EQ(game.screens().get<LevelsScreen>(ScreenId::Levels).isOpen(), !testBuild);
        EXPECT_EQ(game.buttonSounds(), sounds + (testBuild ? 1 : 0));
        if (testBuild) {
            EXPECT_EQ(game.screens().get<CategoryScreen>(ScreenId::Category).levelIndex(), 6);
        }
    }
}

TEST(LevelList, PressesDuringTheEntranceDoNothing) {
    MenuGame game(PlayerProgress{.levelsDone = 3});
    game.advance(1800);
    ASSERT_TRUE(game.harness().tap("mainScreen/btn_play"));
    game.advance(1000);  // groups in, the back button still on its way
    ASSERT_TRUE(game.screens().animating());
    const int sounds = game.buttonSounds();
    // Level 3 is the current one and would open if the gate were open, so the entrance alone
    // accounts for the silence.
    game.tapAt(
        MenuGame::centreOf(*game.screens().get<LevelsScreen>(ScreenId::Levels).levelsArray()[3]));
    EXPECT_FALSE(game.screens().get<CategoryScreen>(ScreenId::Category).isOpen());
    EXPECT_EQ(game.buttonSounds(), sounds);
}

// A finger that moves 10 units or less between press and release opens the level under it;
// one that moves further scrolls the list instead.
TEST(LevelList, SmallMovesOpenLargerMovesScroll) {
    struct Case {
        double dy;
        bool opens;
    };
    // The limit is tried on both sides: 10 units up or down still count as a tap, 11 already
    // scroll.
    for (const Case& c :
         {Case{0, true}, Case{-10, true}, Case{10, true}, Case{-11, false}, Case{24, false}}) {
        SCOPED_TRACE(c.dy);
        MenuGame game(PlayerProgress{.levelsDone = 12});
        game.openLevels();
        LevelsScreen& list = game.screens().get<LevelsScreen>(ScreenId::Levels);
        const double restY = list.levelsContainer().y;
        px::Point p = MenuGame::centreOf(*list.levelsArray()[12]);
        px::Stage& stage = game.harness().runtime().stage();
        stage.pointerDown(p);
        game.advance(px::kFrameMs);
        // The distance is scaled to pixels, so the limit of 10 is in the list's units whatever the
        // screen size.
        px::Point q{p.x, p.y + c.dy * game.context().scale()};
        stage.pointerMove(q);
        game.advance(px::kFrameMs);
        stage.pointerUp(q);
        // No time passes between the release and these checks, so a glide cannot yet have added to
        // the distance dragged: a move of -11 leaves the list exactly 11 units higher.
        EXPECT_EQ(game.screens().get<CategoryScreen>(ScreenId::Category).isOpen(), c.opens);
        if (c.opens) {
            EXPECT_EQ(game.screens().get<CategoryScreen>(ScreenId::Category).levelIndex(), 12);
            EXPECT_DOUBLE_EQ(list.levelsContainer().y, restY);
        } else {
            EXPECT_TRUE(list.isOpen());
            EXPECT_DOUBLE_EQ(list.levelsContainer().y, restY + c.dy) << "the list followed";
        }
    }
}

// A tap on a gliding list only stops it; a tap after that tap's own short glide opens.
TEST(LevelList, ATapStopsAGlideAndTheNextTapOpens) {
    MenuGame game(PlayerProgress{.levelsDone = 150});
    game.openLevels();
    LevelsScreen& list = game.screens().get<LevelsScreen>(ScreenId::Levels);
    ScrollContent& content = list.levelsContainer();
    px::Stage& stage = game.harness().runtime().stage();
    const double s = game.context().scale();
    // A quick flick downwards, back towards the solved levels.
    stage.pointerDown({240 * s, 300 * s});
    // Six moves of 25 units in six frames, fast enough that the list is still gliding 150 ms after
    // the release.
    for (int i = 1; i <= 6; ++i) {
        game.advance(px::kFrameMs);
        stage.pointerMove({240 * s, (300 + 25 * i) * s});
    }
    stage.pointerUp({240 * s, 450 * s});
    game.advance(150);
    ASSERT_TRUE(list.scroller()->gliding());
    ASSERT_TRUE(content.isMoving);
    // The item under the screen's middle now: a done level, in view.
    auto itemAtMiddle = [&]() -> LevelItem* {
        // Bounds are taken in stage pixels, hence the scaled limits. The item must lie wholly
        // between 300 and 700 units and be one that can open, so a lock cannot be the reason when
        // the first tap opens nothing.
        for (LevelItem* item : list.levelsArray()) {
            px::Rect b = item->getBounds(nullptr);
            if (item->onStage() && b.y > 300 * s && b.bottom() < 700 * s && item->canOpen())
                return item;
        }
        return nullptr;
    };
    LevelItem* target = itemAtMiddle();
    ASSERT_NE(target, nullptr);
    game.tapAt(MenuGame::centreOf(*target));
    EXPECT_FALSE(game.screens().get<CategoryScreen>(ScreenId::Category).isOpen())
        << "the tap only stopped the list";
    const double stoppedAt = content.y;
    // The flag outlives the stop: after 100 ms the list stands still yet still counts as moving,
    // and after 400 ms in all it is at rest and takes taps again.
    game.advance(100);
    EXPECT_DOUBLE_EQ(content.y, stoppedAt);
    EXPECT_TRUE(content.isMoving) << "until the tap's own short glide has ended";
    game.advance(300);
    EXPECT_FALSE(content.isMoving);
    const int level = target->i;
    game.tapAt(MenuGame::centreOf(*target));
    ASSERT_TRUE(game.screens().get<CategoryScreen>(ScreenId::Category).isOpen());
    EXPECT_EQ(game.screens().get<CategoryScreen>(ScreenId::Category).levelIndex(), level);
}

TEST(LevelList, BackReturnsToTheMenuAndReopeningRefreshesTheNextLevel) {
    MenuGame game(PlayerProgress{.levelsDone = 4});
    game.openLevels();
    GameContext& context = game.context();
    ScreenStack& screens = game.screens();
    game.harness().runtime().stage().backKey();
    EXPECT_FALSE(screens.get<LevelsScreen>(ScreenId::Levels).isOpen());
    EXPECT_TRUE(screens.get<MainScreen>(ScreenId::Main).isOpen());
    // Level 4 is solved meanwhile, as the puzzle does: the list shows it done and 5 current.
    context.progress().level(4).attribute("done").set_value("1");
    screens.open(ScreenId::Levels);
    game.advance(3200);
    // Level 4 was the current one on the first opening. With it marked done, five levels are
    // solved and index 5 is current, whose title reads "6".
    expectLooks(screens.get<LevelsScreen>(ScreenId::Levels), 5, 5);
    const px::TextField& title = static_cast<const px::TextField&>(
        *screens.get<LevelsScreen>(ScreenId::Levels).levelsArray()[5]->findPath("title/txt"));
    EXPECT_EQ(title.text(), "6");
    EXPECT_NE(screens.get<LevelsScreen>(ScreenId::Levels).levelsArray()[5]->findPath("title/snap"),
              nullptr);
}

}  // namespace
}  // namespace pondrix
