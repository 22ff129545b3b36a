/*
 * Checks the hints screen over the main menu: which rows it offers or dims, where its footer ends
 * and what count its title shows, as the progress, the remote settings and the rewards decide. A
 * fixture test calls start(), sets flags, settings or the video callbacks, and only then
 * openShop(), because the rows are worked out at the opening. Grants made later come through the
 * rewards and reach an open panel or puzzle at once. The last test plays a script from the start
 * of the game through to the save file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "driver/ScriptRunner.h"
#include "engine/Shape.h"
#include "menus/MainButtonTint.h"
#include "menus/MainScreen.h"
#include "menus/ShopScreen.h"
#include "puzzle/GameScreen.h"
#include "puzzle/HintsButton.h"
#include "shell/HintRewards.h"
#include "shell/Notification.h"
#include "shell/RemoteSettings.h"
#include "tests/menus/MenuGame.h"
#include "tests/support/RecordServer.h"

namespace pondrix {
namespace {

using Flag = ProgressDocument::Flag;
using Row = ShopScreen::Row;
using testing::HarnessOptions;
using testing::MenuGame;
using testing::PlayerProgress;

std::string text(const px::DisplayObject& part) {
    return MenuGame::textOf(part);
}

// The menu at rest with a chosen progress; the hints screen opens from its button.
class Shop : public ::testing::Test {
protected:
    void start(PlayerProgress progress = {}) {
        HarnessOptions o;
        o.server = server.url();  // answers without a date: no daily hint
        game = std::make_unique<MenuGame>(std::move(progress), o);
        game->advance(1800);  // the menu's entrance
    }
    GameContext& context() { return game->context(); }
    ShopScreen& shop() { return game->screens().get<ShopScreen>(ScreenId::Shop); }
    // Goes through the menu's own button, so the menu must be on top and at rest. The screen
    // counts as open right after the tap, while its entrance still runs.
    void openShop() {
        ASSERT_TRUE(game->harness().tap("mainScreen/btn_hints"));
        ASSERT_TRUE(shop().isOpen());
        game->advance(700);  // the entrance
    }
    // Both forms load a document; the false one is merely empty. Call it after start(), which
    // makes a new game, and before openShop().
    void settings(bool rewardOnRate) {
        context().remoteSettings().replyArrived(
            rewardOnRate ? "<settings><rewardOnRate>true</rewardOnRate></settings>"
                         : "<settings/>");
    }
    bool shown(Row r) { return shop().row(r).visible; }
    // A dimmed row is visible with an alpha below 1, so full alpha marks a live one. A hidden row
    // is never enabled, whatever its alpha.
    bool enabled(Row r) { return shown(r) && shop().row(r).alpha == 1; }
    // Measured in the container's coordinates, like rowBottom(), so the two can be compared
    // wherever the container stands.
    double footerBottom() {
        const px::Rect b = shop().footer().getBounds(&shop().container());
        return b.y + b.h;
    }
    double rowBottom(Row r) {
        const px::Rect b = shop().row(r).getBounds(&shop().container());
        return b.y + b.h;
    }

    // Declared before the game, so that it is destroyed after it.
    testing::RecordServer server;
    std::unique_ptr<MenuGame> game;
};

TEST_F(Shop, FreshProgressOffersVideoFacebookAndShare) {
    start();
    // The first function tells whether a video is ready, the second shows it.
    context().rewards().setRewardedVideo([] { return true; }, [] {});
    openShop();
    EXPECT_EQ(text(shop().title()), "You have 10 hints");
    EXPECT_TRUE(enabled(Row::Video));
    EXPECT_EQ(text(*shop().row(Row::Video).getChildByName("txt3")), "Watch a video (1 per day)");
    EXPECT_TRUE(enabled(Row::Facebook));
    EXPECT_TRUE(enabled(Row::Share));
    EXPECT_FALSE(shown(Row::Rate));
    // The footer closes up to 8 units below the last visible row, here Share, since Rate is
    // hidden.
    EXPECT_NEAR(footerBottom(), rowBottom(Row::Share) + 8, 2);
    EXPECT_EQ(game->screenViews("ShopScreen"), 1);
    EXPECT_TRUE(game->screens().get<MainScreen>(ScreenId::Main).isOpen()) << "beneath";
}

TEST_F(Shop, RowsFollowTheFlagsTheIqAndTheSettings) {
    struct Case {
        const char* what;
        bool facebook, shared, rated;
        const char* iq;
        bool rewardOnRate;
        bool facebookShown, facebookEnabled, shareShown, shareEnabled, rateShown;
    };
    // A used Facebook row is only dimmed while the share is open; once both are used, both vanish.
    // Rate then needs three things: an IQ strictly above 10, a reward on rating and no rating yet.
    // The second case meets them all, and each of the last three fails exactly one.
    const Case cases[] = {
        {"Facebook used, share not", true, false, false, "20", true, true, false, true, true,
         false},
        {"both used, IQ above 10", true, true, false, "10.5", true, false, false, false, false,
         true},
        {"IQ exactly 10", true, true, false, "10.00", true, false, false, false, false, false},
        {"no reward on rating", true, true, false, "10.5", false, false, false, false, false,
         false},
        {"rated already", true, true, true, "10.5", true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(PlayerProgress{.iq = c.iq});
        ProgressDocument& p = context().progress();
        p.setFlag(Flag::FacebookClicked, c.facebook);
        p.setFlag(Flag::Shared, c.shared);
        p.setFlag(Flag::Rated, c.rated);
        settings(c.rewardOnRate);
        openShop();
        EXPECT_EQ(shown(Row::Facebook), c.facebookShown);
        EXPECT_EQ(enabled(Row::Facebook), c.facebookEnabled);
        EXPECT_EQ(shown(Row::Share), c.shareShown);
        EXPECT_EQ(enabled(Row::Share), c.shareEnabled);
        EXPECT_EQ(shown(Row::Rate), c.rateShown);
        if (c.rateShown) {
            // Rate takes the place of the hidden Facebook row, so no gap is left under Video.
            EXPECT_DOUBLE_EQ(shop().row(Row::Rate).y, shop().row(Row::Facebook).y);
            EXPECT_NEAR(footerBottom(), rowBottom(Row::Rate) + 8, 2);
        } else if (!c.shareShown) {
            // With every other row gone, the footer moves up to the video row. The case that still
            // shows Share is not measured here.
            EXPECT_NEAR(footerBottom(), rowBottom(Row::Video) + 8, 2);
        }
        game.reset();
    }
}

TEST_F(Shop, TheVideoRowFollowsTodaysKeyAndTheVideosReadiness) {
    start();
    bool ready = true;
    int shows = 0;
    context().rewards().setRewardedVideo([&] { return ready; }, [&] { ++shows; });
    // The callback captured ready by reference, so changing the variable changes what the next
    // opening is told.
    ready = false;
    openShop();
    EXPECT_FALSE(enabled(Row::Video));
    EXPECT_EQ(text(*shop().row(Row::Video).getChildByName("txt3")), "Watch a video (Unavailable)");
    // The row is not expected to change while the panel is open: it has to be closed and opened
    // again to pick up the new readiness.
    shop().startExit();
    game->advance(1000);
    ready = true;
    openShop();
    ASSERT_TRUE(enabled(Row::Video)) << "worked out again at every opening";
    game->tapAt(MenuGame::centreOf(shop().row(Row::Video)));
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(enabled(Row::Video)) << "dimmed by the press";
    // The video is watched to the end while the panel is open: the title follows.
    context().rewards().rewardedVideoComplete();
    // The grant adds one hint to the 10 of a new progress, and the open panel's title follows
    // without being opened again.
    EXPECT_EQ(text(shop().title()), "You have 11 hints");
    shop().startExit();
    game->advance(1000);
    openShop();
    // ready is still true, so it is the day's used video alone that dims the row.
    EXPECT_FALSE(enabled(Row::Video)) << "watched today";
}

TEST_F(Shop, ADimmedRowIsSilentAndInert) {
    start();
    // Only Facebook is marked as used. With Share marked too, the row would be hidden and there
    // would be nothing dimmed to tap.
    context().progress().setFlag(Flag::FacebookClicked, true);
    openShop();
    const int sounds = game->buttonSounds();
    game->tapAt(MenuGame::centreOf(shop().row(Row::Facebook)));
    EXPECT_EQ(game->buttonSounds(), sounds);
    EXPECT_TRUE(context().typeDeactivate().empty());
    EXPECT_EQ(game->events("UI", "Facebook Page"), 0);
    // The share row works and stays dimmed once pressed, even before its grant.
    game->tapAt(MenuGame::centreOf(shop().row(Row::Share)));
    EXPECT_EQ(game->buttonSounds(), sounds + 1);
    // The press only notes what the player left for. The hints follow on the return to the game,
    // which this test does not play.
    EXPECT_EQ(context().typeDeactivate(), "share");
    EXPECT_FALSE(enabled(Row::Share));
}

TEST_F(Shop, TheBackgroundAndTheBackButtonClose) {
    for (const char* how : {"background", "back button", "back key"}) {
        SCOPED_TRACE(how);
        start();
        openShop();
        // Copied into a string so that the comparisons below look at the text and not at the
        // pointers.
        const std::string h = how;
        if (h == "background")
            game->tapAt({5, 5});
        else if (h == "back button")
            game->tapAt(MenuGame::centreOf(*shop().container().findPath("backBtn")));
        else
            game->harness().runtime().stage().backKey();
        game->advance(1200);
        EXPECT_FALSE(shop().isOpen());
        EXPECT_TRUE(game->screens().get<MainScreen>(ScreenId::Main).isOpen());
        game.reset();
    }
}

// Whoever changes the stock while the panel is closed (a competition prize, a level bonus, a
// spent hint, a replaced document), the title counts it at the next opening.
TEST_F(Shop, TheTitleCountsTheStockAtEveryOpening) {
    start();
    openShop();
    ASSERT_EQ(text(shop().title()), "You have 10 hints");
    const struct {
        const char* what;
        std::function<void(ProgressDocument&)> change;
        const char* title;
    } cases[] = {
        {"a prize added", [](ProgressDocument& p) { p.addHints(300); }, "You have 310 hints"},
        {"a hint spent", [](ProgressDocument& p) { p.addHints(-1); }, "You have 309 hints"},
        {"the last hints spent", [](ProgressDocument& p) { p.setHints(0); }, "You have 0 hints"},
        {"a single hint", [](ProgressDocument& p) { p.setHints(1); }, "You have 1 hints"},
        {"the document replaced",
         [](ProgressDocument& p) {
             std::string reason;
             ASSERT_TRUE(
                 p.parse(R"(<update><data><hints>42</hints></data><words/></update>)", reason))
                 << reason;
         },
         "You have 42 hints"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Closed before the change, so the new title can come only from the next opening and not
        // from an update of the open panel.
        shop().startExit();
        game->advance(1000);
        ASSERT_FALSE(shop().isOpen());
        c.change(context().progress());
        game->screens().handle([&] { game->screens().openOver(ScreenId::Shop); });
        game->advance(700);
        EXPECT_EQ(text(shop().title()), c.title);
    }
    // The rows follow the flags set meanwhile too.
    shop().startExit();
    game->advance(1000);
    context().progress().setFlag(Flag::FacebookClicked, true);
    context().progress().setFlag(Flag::Shared, true);
    openShop();
    EXPECT_FALSE(shown(Row::Facebook));
    EXPECT_FALSE(shown(Row::Share));
    // With Facebook and Share both used and no reward on rating loaded, Video is the last row
    // left.
    EXPECT_NEAR(footerBottom(), rowBottom(Row::Video) + 8, 2);
}

// A grant while the puzzle is open shows on its hint button at once.
TEST_F(Shop, APuzzleHearsTheGrant) {
    start();
    // The puzzle is chosen before its screen replaces the menu, so that the screen finds the
    // choice when it opens.
    context().choice() = {0, 0};
    game->screens().replace(ScreenId::Game);
    game->advance(3000);
    GameScreen& puzzle = game->screens().get<GameScreen>(ScreenId::Game);
    ASSERT_TRUE(puzzle.isOpen());
    context().progress().setHints(0);
    // Setting the stock does not by itself redraw the button, so the test asks for it. After the
    // grant below it does not ask: the puzzle must hear of it through the rewards.
    puzzle.changeHints();
    ASSERT_EQ(puzzle.hintsBtn().caption(), "GET MORE HINTS");
    context().rewards().rewardedVideoComplete();
    EXPECT_NE(puzzle.hintsBtn().caption(), "GET MORE HINTS");
}

// From the menu a player opens the hints screen, shares, leaves and comes back: the toast
// says so and the save file holds 13 hints.
TEST(ShopEndToEnd, ShareFromTheMenuPaysThreeHintsIntoTheSave) {
    testing::RecordServer server;
    HarnessOptions o;
    o.server = server.url();
    testing::GameHarness game(o);
    // There is no startUp() here; the script's first wait carries the game through its start, and
    // the second covers the menu's entrance.
    ScriptRunner runner(game.runtime(), game.game());
    const std::string script =
        "wait 7500\n"
        "wait 1800\n"
        "tap mainScreen/btn_hints\n"
        "wait 700\n"
        "tap shopScreen/container/share\n"
        "deactivate\n"
        "activate\n"
        "wait 1500\n";
    // Leaving and coming back are two script lines of their own, because the reward is paid on the
    // return and not on the tap. A result of 0 means that every line succeeded.
    ASSERT_EQ(runner.run(script, "share"), 0);
    EXPECT_EQ(text(*game.context().notification().getChildByName("txt")), "You received 3 hints.");
    game.advance(3500);  // past the save throttle
    ProgressDocument saved;
    std::string reason;
    // Read back from the file into a separate document, so the checks cover what was saved and not
    // what the running game holds: the first 10 hints and 3 for the share.
    ASSERT_TRUE(game.readSaveFile(saved, reason)) << reason;
    EXPECT_EQ(saved.field("hints"), "13");
    EXPECT_EQ(saved.field("shared"), "true");
}

}  // namespace
}  // namespace pondrix
