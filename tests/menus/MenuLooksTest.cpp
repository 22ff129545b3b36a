// How the menus look and take presses, read from the display list and the drawn pixels: the
// level list's bars and cells, the quest cells, the main menu's title, and the test build's
// overlay.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Stage.h"
#include "engine/TextField.h"
#include "menus/CategoryScreen.h"
#include "menus/LevelItem.h"
#include "menus/LevelsScreen.h"
#include "menus/MainScreen.h"
#include "menus/MenuArt.h"
#include "menus/QuestItem.h"
#include "menus/ScrollContent.h"
#include "puzzle/GameScreen.h"
#include "shell/GameContext.h"
#include "shell/ScreenId.h"
#include "tests/engine/StagePixels.h"
#include "tests/menus/MenuGame.h"

namespace pondrix {
namespace {

using testing::HarnessOptions;
using testing::MenuGame;
using testing::PlayerProgress;

struct Size {
    int w, h;
};
// Height to width runs from 5:3 through 16:9 to 20:9, and 16:9 comes at two scales, so both the
// layout and the scaling vary.
constexpr Size kPortraitSizes[] = {{480, 800}, {720, 1280}, {720, 1600}, {1080, 1920}};

HarnessOptions sized(Size s, bool testMode = false) {
    HarnessOptions o;
    o.width = s.w;
    o.height = s.h;
    o.testMode = testMode;
    return o;
}

std::string named(Size s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

// A game of that size with that progress, its level list open.
std::unique_ptr<MenuGame> openLevelsAt(Size size, PlayerProgress progress, bool testMode = false) {
    auto game = std::make_unique<MenuGame>(std::move(progress), sized(size, testMode));
    game->openLevels();
    return game;
}

px::Rect stageBounds(const px::DisplayObject& o) {
    return o.getBounds(nullptr);
}

// The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x =
// 100 and one starting there give false.
bool overlaps(const px::Rect& a, const px::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

double overlapArea(const px::Rect& a, const px::Rect& b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    // Both sides are tested because two negative ones would multiply to a positive area: boxes 5
    // apart in each direction would otherwise count as 25.
    return w > 0 && h > 0 ? w * h : 0;
}

TEST(LevelListBars, TheTopBarTakesItsPressesAndTheListStartsBelowIt) {
    for (Size size : kPortraitSizes) {
        SCOPED_TRACE(named(size));
        auto started = openLevelsAt(size, PlayerProgress{.levelsDone = 12});
        MenuGame& game = *started;
        GameContext& context = game.context();
        LevelsScreen& list = game.screens().get<LevelsScreen>(ScreenId::Levels);
        px::DisplayObject& bar = *list.findPath("topBar");
        const px::Rect barBounds = stageBounds(bar);
        EXPECT_GE(list.levelsMask().y, bar.y + bar.height() - 0.5)
            << "the visible area of the list starts below the bar";

        // Scroll a done level up under the bar, its centre on the bar's lower strip, and tap
        // the strip there.
        LevelItem& item = *list.levelsArray()[0];
        ScrollContent& content = list.levelsContainer();
        const double strip = barBounds.bottom() - 4;
        // The distance is measured in stage pixels but content.y is in design units, hence the
        // division. At scale 1.5, a cell 90 pixels below the strip moves the content by -60.
        content.y += (strip - MenuGame::centreOf(item).y) / context.scale();
        const px::Point tap{MenuGame::centreOf(item).x, strip};
        // Proves that the cell really lies behind the tapped point. Without this the checks below
        // would also pass with nothing there to open.
        ASSERT_TRUE(stageBounds(item).contains(tap));
        EXPECT_EQ(context.runtime().stage().hitTest(tap), &bar) << "the bar answers the press";
        game.tapAt(tap);
        game.advance(100);
        EXPECT_TRUE(list.isOpen()) << "the level behind the bar did not open";
        EXPECT_FALSE(game.screens().get<CategoryScreen>(ScreenId::Category).isOpen());
    }
}

// WCAG's contrast ratio of two colours.
double contrast(px::Color a, px::Color b) {
    // Relative luminance: each channel is brought from its gamma-coded 0 to 255 value to linear
    // light, then weighted by how bright the eye finds it. The weights add up to 1, so white gives
    // 1 and black 0.
    auto luminance = [](px::Color c) {
        auto lin = [](std::uint8_t v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    // The 0.05 on both sides keeps black from dividing by zero. White on black gives 1.05 / 0.05 =
    // 21, the highest ratio.
    double la = luminance(a) + 0.05, lb = luminance(b) + 0.05;
    // Lighter over darker, so the order of the arguments does not matter and the result is at
    // least 1.
    return std::max(la, lb) / std::min(la, lb);
}

// Stands in one colour for a face shaded from top to bottom, by averaging each channel. The sum is
// made in int, so 200 and 100 give 150 and do not wrap at 255.
px::Color middle(const FacePalette& face) {
    auto mid = [](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((x + y) / 2);
    };
    return {mid(face.top.r, face.bottom.r), mid(face.top.g, face.bottom.g),
            mid(face.top.b, face.bottom.b), 255};
}

TEST(LevelCells, NumbersReadOnEveryLook) {
    MenuGame game(PlayerProgress{.levelsDone = 12});
    game.openLevels();
    const LevelsScreen& list = game.screens().get<LevelsScreen>(ScreenId::Levels);
    // Titles are large and bold: large text needs a ratio of 3 against the cell's face.
    const struct {
        int level;
        LevelLook look;
        const FacePalette& face;
    } cases[] = {{11, LevelLook::Done, MenuArt::kHoney},
                 {12, LevelLook::Current, MenuArt::kCream},
                 {13, LevelLook::Locked, MenuArt::kSlate}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LevelItem& item = *list.levelsArray()[static_cast<std::size_t>(c.level)];
        // The look decides which palette the title is measured against, so a wrong look stops the
        // test before a contrast with the wrong face is taken.
        ASSERT_EQ(item.look(), c.look);
        const auto& title = static_cast<const px::TextField&>(*item.findPath("title/txt"));
        EXPECT_GE(contrast(title.format.color, middle(c.face)), 3.0);
    }
}

TEST(LevelCells, TheCurrentLevelGlowsSoftlyInItsOwnWarmColours) {
    for (Size size : kPortraitSizes) {
        SCOPED_TRACE(named(size));
        auto started = openLevelsAt(size, PlayerProgress{.levelsDone = 12});
        MenuGame& game = *started;
        GameContext& context = game.context();
        LevelItem& item = *game.screens().get<LevelsScreen>(ScreenId::Levels).levelsArray()[12];
        px::DisplayObject& glow = *item.findPath("mc_hexa_glow");
        ASSERT_TRUE(glow.visible);
        // A column of pixels from just above the cell's flat top up through the halo and past
        // it.
        const px::Point centre = MenuGame::centreOf(item);
        const double s = context.scale();
        const int x = static_cast<int>(centre.x);
        // For a hexagon with a flat top, the distance from the centre to that side is the radius
        // times half the root of 3, so a radius of 100 would give 86.6. The product is in design
        // units until s turns it into pixels.
        const int edge = static_cast<int>(centre.y - LevelItem::kRadius * std::sqrt(3.0) / 2 * s);
        const int outside = static_cast<int>(std::ceil(30 * s));
        // Starts 30 design units above the edge and stops about one unit short of it, which keeps
        // the cell's own border out of the sample. At scale 1.5 that is 45 pixels up and 43 rows,
        // ending 3 rows above the edge.
        const auto column = px::test::stagePixels(context.runtime(), x, edge - outside, 1,
                                                  outside - static_cast<int>(std::ceil(s)));
        ASSERT_FALSE(column.empty());
        int steepest = 0;
        // Compares neighbouring pixels. One design unit spans s pixels, so the limit per pixel
        // shrinks as the scale grows: at scale 2 it is 40 / 2 + 2 = 22.
        for (std::size_t k = 1; k < column.size(); ++k)
            steepest = std::max(steepest, px::test::colourGap(column[k - 1], column[k]));
        // No hard bands: the light changes by at most 40 per design unit.
        EXPECT_LE(steepest, std::ceil(40 / s) + 2) << "no hard bands";
        // Nearest the cell the light is warm: red over green over blue, as the cell's gold.
        const std::uint32_t inner = column.back();
        // The pixel holds red in bits 16 to 23, green in 8 to 15 and blue in the lowest eight.
        const int r = int((inner >> 16) & 0xFF), g = int((inner >> 8) & 0xFF),
                  b = int(inner & 0xFF);
        EXPECT_GT(r, g);
        EXPECT_GT(g, b);
        EXPECT_GT(r, 150);
    }
}

TEST(QuestCells, ALockedQuestShowsItsThemeIconBesideTheLock) {
    MenuGame game(PlayerProgress{.levelsDone = 12, .quests = {{12, 0}}});
    game.openLevels();
    CategoryScreen& quests = game.screens().get<CategoryScreen>(ScreenId::Category);
    ASSERT_TRUE(game.harness().tap("levelsScreen/levelsContainer/groupItem2/item_2"));
    game.advance(2500);
    ASSERT_TRUE(quests.isOpen());
    int locked = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        px::DisplayObject& quest = *quests.findPath("item_" + std::to_string(i));
        px::DisplayObject& lock = *quest.findPath("mc_lock");
        if (!lock.visible) continue;
        ++locked;
        px::DisplayObject& icon = *quest.findPath("gr");
        ASSERT_TRUE(icon.visible);
        const px::Rect iconBounds = stageBounds(icon);
        // Compares bounding boxes, not drawn shapes. An icon box of 100 by 80 may lose at most
        // 1200 of its 8000 square pixels to the lock.
        EXPECT_LE(overlapArea(stageBounds(lock), iconBounds), 0.15 * iconBounds.w * iconBounds.h)
            << "the lock leaves the icon in view";
    }
    // Guards the loop, which skips cells without a visible lock and would pass having checked
    // nothing if none were shown. Eight locks among ten cells leave two open, one of them for the
    // quest solved above.
    EXPECT_EQ(locked, 8);
}

TEST(MainMenuTitle, TheTitleKeepsClearOfThePlayButtonInEveryShape) {
    const Size sizes[] = {{480, 800}, {720, 1280}, {1080, 1920}, {1280, 720}, {1600, 720}};
    for (Size size : sizes) {
        SCOPED_TRACE(named(size));
        MenuGame game({}, sized(size));
        // Longer than the 1800 ms that openLevels() allows for the menu's entrance, so the title
        // and button are measured at rest.
        game.advance(2000);
        MainScreen& menu = game.screens().get<MainScreen>(ScreenId::Main);
        const px::Rect title = stageBounds(*menu.findPath("mc_toptitle"));
        const px::Rect play = stageBounds(*menu.findPath("btn_play"));
        // Bounds are in stage pixels, so the gap of 20 design units is scaled too: 30 pixels at
        // scale 1.5.
        EXPECT_GE(play.y - title.bottom(), 20 * game.context().scale());
        EXPECT_GE(title.y, 0);
    }
}

TEST(TestBuildOverlay, ItCoversNoBackButtonAndLetsPressesThrough) {
    for (Size size : kPortraitSizes) {
        SCOPED_TRACE(named(size));
        auto started = openLevelsAt(size, PlayerProgress{.levelsDone = 1}, true);
        MenuGame& game = *started;
        GameContext& context = game.context();
        GameScreen& puzzle = game.screens().get<GameScreen>(ScreenId::Game);
        CategoryScreen& quests = game.screens().get<CategoryScreen>(ScreenId::Category);
        px::Stage& stage = context.runtime().stage();
        px::DisplayObject* overlay = stage.getChildByName("basicInfo");
        ASSERT_NE(overlay, nullptr);
        ASSERT_TRUE(overlay->visible);
        const px::Rect box = stageBounds(*overlay);
        // Only the centre of the overlay is probed. The result may be any other object or none, as
        // long as it is not the overlay itself.
        EXPECT_EQ(stage.hitTest({box.x + box.w / 2, box.y + box.h / 2}) == overlay, false)
            << "a press on the overlay goes to what lies beneath";

        // Clear of the back button of each screen with one, while that screen is open.
        auto clearOfBack = [&](const char* back) {
            // The trace names the button in a failure. The bounds are read afresh on each call,
            // and a failed ASSERT here leaves the lambda only, not the test.
            SCOPED_TRACE(back);
            px::DisplayObject* button = game.shell().findPath(back);
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(overlaps(stageBounds(*overlay), stageBounds(*button)));
        };
        // The three calls follow the path from level list to quests to puzzle, with a wait after
        // each tap so that the next screen has settled before its button is measured.
        clearOfBack("levelsScreen/backBtn");
        ASSERT_TRUE(game.harness().tap("levelsScreen/levelsContainer/groupItem0/item_0"));
        game.advance(2500);
        clearOfBack("categoryScreen/backBtn");
        ASSERT_TRUE(game.harness().tap("categoryScreen/item_0"));
        game.advance(2000);
        ASSERT_TRUE(puzzle.isOpen());
        clearOfBack("gameScreen/backBtn");
        // The puzzle's back button answers a tap at its centre with the overlay raised.
        context.basicInfoAtTop();
        game.tapAt(MenuGame::centreOf(*puzzle.findPath("backBtn")));
        game.advance(100);
        // One step back: the puzzle closes and the quest screen it was opened from is showing
        // again, which proves the tap reached the button.
        EXPECT_FALSE(puzzle.isOpen());
        EXPECT_TRUE(quests.isOpen());
    }
}

}  // namespace
}  // namespace pondrix
