/*
 * Runs the main menu in a whole game and checks its layout on three screen sizes, the pieces
 * beneath the intro, the timed entrance, the IQ on the brain button and the rules by which the
 * competition button appears and opens. Tests change the saved progress or the remote settings in
 * the GameContext and then close and open the menu, which takes them up on opening. Each opening
 * shuts the gate in ScreenStack::animating for about 1.7 s, so a press meant to count comes after
 * a wait of 1800 ms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "competition/CompetitionScreen.h"
#include "engine/MovieClip.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "menus/BrainButton.h"
#include "menus/LevelsScreen.h"
#include "menus/MainButton.h"
#include "menus/MainScreen.h"
#include "shell/Notification.h"
#include "tests/menus/MenuGame.h"
#include "tests/support/GameHarness.h"

namespace pondrix {
namespace {

using testing::HarnessOptions;
using testing::MenuGame;
using testing::PlayerProgress;

// Wraps a fragment of XML as the competition part of a settings document. The result is handed
// over as a unique_ptr, the form in which setServerXML takes its settings.
std::unique_ptr<pugi::xml_document> settings(const std::string& competition) {
    auto doc = std::make_unique<pugi::xml_document>();
    // The joined text is a temporary that lasts to the end of this statement. That is long enough,
    // because load_string parses from a copy of its own.
    doc->load_string(
        ("<settings><competition>" + competition + "</competition></settings>").c_str());
    return doc;
}

// Closes and opens the menu again, as the level list's back button does.
void reopen(ScreenStack& screens) {
    // Closing comes first so that the menu really opens anew: its entrance starts again, the gate
    // is shut, and the IQ and the competition button are refreshed.
    screens.close(ScreenId::Main);
    screens.open(ScreenId::Main);
}

TEST(MainMenu, LayoutFollowsTheBottomBarOnEveryScreen) {
    for (auto [w, h] : {std::pair{720, 1600}, std::pair{1080, 1920}, std::pair{768, 1024}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        HarnessOptions options;
        options.width = w;
        options.height = h;
        MenuGame game(PlayerProgress{}, options);
        // The entrance shifts and scales the controls, so positions are read only after it has
        // ended.
        game.advance(2000);
        MainScreen& menu = game.screens().get<MainScreen>(ScreenId::Main);
        const double width = menu.visibleWidth();
        const double barTop = menu.findPath("bottomBar")->y;
        // The bar's lower edge sits on the bottom of the visible area; the heights below all hang
        // from its top.
        EXPECT_DOUBLE_EQ(barTop + menu.findPath("bottomBar")->height(), menu.visibleHeight());
        // The round buttons are drawn about their centres.
        EXPECT_DOUBLE_EQ(menu.btn_settings().x, std::floor(width / 2));
        EXPECT_DOUBLE_EQ(menu.btn_settings().y, barTop - 50);
        EXPECT_DOUBLE_EQ(menu.btn_invite_friends().x, menu.btn_settings().x - 153);
        EXPECT_DOUBLE_EQ(menu.btn_hints().x, menu.btn_settings().x + 153);
        EXPECT_DOUBLE_EQ(menu.btn_invite_friends().y, menu.btn_settings().y);
        EXPECT_DOUBLE_EQ(menu.btn_hints().y, menu.btn_settings().y);
        // Each control is placed from the one below it. Counted from the top of the bar, the round
        // buttons stand 50 units up, the brain 346, the competition button 446 and the play button
        // 546, so a change to one distance moves everything above it.
        EXPECT_DOUBLE_EQ(menu.btn_iq().y, menu.btn_settings().y - 296);
        EXPECT_DOUBLE_EQ(menu.btn_play_competition().y, menu.btn_iq().y - 100);
        EXPECT_DOUBLE_EQ(menu.btn_play().y, menu.btn_play_competition().y - 100);
        for (px::DisplayObject* b : {static_cast<px::DisplayObject*>(&menu.btn_play()),
                                     static_cast<px::DisplayObject*>(&menu.btn_play_competition()),
                                     menu.findPath("mc_toptitle")})
            EXPECT_DOUBLE_EQ(b->x, std::floor((width - b->width()) / 2)) << b->name;
        // The brain is centred by its own square; its animations reach beyond it.
        EXPECT_DOUBLE_EQ(menu.btn_iq().x, std::floor((width - BrainButton::kSize) / 2));
        // The top title stays clear of the play button.
        const px::DisplayObject& title = *menu.findPath("mc_toptitle");
        EXPECT_LE(title.y + title.height(), menu.btn_play().y);
        EXPECT_FALSE(menu.intro().visible);
        EXPECT_TRUE(game.context().gameBG().visible);
        EXPECT_GE(game.context().gameBG().width(), width);
        EXPECT_FALSE(menu.btn_send_data().visible);
        EXPECT_FALSE(menu.btn_load_data().visible);
    }
}

// The menu beneath the intro is shown a few pieces at a time, all of them well before it
// opens; the support buttons stay hidden throughout.
TEST(MainMenu, EveryPieceIsBackBeneathTheIntroBeforeTheMenuOpens) {
    // The plain harness is used because the intro has to be still on screen; the other tests start
    // from a MenuGame, where it is over.
    testing::GameHarness game;
    game.advance(1500);
    MainScreen& menu = game.screens().get<MainScreen>(ScreenId::Main);
    EXPECT_TRUE(menu.intro().visible);
    auto check = [&menu] {
        // (The competition button follows its own rule once the menu opens.)
        for (const char* path : {"BG", "topBar", "bottomBar", "mc_toptitle", "btn_play", "btn_iq",
                                 "btn_settings", "btn_hints", "btn_invite_friends"})
            EXPECT_TRUE(menu.findPath(path)->visible) << path;
        EXPECT_FALSE(menu.btn_send_data().visible);
        EXPECT_FALSE(menu.btn_load_data().visible);
    };
    // The same pieces are checked twice, under the intro and after it has gone, so none may be
    // missing at the change from one to the other.
    check();
    game.startUp();
    EXPECT_FALSE(menu.intro().visible);
    check();
}

// Presses in the first 1.7 s of the entrance do nothing, yet the button shows its feedback.
TEST(MainMenu, EntranceHoldsPressesButShowsTheirFeedback) {
    struct Case {
        double atMs;
        bool opens;
    };
    // The times lie on both sides of 1.7 s: 1650 ms is just too early and 1750 ms just late
    // enough.
    for (const Case& c : {Case{200, false}, Case{1650, false}, Case{1750, true}}) {
        SCOPED_TRACE(c.atMs);
        MenuGame game;
        ScreenStack& screens = game.screens();
        reopen(screens);
        EXPECT_TRUE(screens.animating());
        game.advance(c.atMs);
        MainButton& play = screens.get<MainScreen>(ScreenId::Main).btn_play();
        const double restWidth = play.width();
        const int sounds = game.buttonSounds();
        px::Stage& stage = game.harness().runtime().stage();
        // The centre is taken where the button stands now. At 200 ms the play button has not begun
        // its way, which starts at 0.3 s, so it is still 100 units above its place.
        const px::Point p = MenuGame::centreOf(play);
        stage.pointerDown(p);
        // The clock does not move between press and check, so the feedback must come with the
        // press itself and not with the next frame.
        EXPECT_LT(play.width(), restWidth) << "the press shows at once";
        stage.pointerUp(p);
        EXPECT_EQ(screens.get<LevelsScreen>(ScreenId::Levels).isOpen(), c.opens);
        EXPECT_EQ(screens.get<MainScreen>(ScreenId::Main).isOpen(), !c.opens);
        EXPECT_EQ(game.buttonSounds(), sounds + (c.opens ? 1 : 0));
        EXPECT_DOUBLE_EQ(play.scaleX, 1) << "the release undoes the feedback";
    }
}

TEST(MainMenu, EntranceBringsTheControlsToTheirPlaces) {
    MenuGame game;
    ScreenStack& screens = game.screens();
    MainScreen& menu = screens.get<MainScreen>(ScreenId::Main);
    game.advance(1800);
    // The places at rest are noted after the first entrance and serve as the goal for the second.
    const double playY = menu.btn_play().y, brainY = menu.btn_iq().y;
    reopen(screens);
    // No time has passed since the menu opened, so these are the starting values: play is
    // transparent and 100 units too high, and the settings button is almost without size.
    EXPECT_EQ(menu.btn_play().alpha, 0);
    EXPECT_DOUBLE_EQ(menu.btn_play().y, playY - 100);
    EXPECT_DOUBLE_EQ(menu.btn_settings().scaleX, 0.01);
    game.advance(820);  // play (0.3 s + 0.5 s) is in, the brain (0.5 s + 0.5 s) on its way
    EXPECT_DOUBLE_EQ(menu.btn_play().y, playY);
    EXPECT_NE(menu.btn_iq().y, brainY);
    EXPECT_EQ(menu.btn_hints().alpha, 0);
    // 820 + 900 = 1720 ms, just past the 1.7 s at which the gate opens.
    game.advance(900);  // 1.72 s: everything in
    EXPECT_DOUBLE_EQ(menu.btn_iq().y, brainY);
    EXPECT_DOUBLE_EQ(menu.btn_settings().scaleX, 1);
    EXPECT_DOUBLE_EQ(menu.btn_hints().alpha, 1);
    EXPECT_FALSE(screens.animating());
}

// A menu closed during its entrance (a script opening a quest, say) leaves the gate to the
// screen that opens next; its controls are back at rest for its next opening.
TEST(MainMenu, ClosingDuringTheEntranceLeavesTheGateToTheNextScreen) {
    MenuGame game;
    ScreenStack& screens = game.screens();
    MainScreen& menu = screens.get<MainScreen>(ScreenId::Main);
    game.advance(1800);
    const double playY = menu.btn_play().y;
    reopen(screens);
    // At 200 ms the play button's move, due at 0.3 s, has not started, so closing must also call
    // off steps that are still waiting.
    game.advance(200);
    screens.close(ScreenId::Main);
    EXPECT_FALSE(screens.animating());
    screens.setAnimating(true);  // as the next screen's entrance sets it
    // Long enough for the old entrance to have run to its end, had any of it survived the closing.
    game.advance(2000);
    EXPECT_TRUE(screens.animating());
    // The menu was closed while the button stood 100 units too high, so closing has to put it
    // back; otherwise the next entrance would start from the wrong place.
    EXPECT_DOUBLE_EQ(menu.btn_play().y, playY);
    EXPECT_DOUBLE_EQ(menu.btn_settings().scaleX, 1);
}

TEST(MainMenu, BrainShowsTheIqWithTwoDecimalsAndPlaysOneAnimation) {
    // Stored on the left, shown on the right. Text that is not a number to its end counts as zero,
    // so "1.5x" gives "0.00" and not "1.50". A leading space is accepted, and a negative value
    // shows as zero.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0.00"},    {"3.5", "3.50"},  {"20", "20.00"},  {"12.34", "12.34"},
        {"oops", "0.00"}, {"1.5x", "0.00"}, {" 12", "12.00"}, {"-3", "0.00"}};
    MenuGame game;
    GameContext& context = game.context();
    ScreenStack& screens = game.screens();
    for (auto [stored, shown] : cases) {
        context.progress().setField("iq", stored);
        reopen(screens);
        const auto& txt = static_cast<const px::TextField&>(
            *screens.get<MainScreen>(ScreenId::Main).btn_iq().findPath("mc_intelligence/txt"));
        EXPECT_EQ(txt.text(), shown) << stored;
        // Which animation plays is left open; exactly one may be visible and running. The others
        // must be stopped at frame 1, where a later showing would begin.
        int playing = 0;
        for (int k = 1; k <= BrainButton::kAnimations; ++k) {
            px::MovieClip& clip = screens.get<MainScreen>(ScreenId::Main).btn_iq().animation(k);
            if (clip.visible) {
                ++playing;
                EXPECT_TRUE(clip.isPlaying());
            } else {
                EXPECT_FALSE(clip.isPlaying());
                EXPECT_EQ(clip.currentFrame(), 1);
            }
        }
        EXPECT_EQ(playing, 1) << stored;
        // Each entrance is run to its end before the next value is stored and the menu opened
        // again.
        game.advance(1800);
    }
}

TEST(MainMenu, CompetitionButtonFollowsIqAndRemoteSettings) {
    const std::string id = testing::kPlayerId;
    struct Case {
        const char* what;
        const char* iq;
        const char* competition;  // null: no remote settings loaded
        bool shown;
    };
    // The player's id is placed inside a longer entry, with a letter before and after it. The ban
    // must still be found, so the list is searched as text and not entry by entry. The string is a
    // variable of its own because the case below keeps only a pointer to its characters.
    const std::string bannedMe = "<banned>zz," + std::string("x") + id + "y,qq</banned>";
    const Case cases[] = {
        {"fresh player", "0", "<enableCompetition>true</enableCompetition>", false},
        {"no settings yet", "5", nullptr, false},
        {"enabled", "5", "<enableCompetition>true</enableCompetition>", true},
        {"an IQ of exactly 1", "1", "", true},
        {"disabled", "25", "<enableCompetition>false</enableCompetition>", false},
        {"banned within a longer text", "25", bannedMe.c_str(), false},
        {"someone else banned", "25", "<banned>1zzzzzzzzzzz</banned>", true},
    };
    // The same results are expected in both builds: a test build opens the competition to a low
    // IQ, but does not make the button appear.
    for (bool testBuild : {false, true}) {
        HarnessOptions options;
        options.testMode = testBuild;
        MenuGame game(PlayerProgress{}, options);
        GameContext& context = game.context();
        ScreenStack& screens = game.screens();
        for (const Case& c : cases) {
            context.progress().setField("iq", c.iq);
            // A null pointer takes away the settings of the case before, which would otherwise
            // still be loaded.
            context.setServerXML(c.competition ? settings(c.competition) : nullptr);
            reopen(screens);
            EXPECT_EQ(screens.get<MainScreen>(ScreenId::Main).btn_play_competition().visible,
                      c.shown)
                << c.what << (testBuild ? " (test build)" : "");
            game.advance(1800);
        }
        // Settings that arrive while the menu is open show the button at once.
        context.progress().setField("iq", "5");
        context.setServerXML(nullptr);
        // With the settings removed an IQ of 5 is not enough to show the button, which gives the
        // change below a known start.
        reopen(screens);
        ASSERT_FALSE(screens.get<MainScreen>(ScreenId::Main).btn_play_competition().visible);
        context.setServerXML(settings(""));
        // The menu is not closed and opened here; this call alone applies the rule again, so the
        // entrance does not restart.
        screens.get<MainScreen>(ScreenId::Main).showHideCompetitionButton();
        EXPECT_TRUE(screens.get<MainScreen>(ScreenId::Main).btn_play_competition().visible);
        EXPECT_TRUE(screens.get<MainScreen>(ScreenId::Main).isOpen());
        game.advance(1800);
    }
}

// Below an IQ of 20 the competition button only refuses (with a toast); from 20, or in a
// test build, it opens the lobby.
TEST(MainMenu, CompetitionOpensFromAnIqOfTwenty) {
    struct Case {
        const char* iq;
        bool testBuild;
        bool opens;
    };
    // 19.99 is the highest value of two decimals that is refused, and 20.00 the first to be let
    // in. The last case shows the test build passing an IQ of 5.
    for (const Case& c : {Case{"5", false, false}, Case{"19.99", false, false},
                          Case{"20.00", false, true}, Case{"5", true, true}}) {
        SCOPED_TRACE(std::string(c.iq) + (c.testBuild ? " test build" : ""));
        HarnessOptions options;
        options.testMode = c.testBuild;
        MenuGame game(PlayerProgress{.iq = c.iq}, options);
        GameContext& context = game.context();
        ScreenStack& screens = game.screens();
        // Without loaded settings the button would be hidden and the tap below would have nothing
        // to press.
        context.setServerXML(settings(""));
        reopen(screens);
        game.advance(1800);
        const int sounds = game.buttonSounds();
        ASSERT_TRUE(game.harness().tap("mainScreen/btn_play_competition"));
        // Unlike a press on a locked level, a refused press here does sound, so the count rises by
        // one either way.
        EXPECT_EQ(game.buttonSounds(), sounds + 1);
        EXPECT_EQ(screens.get<CompetitionScreen>(ScreenId::Competition).isOpen(), c.opens);
        EXPECT_EQ(screens.get<MainScreen>(ScreenId::Main).isOpen(), !c.opens);
        // The refusal's toast comes at once.
        EXPECT_EQ(context.notification().isOpen(), !c.opens);
        // The message is compared with the screen's own constant, so rewording it does not break
        // the test.
        if (!c.opens) {
            const auto& toast =
                static_cast<const px::TextField&>(*context.notification().findPath("txt/txt"));
            EXPECT_EQ(toast.text(), MainScreen::kIqGateMessage);
        }
        if (!c.testBuild) {  // a test build sends no analytics
            // A press is reported once, either as a restriction or as an opening.
            EXPECT_EQ(game.events("Competition", "Open Restriction"), c.opens ? 0 : 1);
            EXPECT_EQ(game.events("Competition", "Opened"), c.opens ? 1 : 0);
        }
    }
}

// The buttons whose screens come later only sound; the brain button's sign-in first asks for
// the player's name over the menu.
TEST(MainMenu, OtherButtonsSoundAndKeepTheMenu) {
    MenuGame game;
    ScreenStack& screens = game.screens();
    Main& shell = game.shell();
    game.advance(1800);
    // The second field names the screen expected on top after the press. Inviting friends opens no
    // screen, so there it is the menu itself.
    EXPECT_EQ(game.screenViews("MainScreen"), 1);
    // The name panel, the hints and the settings open over the menu, which stays open beneath.
    const std::pair<const char*, ScreenId> presses[] = {
        {"mainScreen/btn_iq", ScreenId::Name},
        {"mainScreen/btn_hints", ScreenId::Shop},
        {"mainScreen/btn_settings", ScreenId::Settings},
        {"mainScreen/btn_invite_friends", ScreenId::Main}};
    for (auto [path, top] : presses) {
        const int sounds = game.buttonSounds();
        ASSERT_TRUE(game.harness().tap(path)) << path;
        EXPECT_EQ(game.buttonSounds(), sounds + 1) << path;
        // The shell's last child is drawn above the others, so it tells which screen lies on top
        // while the menu stays open beneath.
        EXPECT_EQ(shell.childAt(shell.numChildren() - 1), screens.find(top)) << path;
        EXPECT_TRUE(screens.find(ScreenId::Main)->isOpen()) << path;
        // A panel gets 700 ms to come in before the back key is pressed and 1200 ms to go out
        // after it. Without these waits the next press could meet a panel still in the way.
        if (top != ScreenId::Main) {
            game.advance(700);
            game.harness().runtime().stage().backKey();
            game.advance(1200);
            ASSERT_FALSE(screens.find(top)->isOpen()) << path;
        }
    }
    EXPECT_EQ(game.screenViews("GGSScreen"), 1) << "the brain shows the leaderboards";
    // The support buttons, once shown, take presses without the gate and without a sound.
    screens.get<MainScreen>(ScreenId::Main).btn_send_data().visible = true;
    screens.setAnimating(true);
    const int sounds = game.buttonSounds();
    ASSERT_TRUE(game.harness().tap("mainScreen/btn_send_data"));
    EXPECT_EQ(game.buttonSounds(), sounds);
}

TEST(MainMenu, PlayOpensTheLevelListAndItsBackReturns) {
    MenuGame game(PlayerProgress{.levelsDone = 2});
    game.openLevels();
    ScreenStack& screens = game.screens();
    EXPECT_FALSE(screens.get<MainScreen>(ScreenId::Main).isOpen());
    // Goes back by a tap on the button itself, where the level list's own test uses the back key.
    ASSERT_TRUE(game.harness().tap("levelsScreen/backBtn"));
    EXPECT_TRUE(screens.get<MainScreen>(ScreenId::Main).isOpen());
    EXPECT_FALSE(screens.get<LevelsScreen>(ScreenId::Levels).isOpen());
    EXPECT_TRUE(screens.animating()) << "the menu's entrance runs again";
}

}  // namespace
}  // namespace pondrix
