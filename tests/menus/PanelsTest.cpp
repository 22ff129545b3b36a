/*
 * Drives the settings, rating and exit panels over a resting main menu by tapping the centres of
 * their parts, then checks the shown text, the progress fields and flags, the collected addresses
 * and the counted events. A test calls start() first, because it builds the game, hands it a
 * recording notification backend and connects the address collector. A panel is then opened by a
 * button, by the back key or by open(), and the test advances the time by hand so that entrances
 * and exits are over before the next step. The table tests drop the game after each case and start
 * a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Stage.h"
#include "engine/UrlOpener.h"
#include "menus/ExitScreen.h"
#include "menus/MainButtonTint.h"
#include "menus/MainScreen.h"
#include "menus/RateScreen.h"
#include "menus/SettingsScreen.h"
#include "services/LocalNotifications.h"
#include "shell/HintRewards.h"
#include "tests/menus/MenuGame.h"
#include "tests/support/RecordServer.h"
#include "tests/support/ServiceTestBackends.h"

namespace pondrix {
namespace {

using Flag = ProgressDocument::Flag;
using testing::HarnessOptions;
using testing::MenuGame;
using testing::PlayerProgress;

std::string text(const px::DisplayObject& part) {
    return MenuGame::textOf(part);
}

// The menu at rest; a panel opens over it as its button or the shell opens it. Outward
// addresses are collected instead of opened.
class Panels : public ::testing::Test {
protected:
    // Can be called again in one test once the old game is reset. The server and the opened list
    // outlive a game, so a test that counts addresses in each case clears the list itself.
    void start(PlayerProgress progress = {}) {
        HarnessOptions o;
        o.server = server.url();
        o.services = ServiceSettings::load(PONDRIX_SOURCE_DIR "/assets/services.conf");
        // The raw pointer is taken before the move, since n is empty afterwards. Ownership leaves
        // with the returned backends, so notifications must not be used after the game that took
        // them is gone.
        o.serviceBackends = [this] {
            ServiceBackends backends;
            auto n = std::make_unique<testing::TestNotificationBackend>();
            notifications = n.get();
            backends.notifications = std::move(n);
            return backends;
        };
        game = std::make_unique<MenuGame>(std::move(progress), o);
        game->advance(1800);
        // Connected only after the menu's entrance, so an address opened during the start would
        // not appear in opened.
        context().urls().onOpened().connect([this](const std::string& u) { opened.push_back(u); });
    }
    GameContext& context() { return game->context(); }
    // Opens the panel straight through the screens, without the button or key that leads to it,
    // and waits 700 ms so that a tap meets parts at rest. The reference is of no use after
    // game.reset().
    template <class T>
    T& open(ScreenId id) {
        game->screens().openOver(id);
        game->advance(700);
        return game->screens().get<T>(id);
    }
    void tap(const px::DisplayObject& obj) { game->tapAt(MenuGame::centreOf(obj)); }
    // A failed ASSERT leaves only this helper: the tap is skipped and the failure recorded, but
    // the calling test runs on. The visibility check keeps a tap at a hidden part from passing
    // unnoticed.
    void tap(Screen& screen, const char* path) {
        px::DisplayObject* obj = screen.findPath(std::string("container/") + path);
        ASSERT_NE(obj, nullptr) << path;
        ASSERT_TRUE(obj->visible) << path;
        tap(*obj);
    }

    // Declared before the game, so it is destroyed after it and the game never outlives its
    // server.
    testing::RecordServer server;
    std::unique_ptr<MenuGame> game;
    std::vector<std::string> opened;
    testing::TestNotificationBackend* notifications = nullptr;
};

TEST_F(Panels, SettingsOpenFromTheMenuAndSwitchSoundsHeardOnlyWhenOn) {
    start();
    ASSERT_TRUE(game->harness().tap("mainScreen/btn_settings"));
    game->advance(700);
    auto& settings = game->screens().get<SettingsScreen>(ScreenId::Settings);
    ASSERT_TRUE(settings.isOpen());
    EXPECT_EQ(game->screenViews("SettingsScreen"), 1);
    const px::DisplayObject& value = *settings.item(0).getChildByName("txt2");
    EXPECT_EQ(text(value), "ON");
    int sounds = game->buttonSounds();
    // The switch takes effect before the click is decided: going OFF leaves the count where it
    // was, going ON adds one. Both counts are compared with the one taken just before, so earlier
    // clicks from the menu do not matter.
    tap(settings.item(0));
    EXPECT_EQ(text(value), "OFF");
    EXPECT_EQ(game->buttonSounds(), sounds) << "switched off: no click";
    EXPECT_EQ(context().progress().field("sounds"), "OFF");
    tap(settings.item(0));
    EXPECT_EQ(text(value), "ON");
    EXPECT_EQ(game->buttonSounds(), sounds + 1) << "switched on: heard";
    game->advance(3500);
    EXPECT_EQ(game->events("UI", "Sound OFF"), 1);
    EXPECT_EQ(game->events("UI", "Sound ON"), 1);
}

TEST_F(Panels, NotificationsOffCancelsTheScheduleUnderTheSoundAction) {
    start();
    auto& settings = open<SettingsScreen>(ScreenId::Settings);
    // Compared with a count taken here, not with zero, so cancels made during the start or the
    // opening do not matter.
    const int before = notifications->cancels;
    tap(settings.item(1));
    EXPECT_EQ(text(*settings.item(1).getChildByName("txt2")), "OFF");
    EXPECT_EQ(notifications->cancels, before + 1);
    tap(settings.item(1));
    EXPECT_EQ(notifications->cancels, before + 1) << "on schedules nothing now";
    game->advance(3500);
    // The notifications switch reports itself with the sound switch's label, so an event of this
    // name does not tell which of the two was tapped.
    EXPECT_EQ(game->events("UI", "Sound OFF"), 1);
    EXPECT_EQ(context().progress().field("notifications"), "ON");
}

TEST_F(Panels, ASwitchLeavesAStrangeValueAlone) {
    start();
    // A value that is neither ON nor OFF has no opposite to switch to: the tap keeps it, the label
    // shows it as it is, and the event carries it too, here as "Sound LOUD".
    context().progress().setField("sounds", "LOUD");
    auto& settings = open<SettingsScreen>(ScreenId::Settings);
    tap(settings.item(0));
    EXPECT_EQ(context().progress().field("sounds"), "LOUD");
    EXPECT_EQ(text(*settings.item(0).getChildByName("txt2")), "LOUD");
    game->advance(3500);
    EXPECT_EQ(game->events("UI", "Sound LOUD"), 1);
}

TEST_F(Panels, SettingsLabelsFollowTheFlagsAndTheLinksCallTheShell) {
    start();
    // Set before the panel opens. With the flag on, row 3 invites to a visit and promises no
    // credits, while row 4, whose share is still unused, promises 3.
    context().progress().setFlag(Flag::FacebookClicked, true);
    auto& settings = open<SettingsScreen>(ScreenId::Settings);
    EXPECT_EQ(text(*settings.item(3).getChildByName("txt1")), "Visit our Facebook page");
    EXPECT_EQ(text(*settings.item(3).getChildByName("txt3")), "Read latest news and updates.");
    EXPECT_EQ(text(*settings.item(4).getChildByName("txt1")), "Share this game");
    EXPECT_EQ(text(*settings.item(4).getChildByName("txt3")), "You will receive 3 credits.");
    tap(settings.item(4));
    EXPECT_EQ(context().typeDeactivate(), "share");
    // Drops whatever the share tap may have collected, so that index 0 is the mail link and index
    // 1 the store page.
    opened.clear();
    tap(settings.item(2));
    tap(settings.item(5));
    ASSERT_EQ(opened.size(), 2u);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix and leaves the rest of the address open.
    EXPECT_EQ(opened[0].rfind("mailto:", 0), 0u);
    EXPECT_EQ(opened[1], context().options().services.storePage);
    EXPECT_TRUE(context().progress().flag(Flag::Rated));
}

// Step 1 asks the question. No leads to step 2 and the mail, yes to step 3, where the stars
// appear, and on to the store. Only the store path sets the rated flag, and either second button
// closes the panel.
TEST_F(Panels, TheRateDialogueLeadsToMailOrToTheStore) {
    struct Case {
        const char* first;
        int step;
        const char* second;
        bool rated;
        const char* opens;
    };
    const Case cases[] = {{"btn_no", 2, "btn_email", false, "mailto:"},
                          {"btn_yes", 3, "btn_rate", true, "https://store.example.org/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        opened.clear();
        start();
        auto& rate = open<RateScreen>(ScreenId::Rate);
        EXPECT_EQ(rate.step(), 1);
        EXPECT_FALSE(rate.container().findPath("mc_stars")->visible);
        tap(rate, c.first);
        EXPECT_EQ(rate.step(), c.step);
        EXPECT_EQ(rate.container().findPath("mc_stars")->visible, c.step == 3);
        tap(rate, c.second);
        game->advance(1000);
        EXPECT_FALSE(rate.isOpen());
        EXPECT_EQ(context().progress().flag(Flag::Rated), c.rated);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].rfind(c.opens, 0), 0u) << opened[0];
        EXPECT_EQ(game->screenViews("RateScreen"), 1);
        // Ends this case's game, so the next one begins unrated and with its own count of screen
        // views. The rate reference is dead from here.
        game.reset();
    }
}

TEST_F(Panels, TheExitScreenInvitesARatingFromIqFourUnlessRated) {
    struct Case {
        const char* iq;
        bool rated;
        bool invitation;
    };
    // The invitation needs an IQ of at least 4 and no rating yet: 3.99 falls just short, 4 is
    // enough, and 20 does not help a player who has rated.
    const Case cases[] = {{"3.99", false, false}, {"4", false, true}, {"20", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iq);
        start(PlayerProgress{.iq = c.iq});
        context().progress().setFlag(Flag::Rated, c.rated);
        game->harness().runtime().stage().backKey();  // on the menu: the exit question
        game->advance(700);
        auto& exit = game->screens().get<ExitScreen>(ScreenId::Exit);
        ASSERT_TRUE(exit.isOpen());
        px::DisplayObject& c0 = exit.container();
        for (const char* name : {"txt0", "mc_smiley", "btn_rate", "footer/BG1"})
            EXPECT_EQ(c0.findPath(name)->visible, c.invitation) << name;
        // Without the invitation the remaining parts close the gap: each stands higher than its
        // initial place by the height of the hidden BG1. With it the lift is 0 and they stay where
        // they were laid out.
        const double lift = c.invitation ? 0 : c0.findPath("footer/BG1")->height();
        for (const char* name : {"txt1", "btn_yes", "btn_no", "txt2", "promote1", "footer/BG3"})
            EXPECT_DOUBLE_EQ(c0.findPath(name)->y, exit.initial(*c0.findPath(name)).y - lift)
                << name;
        // Guards the check above: if BG1 had no height, the lift would be 0 and a panel that never
        // moved would pass as well.
        EXPECT_GT(c0.findPath("footer/BG1")->height(), 100);
        // The back key closes the panel; the menu stays.
        game->harness().runtime().stage().backKey();
        game->advance(1200);
        EXPECT_FALSE(exit.isOpen());
        EXPECT_TRUE(game->screens().get<MainScreen>(ScreenId::Main).isOpen());
        game.reset();
    }
}

TEST_F(Panels, PromotionsOpenTheirStoreLinksAndYesEndsTheGame) {
    start(PlayerProgress{.iq = "5"});
    auto& exit = open<ExitScreen>(ScreenId::Exit);
    // One tap for each promotion in list order, so opened[1] belongs to the second. Its referrer
    // is percent-encoded so that the inner equals sign and ampersand stay part of that one
    // parameter.
    for (const ExitScreen::Promotion& p : ExitScreen::promotions()) tap(exit, p.button);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[1],
              "https://store.example.org/apps/details?id=air.vbk.runeway"
              "&referrer=utm_source%3DPondrix%26utm_medium%3Dcross");
    EXPECT_TRUE(exit.isOpen());
    tap(exit, "btn_rate");
    EXPECT_TRUE(context().progress().flag(Flag::Rated));
    EXPECT_TRUE(exit.isOpen());
    game->advance(3500);
    EXPECT_EQ(game->events("Cross Promotion", "Vocabrix clicked"), 1);
    EXPECT_EQ(game->events("Cross Promotion", "Runeway"), 1);
    EXPECT_EQ(game->events("Cross Promotion", "Termora clicked"), 1);
    EXPECT_EQ(game->events("UI", "Rate Exit"), 1);
    // Comes last because it stops the game; the waits and event counts above need it running.
    tap(exit, "btn_yes");
    EXPECT_TRUE(context().stopped());
}

}  // namespace
}  // namespace pondrix
