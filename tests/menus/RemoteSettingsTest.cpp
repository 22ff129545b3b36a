// The remote settings document: its fetch from a loopback server, what a loaded document
// changes, and what happens without one.

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "menus/MainButton.h"
#include "menus/MainScreen.h"
#include "services/AdBuddizAds.h"
#include "services/AdmobAds.h"
#include "services/AppodealSDK.h"
#include "shell/GameContext.h"
#include "shell/ProgressStore.h"
#include "shell/RemoteSettings.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ServiceTestBackends.h"

namespace pondrix {
namespace {

using testing::GameHarness;
using testing::HarnessOptions;
using testing::TestNotificationBackend;
using testing::TestRewardedVideoBackend;

// Serves GET /settings.xml with whatever document the test sets, on the loopback.
struct SettingsServer {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Guards document and requests, which the handler uses on the server's thread while the test
    // calls serve() from its own.
    std::mutex mutex;
    std::string document = "<settings/>";
    int requests = 0;

    SettingsServer() {
        server.Get("/settings.xml", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            ++requests;
            res.set_content(document, "text/xml");
        });
        // Bound before the thread starts, so the port is known, and url() usable, as soon as the
        // constructor returns. Listening blocks, which is why it gets a thread of its own.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~SettingsServer() {
        // Stop comes first, because it makes the listening call return; join alone would wait for
        // ever. The join cannot be left out either, since destroying a joinable thread ends the
        // program.
        server.stop();
        thread.join();
    }
    // Takes effect from the next request on; a reply already being written keeps the old document.
    void serve(std::string doc) {
        std::lock_guard lock(mutex);
        document = std::move(doc);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/settings.xml"; }
};

// The recording backends a game runs on, kept reachable by the test.
struct Backends {
    // Null until the game calls the function from maker(), and then pointing into objects that
    // this struct does not own. They may be read only while the game lives.
    TestNotificationBackend* notifications = nullptr;
    TestRewardedVideoBackend *admob = nullptr, *adbuddiz = nullptr, *appodeal = nullptr;
    // The function captures this, so the struct must stay in place and be declared before the game
    // that uses it.
    std::function<ServiceBackends()> maker() {
        return [this] {
            ServiceBackends b;
            auto n = std::make_unique<TestNotificationBackend>();
            auto a = std::make_unique<TestRewardedVideoBackend>();
            auto d = std::make_unique<TestRewardedVideoBackend>();
            auto p = std::make_unique<TestRewardedVideoBackend>();
            // The addresses are taken before the moves below empty the unique pointers.
            notifications = n.get();
            admob = a.get();
            adbuddiz = d.get();
            appodeal = p.get();
            b.notifications = std::move(n);
            b.admob = std::move(a);
            b.adbuddiz = std::move(d);
            b.appodeal = std::move(p);
            return b;
        };
    }
};

// Each case runs a new game. The send and load buttons follow the debug list alone; the
// competition button is hidden when the document switches it off or bans this player, and a loaded
// document that says nothing about it leaves it shown.
TEST(RemoteSettingsTest, TheServedDocumentDecidesTheCompetitionAndSupportButtons) {
    SettingsServer server;
    const struct {
        const char* competition;
        bool debug;
        bool competitionShown;
    } cases[] = {
        {"<enableCompetition>true</enableCompetition>", true, true},
        {"<enableCompetition>false</enableCompetition>", false, false},
        {"<banned>a1,PLAYER,b2</banned>", false, false},
        {"", false, true},
    };
    for (const auto& c : cases) {
        HarnessOptions options;
        options.settingsUrl = server.url();
        GameHarness game(options);
        // Up to the moment the progress is ready; the fetch comes 2.3 s later.
        ASSERT_TRUE(game.advanceUntil([&] { return game.shell().state() == ShellState::Ready; }));
        // The document has to name the player, so the order is fixed: wait until the progress
        // exists, read the id, serve the document, and only then let the start run on to the
        // fetch.
        const std::string id = game.context().progress().playerId();
        // 500 hundredths are an IQ of 5.00, the same in every case, so the IQ cannot be what tells
        // the cases apart.
        game.context().progress().setIqHundredths(500);
        std::string competition = c.competition;
        // Puts the real id in place of the six letters of PLAYER; the cases without that word pass
        // through unchanged.
        if (auto at = competition.find("PLAYER"); at != std::string::npos)
            competition.replace(at, 6, id);
        // The debug list has a space after each comma and the banned list has none, so the id must
        // be found in both forms.
        server.serve("<settings><debugList>x1, " + std::string(c.debug ? id : "other") +
                     ", y2</debugList><competition>" + competition + "</competition></settings>");
        game.startUp();
        ASSERT_TRUE(game.advanceUntil([&] { return game.context().remoteSettings().loaded(); }));
        auto& menu = game.screen<MainScreen>(ScreenId::Main);
        EXPECT_EQ(menu.btn_play_competition().visible, c.competitionShown) << c.competition;
        EXPECT_EQ(menu.btn_send_data().visible, c.debug) << c.competition;
        EXPECT_EQ(menu.btn_load_data().visible, c.debug) << c.competition;
    }
}

TEST(RemoteSettingsTest, NoConnectionOrAReplyThatIsNotXmlLeavesTheBuiltInValues) {
    SettingsServer server;
    // The broken document names 9 games a day; the 5 expected below shows that nothing is taken
    // from the part that could still be read.
    server.serve("<settings><competition><maxGamesPerDay>9");  // cut short
    // Three ways to end without a document: no address at all, an address where no reply is
    // expected, and a reply that does not parse.
    for (const std::string& url :
         {std::string(), std::string("http://127.0.0.1:9/settings.xml"), server.url()}) {
        Backends backends;
        HarnessOptions options;
        options.settingsUrl = url;
        options.serviceBackends = backends.maker();
        GameHarness game(options);
        game.startUp();
        game.advance(3000);
        // The result is not checked here, because the count of scheduled notifications below fails
        // if the wait ran out.
        game.advanceUntil([&] { return !backends.notifications->scheduled.empty(); }, 15000);
        RemoteSettings& remote = game.context().remoteSettings();
        EXPECT_FALSE(remote.loaded()) << url;
        EXPECT_EQ(remote.getAdCompany(), std::nullopt);
        EXPECT_EQ(remote.rewardOnRate(), "false");
        EXPECT_EQ(remote.maxGamesPerDay(), 5);
        // Without a document the competition stays hidden, unlike with a loaded one that does not
        // mention it.
        EXPECT_FALSE(game.screen<MainScreen>(ScreenId::Main).btn_play_competition().visible);
        // Stops the test before the index below could read from an empty list.
        ASSERT_EQ(backends.notifications->scheduled.size(), 1u) << url;
        EXPECT_EQ(backends.notifications->scheduled[0].message,
                  "New hint available, open the game to get it!");
    }
}

TEST(RemoteSettingsTest, ALoadedDocumentStartsTheChosenNetworkAndCopiesItsKeys) {
    Backends backends;
    HarnessOptions options;
    options.serviceBackends = backends.maker();
    GameHarness game(options);
    game.startUp();
    RemoteSettings& remote = game.context().remoteSettings();
    // Hands the reply over directly, so no server is needed and the effects can be checked on the
    // next line, without waiting.
    remote.replyArrived(
        "<s><adnetwork_interstitial_android_2>admob:0|appodeal:5</adnetwork_interstitial_android_2>"
        "<adnetwork_interstitial_ios_2>admob:100</adnetwork_interstitial_ios_2>"
        "<excludeNetworksFromAppodeal>unity</excludeNetworksFromAppodeal>"
        "<rewardOnRate>true</rewardOnRate>"
        "<local_notifications><active>true</active><notification><frequency_days>2"
        "</frequency_days><text>Hi</text></notification></local_notifications>"
        "<competition><dailyPointsRequired>900</dailyPointsRequired><maxGamesPerDay>3"
        "</maxGamesPerDay><hintsReward>9,8,7,6,5,4,3,2,1,0</hintsReward><gameMaxTime>120"
        "</gameMaxTime></competition></s>");
    // Of the Android entries the one with 5 is taken over the one with 0. The iOS entry names
    // admob and has no effect here.
    EXPECT_EQ(remote.getAdCompany(), "appodeal");
    EXPECT_EQ(remote.excludeNetworksFromAppodeal(), "unity");
    EXPECT_EQ(remote.rewardOnRate(), "true");
    EXPECT_EQ(backends.appodeal->started.disabledNetworks.back(), "unity");
    // Only the chosen network is started; the other two backends receive no call at all.
    EXPECT_TRUE(backends.admob->calls.empty());
    EXPECT_TRUE(backends.adbuddiz->calls.empty());
    // Exactly one, with the document's text: the built-in message is not scheduled beside it.
    ASSERT_EQ(backends.notifications->scheduled.size(), 1u);
    EXPECT_EQ(backends.notifications->scheduled[0].message, "Hi");
    EXPECT_EQ(remote.dailyPointsRequired(), 900);
    EXPECT_EQ(remote.maxGamesPerDay(), 3);
    EXPECT_EQ(remote.hintsReward(), (std::array<int, 10>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(remote.gameMaxTime(), 120);

    // Availability is asked of the backend each time and not remembered from the start, so it
    // turns true as soon as the backend is ready.
    EXPECT_FALSE(remote.isRewardedAvailable());
    backends.appodeal->ready = true;
    EXPECT_TRUE(remote.isRewardedAvailable());
    int watched = 0;
    game.context().onRewardedVideoComplete().connect([&] { ++watched; });
    remote.showRewardedVideo();
    // Plays the part of the player who watches to the end. It is this, not the show call, that
    // raises the completion signal, once for each video.
    backends.appodeal->watchVideo();
    EXPECT_EQ(backends.appodeal->calls.back(), "show");
    EXPECT_EQ(watched, 1);
}

TEST(RemoteSettingsTest, ANetworkWithoutAnAdapterShowsNothingButIsReported) {
    Backends backends;
    HarnessOptions options;
    options.serviceBackends = backends.maker();
    GameHarness game(options);
    game.startUp();
    RemoteSettings& remote = game.context().remoteSettings();
    remote.replyArrived(
        "<s><adnetwork_interstitial_android_2>none:100</adnetwork_interstitial_android_2>"
        "<competition><maxGamesPerDay>many</maxGamesPerDay><hintsReward>1,2</hintsReward>"
        "</competition></s>");
    // The name is kept and returned even though no adapter answers to it; the show call then
    // reaches none of the backends and leaves only an event.
    EXPECT_EQ(remote.getAdCompany(), "none");
    EXPECT_FALSE(remote.isRewardedAvailable());
    remote.showRewardedVideo();
    for (auto* sdk : {backends.admob, backends.adbuddiz, backends.appodeal})
        EXPECT_TRUE(sdk->calls.empty());
    const std::string id = game.context().progress().playerId();
    // Writes out what is still held back, so the event is on disk before the log is read.
    game.context().runtime().documents().flush();
    EXPECT_EQ(testing::countEvents(testing::analyticsLines(game.dataDir()), "Ads",
                                   "Rewarded - none", id.c_str()),
              1);
    // Keys that are absent or not in their form keep the built-in values.
    EXPECT_EQ(remote.maxGamesPerDay(), 5);
    // Two numbers where ten are needed: the whole built-in table stays, instead of its first two
    // entries being replaced.
    EXPECT_EQ(remote.hintsReward(), RemoteSettings::kHintsReward);
    EXPECT_EQ(remote.dailyPointsRequired(), 1500);
    EXPECT_EQ(remote.rewardOnRate(), "false");
}

}  // namespace
}  // namespace pondrix
